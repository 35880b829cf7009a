// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmList.h"
#include "app/CommandLine.h"
#include "app/RousewickApp.h"
#include "core/Look.h"
#include "core/SettingsCatalogue.h"
#include "core/WindowRoles.h"
#include "core/modRegSettings.h"
#include "desktop/SingleInstance.h"
#include "desktop/WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>

namespace
{

// Says how handing a command to the clock already running went; the exit status.
int reportHandOver(const desktop::SingleInstance::Answer &answer, const QString &option)
{
    if (answer.delivered && answer.reply == "ok")
        return 0;
    const QString why = answer.delivered ? QStringLiteral("the running clock answered \"%1\"")
                                               .arg(QString::fromUtf8(answer.reply))
                                         : answer.error;
    std::fprintf(stderr, "rousewick%s: %s.\n",
                 qPrintable(option.isEmpty() ? QString() : QLatin1Char(' ') + option),
                 qPrintable(why));
    return 1;
}

// The next alarm, as the running clock has it, or else as the settings file has it (read only:
// a file that does not read is left as it is, and said).
int printNextAlarm()
{
    const auto answer =
        desktop::SingleInstance::send(desktop::SingleInstance::rendezvousPath(), "next");
    if (answer.delivered && answer.reply != "ok") {
        std::printf("%s\n", answer.reply.constData());
        return 0;
    }
    // The settings file by the program's own rules and limits: never a pipe that would hang,
    // never another's link, and nothing on disk changed by a question.
    settings::RegistryHive hive(settings::RegistryHive::defaultPath());
    if (const auto read = hive.peek(); !read.ok) {
        std::fprintf(stderr, "rousewick --next: the settings file %s does not read (%s).\n",
                     qPrintable(hive.filePath()), qPrintable(read.error));
        return 1;
    }
    modRegSettings settings(hive);
    AlarmList alarms(settings);
    alarms.load(); // Alarm Setup's alarm is set when its stored time reads as a time
    std::printf("%s\n", qPrintable(alarms.nextText(QDateTime::currentDateTime())));
    return 0;
}

// Hands a command to the clock already running for this user and display.
int handOver(const QByteArray &command, const QString &option)
{
    return reportHandOver(
        desktop::SingleInstance::send(desktop::SingleInstance::rendezvousPath(), command), option);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Request request = CommandLine::parse(arguments);
    switch (request.kind) {
    case CommandLine::Request::Help:
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    case CommandLine::Request::Version:
        std::printf("%s\n", qPrintable(CommandLine::versionText()));
        return 0;
    case CommandLine::Request::Invalid:
        std::fprintf(stderr, "rousewick: %s\nTry 'rousewick --help'.\n", qPrintable(request.error));
        return 2;
    case CommandLine::Request::Remote: {
        QCoreApplication core(argc, argv);
        if (request.command == "next")
            return printNextAlarm();
        if (request.command != "alarms")
            return handOver(request.command, request.option);
        // "--alarms" opens the window in the running clock, or starts one with it open.
        const auto answer = desktop::SingleInstance::send(desktop::SingleInstance::rendezvousPath(),
                                                          request.command);
        if (!answer.notRunning)
            return reportHandOver(answer, request.option);
        break;
    }
    case CommandLine::Request::Start:
        break;
    }

    desktop::WindowSystem::preferX11OnWayland();
    if (const QString problem = desktop::WindowSystem::desktopSessionProblem();
        !problem.isEmpty()) {
        std::fprintf(stderr, "rousewick: %s\n", qPrintable(problem));
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rousewick"));
    QApplication::setDesktopFileName(QStringLiteral("rousewick"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Look::programIcon());

    desktop::SingleInstance instance;
    QString instanceProblem;
    // Another start holds the rendezvous: hand over to it. When it turns out to have died
    // meanwhile (two starts on the leftovers of a program that was killed), claim it again
    // rather than end saying that no clock runs.
    for (int attempt = 1; !instance.claim(&instanceProblem); ++attempt) {
        if (!instanceProblem.isEmpty()) {
            // Better two clocks than none: run on, and say why a second start may not find us.
            std::fprintf(stderr, "rousewick: %s; a second start will not find this one.\n",
                         qPrintable(instanceProblem));
            break;
        }
        const auto answer =
            desktop::SingleInstance::send(desktop::SingleInstance::rendezvousPath(), "show");
        if (!answer.notRunning || attempt == 3)
            return reportHandOver(answer, QString());
    }

    Look::installFontSubstitutions();
    WindowRoles::install();
    RousewickApp::Options options;
    options.wakeComputer = true;
    options.actOnDesktop = true;
    RousewickApp program(options);
    QObject::connect(&instance, &desktop::SingleInstance::commandReceived, &program,
                     &RousewickApp::runCommand, Qt::QueuedConnection);
    instance.setAnswer([&program](const QString &command) {
        return command == QLatin1String("next") ? program.nextAlarmText().toUtf8() : QByteArray();
    });
    if (request.command == "alarms")
        program.runCommand(QStringLiteral("alarms"));
    program.start();
    if (desktop::WindowSystem::nativeWayland())
        program.tellAboutNativeWayland();
    return application.exec();
}
