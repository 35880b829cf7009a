// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// How the program writes a time of day and a date. The clock face, the alarm trigger and the
// alarm-hour list all use these, so a time picked from the list matches what the clock shows.
namespace TimeText
{

// The locale's long time format without the time zone: "7:05:09 PM" in the United States,
// "19:05:09" in Germany.
QString timeFormat(const QLocale &locale = QLocale());
QString timeOfDay(const QTime &time, const QLocale &locale = QLocale());
QString shortDate(const QDate &date, const QLocale &locale = QLocale());

} // namespace TimeText
