// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsCatalogue.h"

#include "core/modRegSettings.h"

namespace Catalogue
{

QString seededDefault(const QString &key, const QString &name)
{
    // A linear search that compares key and name case-insensitively; a pair that is not listed
    // gives an empty string.
    for (const Seed &s : Seeds) {
        if (s.key->compare(key, Qt::CaseInsensitive) == 0 &&
            name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.value);
    }
    return {};
}

QString readOrSeeded(const modRegSettings &settings, const QString &key, const char *name,
                     bool (*converts)(const QString &))
{
    const QString text =
        settings.ReadRegValue(settings::HKEY_LOCAL_MACHINE, key, QLatin1String(name));
    // The converter judges the stored text: isInt32 refuses "abc" for Left, which then gives its
    // seeded "0".
    return converts(text) ? text : seededDefault(key, QLatin1String(name));
}

} // namespace Catalogue
