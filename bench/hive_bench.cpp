// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the settings file as it grows: prints times, judges nothing.
// Usage: bench/hive.sh
#include "core/modRegSettings.h"
#include "settings/RegistryHive.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace settings;

namespace
{

// A hive of `values` text values, 100 to a key, written to `path` once.
void makeFile(const QString &path, int values, int textLength)
{
    // The hive is built from `path`, and every value is written through the modRegSettings
    // wrapper, as the clock writes its own settings.
    RegistryHive hive(path);
    {
        // The inner braces end the batch and the wrapper before the hive itself goes out of scope.
        const RegistryHive::Batch batch(hive);
        modRegSettings settings(hive);
        const QString text(textLength, QLatin1Char('t'));
        for (int i = 0; i < values; ++i) {
            // i / 100 picks the key and i % 100 the value name, so i = 250 lands in K2 as v50.
            const QString key = QStringLiteral("Software\\Bench\\K%1").arg(i / 100);
            // Each key is created once, at the first of its hundred values.
            if (i % 100 == 0)
                settings.CreateRegKey(HKEY_LOCAL_MACHINE, key);
            settings.WriteRegValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("v%1").arg(i % 100),
                                   text);
        }
        // The clock's Font key exists in every generated file, so saveLikeExit writes into a key
        // that is already there.
        settings.CreateRegKey(HKEY_LOCAL_MACHINE,
                              QStringLiteral("Software\\Quennick\\Rousewick\\SettingsClock\\Font"));
    }
}

double ms(QElapsedTimer &t)
{
    // Nanoseconds to milliseconds, with the fraction kept: 2,500,000 ns prints as 2.5 ms.
    return double(t.nsecsElapsed()) / 1e6;
}

// The nine values Exit saves, as the clock writes them, inside one batch or one by one.
void saveLikeExit(RegistryHive &hive, bool batched)
{
    modRegSettings settings(hive);
    // The batch exists only when asked for, and then lasts to the end of the function, around all
    // nine writes.
    std::optional<RegistryHive::Batch> batch;
    if (batched)
        batch.emplace(hive);
    const QString clock = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsClock");
    const QString font = clock + QStringLiteral("\\Font");
    for (const char *name : {"Left", "Top", "TopMost"})
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, clock, QLatin1String(name), QStringLiteral("0"));
    for (const char *name : {"TimeFontName", "TimeFontSize", "TimeFontColor", "DateFontName",
                             "DateFontSize", "DateFontColor"})
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, font, QLatin1String(name), QStringLiteral("24"));
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    std::printf("%-28s %12s %12s %12s\n", "settings file", "size", "load", "save");
    // Each round overwrites the same file, so the size printed is that round's file.
    for (const int values : {10, 10000, 1000000}) {
        makeFile(path, values, 8);
        RegistryHive hive(path);
        QElapsedTimer t;
        t.start();
        // Only the load is timed; a refused load prints "(refused!)" after its row.
        const bool ok = hive.load(QStringLiteral("bench")).ok;
        const double load = ms(t);
        t.restart();
        // One new key is created, and its time is taken as the cost of saving the whole file once.
        hive.createKey(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Bench\\New")); // one save
        const double save = ms(t);
        std::printf("%-28s %10.1f KB %9.1f ms %9.1f ms%s\n",
                    qPrintable(QStringLiteral("%1 values").arg(values)),
                    QFileInfo(path).size() / 1024.0, load, save, ok ? "" : "  (refused!)");
    }
    // One file sits at the hive's depth limit and one lies far past it, to show how the deep file
    // is treated.
    for (const int levels : {int(RegistryHive::MaxKeyDepth), 10000}) {
        QByteArray deep = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE";
        for (int i = 0; i < levels; ++i)
            deep += "\\a";
        deep += "]\r\n\"v\"=\"1\"\r\n";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(deep);
        f.close();
        RegistryHive hive(path);
        QElapsedTimer t;
        t.start();
        const auto loaded = hive.load(QStringLiteral("bench"));
        const double load = ms(t);
        t.restart();
        // A file set aside is not written to, so its save time is only the timer's own overhead.
        if (loaded.ok)
            hive.createKey(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Bench\\New"));
        const double save = ms(t);
        std::printf("%-28s %10.1f KB %9.1f ms %9.1f ms  (%s, %.1f KB after the save)\n",
                    qPrintable(QStringLiteral("%1 levels of keys").arg(levels)),
                    deep.size() / 1024.0, load, save, loaded.ok ? "read" : "set aside: too deep",
                    QFileInfo::exists(path) ? QFileInfo(path).size() / 1024.0 : 0.0);
        QFile::remove(loaded.setAsidePath);
    }
    // Exit on a 50 MB file: the nine clock values, as one batch and, for scale, one by one.
    makeFile(path, 1000000, 41);
    // The final file holds one million values of 41 characters each, about 50 MB.
    std::printf("\nExit on a %.0f MB settings file:\n", QFileInfo(path).size() / 1e6);
    for (const bool batched : {true, false}) {
        // Each pass loads a fresh hive from the same file, and the batched pass runs first.
        RegistryHive hive(path);
        hive.load(QStringLiteral("bench"));
        QElapsedTimer t;
        t.start();
        saveLikeExit(hive, batched);
        std::printf("  %-26s %9.1f ms\n",
                    batched ? "nine values, one batch" : "nine values, one by one", ms(t));
    }
    return 0;
}
