// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace SettingText
{

double roundHalfEven(double value)
{
    // Follows the current floating-point rounding mode; under the default mode, 2.5 gives 2 and
    // 3.5 gives 4.
    return std::nearbyint(value);
} // FE_TONEAREST

std::optional<double> leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    QString number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count, and any other character, including a second point, ends the
        // number: "1.2.3x" gives 1.2.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    // A sign or point without digits is no number: "-." gives nothing, while ".5" gives 0.5.
    if (!digits)
        return std::nullopt;
    return number.toDouble();
}

static int32_t saturate(double v)
{
    if (v >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

int32_t leadingNumberToInt32(const QString &text)
{
    // A text with no leading number counts as 0; "1e3" gives 1 because 'e' stops the scan, and
    // "9999999999" saturates to 2147483647.
    return saturate(roundHalfEven(leadingNumber(text).value_or(0.0)));
}

std::optional<double> toNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QString localPoint = QLocale().decimalPoint();
    // The locale's separator becomes '.' before parsing in the C locale, so under German settings
    // "21,75" and "21.75" both give 21.75.
    if (localPoint != QLatin1String("."))
        t.replace(localPoint, QLatin1String("."));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int32_t> toInt32(const QString &text)
{
    const auto v = toNumber(text);
    if (!v)
        return std::nullopt;
    const double r = roundHalfEven(*v);
    // The value is rounded before the range check, and out-of-range text is refused rather than
    // clamped: "2147483648" gives nothing.
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(r);
}

std::optional<int16_t> toInt16(const QString &text)
{
    const auto v = toInt32(text);
    if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(*v);
}

std::optional<bool> toBool(const QString &text)
{
    const QString t = text.trimmed();
    // Trimmed and case-insensitive: " true " gives true, while "1" gives nothing.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString fromNumber(double value)
{
    QString s = QString::number(value, 'f', 4);
    // Four fixed decimals, then trailing zeros and a bare point are cut: 100 gives "100.0000" and
    // then "100", and 21.75 gives "21.75".
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith('.')))
        s.chop(1);
    return s;
}

QColor colorFromBgr(int32_t value)
{
    // Going unsigned makes the shifts well defined; the top byte is ignored, and 0x0000FF gives
    // pure red.
    const auto v = uint32_t(value);
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

int32_t bgrFromColor(const QColor &color)
{
    return int32_t(uint32_t(color.red()) | (uint32_t(color.green()) << 8) |
                   (uint32_t(color.blue()) << 16));
}

} // namespace SettingText
