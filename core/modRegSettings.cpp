// SPDX-License-Identifier: GPL-3.0-or-later
#include "modRegSettings.h"

#include "core/SettingText.h"

#include <QCoreApplication>
#include <cstring>

using namespace settings;

void modRegSettings::CreateRegKey(uint32_t root, const QString &path)
{
    m_hive.createKey(root, path);
}

QString modRegSettings::ReadRegValue(uint32_t root, const QString &path, const QString &name) const
{
    if (m_hive.openKey(root, path) != ERROR_SUCCESS)
        return {};
    uint32_t type = REG_NONE;
    QByteArray data;
    if (m_hive.queryValue(root, path, name, &type, &data, ValueBufferSize) != ERROR_SUCCESS)
        return {};
    if (data.isEmpty())
        return {};
    if (data.endsWith('\0'))
        data.chop(1);
    switch (type) {
    case REG_SZ:
        return QString::fromUtf8(data);
    case REG_DWORD: {
        // A little-endian DWORD whose high byte was the dropped NUL still reads whole.
        uint32_t n = 0;
        std::memcpy(&n, data.constData(), std::min<qsizetype>(data.size(), 4));
        return QString::number(int32_t(n));
    }
    default:
        return {};
    }
}

bool modRegSettings::WriteRegValue(uint32_t root, const QString &path, const QString &name,
                                   const QString &text)
{
    if (m_hive.openKey(root, path) != ERROR_SUCCESS)
        return false;
    uint32_t type = REG_NONE;
    const long query = m_hive.queryValue(root, path, name, &type, nullptr, ValueBufferSize);
    if (query == ERROR_FILE_NOT_FOUND)
        type = REG_SZ;
    else if (query != ERROR_SUCCESS)
        return false;

    QByteArray data;
    if (type == REG_DWORD) {
        const int32_t n = SettingText::leadingNumberToInt32(text);
        data = QByteArray(reinterpret_cast<const char *>(&n), 4);
    } else {
        // Text goes in as text; a value of some other type becomes a text value.
        type = REG_SZ;
        data = text.toUtf8() + '\0';
        // Longer than the reader's buffer, it would read back as empty text and could never be
        // overwritten: keep the old value and say so rather than lose the setting silently.
        if (data.size() > qsizetype(ValueBufferSize)) {
            if (m_problem)
                m_problem(QCoreApplication::translate(
                              "modRegSettings",
                              "Rousewick cannot save the setting \"%1\": its text is "
                              "%2 bytes long, and a setting holds at most %3. The "
                              "previous value is kept.")
                              .arg(name)
                              .arg(data.size() - 1)
                              .arg(ValueBufferSize - 1));
            return false;
        }
    }
    return m_hive.setValue(root, path, name, type, data) == ERROR_SUCCESS;
}

bool modRegSettings::RegKeyExists(uint32_t root, const QString &path) const
{
    return m_hive.openKey(root, path) == ERROR_SUCCESS;
}
