// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>
#include <mutex>

namespace sound
{

QString dataFolder()
{
    QString fromEnvironment = qEnvironmentVariable("ROUSEWICK_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {appDir + QStringLiteral("/data"), appDir + QStringLiteral("/../data"),
          appDir + QStringLiteral("/../share/rousewick")}) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).canonicalPath();
    }
    return appDir + QStringLiteral("/data");
}

QString findSound(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    if (info.isAbsolute() || info.exists())
        return info.absoluteFilePath();
    return QDir(folder.isEmpty() ? dataFolder() : folder).filePath(path);
}

// The built-in sound as a file the player can open: a private copy (made exclusively, readable
// by this user only, under a name nobody can guess) in the user's runtime folder, or failing
// that the user's cache folder; never a fixed name another user could have taken first. One per
// run, removed when the program ends.
QString builtinAlarmSound()
{
    static std::mutex lock;
    static std::unique_ptr<QTemporaryFile> copy;
    const std::lock_guard guard(lock);
    QFile built(QStringLiteral(":/rousewick/Alarm.wav"));
    if (!built.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray sound = built.readAll();
    if (copy) {
        QFile check(copy->fileName());
        if (check.open(QIODevice::ReadOnly) && check.readAll() == sound)
            return copy->fileName();
        copy.reset();
    }
    for (const auto where : {QStandardPaths::RuntimeLocation, QStandardPaths::CacheLocation}) {
        const QString folder = QStandardPaths::writableLocation(where);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        auto file = std::make_unique<QTemporaryFile>(
            QDir(folder).filePath(QStringLiteral("rousewick-alarm-XXXXXX.wav")));
        if (file->open() && file->write(sound) == sound.size() && file->flush()) {
            file->close();
            copy = std::move(file);
            return copy->fileName();
        }
    }
    return QString();
}

} // namespace sound
