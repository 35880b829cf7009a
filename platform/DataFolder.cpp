/*
 * Resolves where the program's own files live, turns relative sound paths into full ones, and
 * copies the alarm sound embedded in the Qt resources out to a real file so code that needs a file
 * path can open it.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform
{

QString dataFolder()
{
    // The environment setting wins even when no folder exists at that path.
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
    // When no candidate folder exists, the first candidate path is returned anyway, not
    // canonicalized.
    return appDir + QStringLiteral("/data");
}

QString findSound(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    // A relative path that exists from the current directory wins over the data folder.
    if (info.isAbsolute() || info.exists())
        return info.absoluteFilePath();
    return QDir(folder.isEmpty() ? dataFolder() : folder).filePath(path);
}

QString builtinAlarmSound()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString path = QDir(folder).filePath(QStringLiteral("rousewick-builtin-alarm.wav"));
    QFile built(QStringLiteral(":/rousewick/Alarm.wav"));
    if (!built.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray sound = built.readAll();
    QFile copy(path);
    // An identical copy left by an earlier run is reused without being rewritten.
    if (copy.open(QIODevice::ReadOnly) && copy.readAll() == sound)
        return path;
    copy.close();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no half-written sound at path.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(sound) != sound.size() || !out.commit())
        return QString();
    return path;
}

} // namespace platform
