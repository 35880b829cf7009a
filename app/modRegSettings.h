#pragma once

#include "platform/RegistryHive.h"

#include <QString>

// The four settings operations the windows use. Each call opens what it needs and keeps nothing.
class modRegSettings
{
public:
    explicit modRegSettings(platform::RegistryHive &hive) : m_hive(hive) {}

    static constexpr uint32_t ValueBufferSize = 1024;

    void CreateRegKey(uint32_t root, const QString &path);
    QString ReadRegValue(uint32_t root, const QString &path, const QString &name) const;
    bool WriteRegValue(uint32_t root, const QString &path, const QString &name,
                       const QString &text);
    bool RegKeyExists(uint32_t root, const QString &path) const;

    platform::RegistryHive &hive() { return m_hive; }

private:
    platform::RegistryHive &m_hive;
};
