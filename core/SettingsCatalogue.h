// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class modRegSettings;

// Every key and value the program keeps, with the default seeded on the first run, in the order
// they are seeded.
namespace Catalogue
{

inline const QString SettingsMain = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsMain");
inline const QString SettingsClock = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsClock");
inline const QString SettingsClockFont =
    QStringLiteral("Software\\Quennick\\Rousewick\\SettingsClock\\Font");
inline const QString SettingsUpdate =
    QStringLiteral("Software\\Quennick\\Rousewick\\SettingsUpdate");
inline const QString RunKey = QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
inline const QString RunValueName = QStringLiteral("Rousewick");
inline const QString RunNameKey = RunKey + QStringLiteral("\\Rousewick");
inline const QString NonRun = QStringLiteral("<NonRun>");
// Not seeded: "Shown" once the user has been told what a native Wayland session cannot do.
inline const QString WaylandNoticeValue = QStringLiteral("WaylandNotice");

struct Seed {
    const QString *key;
    const char *name;
    const char *value;
};

inline const std::array<Seed, 17> Seeds = {{
    {&SettingsMain, "Left", "0"},
    {&SettingsMain, "Top", "0"},
    {&SettingsMain, "TopMost", "False"},
    {&SettingsMain, "Startup", "False"},
    {&SettingsMain, "AlarmSound", "None"},
    {&SettingsMain, "AlarmTime", "None"},
    {&SettingsMain, "SleepTimer", "10"},
    {&SettingsMain, "ShowAbout", "Show"},
    {&SettingsClock, "Left", "0"},
    {&SettingsClock, "Top", "0"},
    {&SettingsClock, "TopMost", "False"},
    {&SettingsClockFont, "TimeFontName", "Black Chancery"},
    {&SettingsClockFont, "TimeFontSize", "24"},
    {&SettingsClockFont, "TimeFontColor", "512040"},
    {&SettingsClockFont, "DateFontName", "Black Chancery"},
    {&SettingsClockFont, "DateFontSize", "24"},
    {&SettingsClockFont, "DateFontColor", "512040"},
}};

// The seeded text of a value, the fallback for a stored text that does not convert.
QString seededDefault(const QString &key, const QString &name);

// The stored text under HKEY_LOCAL_MACHINE when `converts` accepts it, else the seeded text.
QString readOrSeeded(const modRegSettings &settings, const QString &key, const char *name,
                     bool (*converts)(const QString &));

} // namespace Catalogue
