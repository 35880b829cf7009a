// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/RegistryHive.h"

#include <QString>

#include <functional>

// The four settings operations the windows use. Each call opens what it needs and keeps nothing.
class modRegSettings
{
public:
    explicit modRegSettings(settings::RegistryHive &hive) : m_hive(hive) {}

    static constexpr uint32_t ValueBufferSize = 1024;

    void CreateRegKey(uint32_t root, const QString &path);
    QString ReadRegValue(uint32_t root, const QString &path, const QString &name) const;
    bool WriteRegValue(uint32_t root, const QString &path, const QString &name,
                       const QString &text);
    bool RegKeyExists(uint32_t root, const QString &path) const;

    settings::RegistryHive &hive() { return m_hive; }
    // Groups the writes made while it lives into one atomic save of the file.
    [[nodiscard]] settings::RegistryHive::Batch batch()
    {
        return settings::RegistryHive::Batch(m_hive);
    }

    // Told when a write is refused because its text could never be read back.
    void setProblemHandler(std::function<void(const QString &)> handler)
    {
        m_problem = std::move(handler);
    }

private:
    settings::RegistryHive &m_hive;
    std::function<void(const QString &)> m_problem;
};
