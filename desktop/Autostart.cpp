// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace desktop::Autostart
{

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/rousewick.desktop");
}

QString execLine(const QString &programPath)
{
    // Inside double quotes, ", `, $ and \ take a backslash; then every backslash is doubled
    // once more, because the whole value is a desktop-entry string.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool mirrorRunValue(const QString &runValue, QString *error)
{
    const bool enabled = QFileInfo(runValue).isAbsolute();
    // A hidden entry still names the program, so the desktop's own settings show what it was.
    const QString program =
        enabled ? runValue : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Rousewick\n"
                       "Comment=Desktop alarm clock\n"
                       "Exec=%1\n"
                       "TryExec=%4\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=%2\n"
                       "Hidden=%3\n")
            .arg(execLine(program), enabled ? QStringLiteral("true") : QStringLiteral("false"),
                 enabled ? QStringLiteral("false") : QStringLiteral("true"),
                 // Desktops skip the entry once the program is gone (a package removed).
                 QString(program)
                     .replace(QLatin1String("\\"), QLatin1String("\\\\"))
                     .replace(QLatin1Char('\n'), QLatin1String("\\n")));
    const QString path = entryPath();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace desktop::Autostart
