/*
 * Finds the first seed whose key path and value name both match case-insensitively and returns its
 * value, or a null QString.
 */
#include "SettingsCatalogue.h"

namespace Catalogue {

QString seededDefault(const QString &key, const QString &name)
{
    for (const Seed &s : Seeds) {
        if (s.key->compare(key, Qt::CaseInsensitive) == 0 &&
            name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.value);
    }
    return {};
}

} // namespace Catalogue
