// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

// Conversions between stored setting texts and the values the windows use.
namespace SettingText
{

// Rounds to the nearest integer, halves to the even neighbour.
double roundHalfEven(double value);

// The number a text begins with (blanks, an optional sign, digits, one decimal point), or
// nothing when it begins with no number.
std::optional<double> leadingNumber(const QString &text);
// As a DWORD value is written: text that begins with no number gives 0; out-of-range saturates.
int32_t leadingNumberToInt32(const QString &text);

// Whole-text conversions; nothing when the text does not convert. Fractions are rounded half to
// even. Both '.' and the locale's decimal separator are taken.
std::optional<double> toNumber(const QString &text);
std::optional<int32_t> toInt32(const QString &text);
std::optional<int16_t> toInt16(const QString &text);
std::optional<bool> toBool(const QString &text);

// Whether a text converts, as the settings loaders ask it.
inline bool isInt32(const QString &text)
{
    return toInt32(text).has_value();
}
inline bool isBool(const QString &text)
{
    return toBool(text).has_value();
}

QString fromBool(bool value);
// At most four fraction digits, '.' as the separator: "24", "21.75".
QString fromNumber(double value);

// 0x00BBGGRR, red in the low byte.
QColor colorFromBgr(int32_t value);
int32_t bgrFromColor(const QColor &color);

} // namespace SettingText
