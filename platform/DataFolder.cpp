#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform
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

} // namespace platform
