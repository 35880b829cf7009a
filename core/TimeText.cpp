// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeText.h"

namespace TimeText
{

QString timeFormat(const QLocale &locale)
{
    // Drop every time-zone field ('t' outside quoted text) and the blanks that separate it.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
        } else if (!quoted && c == QLatin1Char('t')) {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

QString timeOfDay(const QTime &time, const QLocale &locale)
{
    QString text = locale.toString(time, timeFormat(locale));
    // Some locale data puts a narrow no-break space before AM/PM; a plain space is what users
    // type into the alarm box.
    text.replace(QChar(0x202f), QLatin1Char(' '));
    return text;
}

QString shortDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace TimeText
