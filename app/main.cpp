// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmList.h"
#include "app/CommandLine.h"
#include "app/RousewickApp.h"
#include "core/Look.h"
#include "core/SettingsCatalogue.h"
#include "core/Translations.h"
#include "core/WindowRoles.h"
#include "core/modRegSettings.h"
#include "desktop/SingleInstance.h"
#include "desktop/WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>
#include <optional>

namespace
{

// Says how handing a command to the clock already running went; the exit status.
int reportHandOver(const desktop::SingleInstance::Answer &answer, const QString &option)
{
    if (answer.delivered && answer.reply == "ok")
        return 0;
    const QString why =
        answer.delivered ? QCoreApplication::translate("main", "the running clock answered \"%1\"")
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
        std::fprintf(stderr, "rousewick --next: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "main", "the settings file %1 does not read (%2).")
                                    .arg(hive.filePath(), read.error)));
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

// What a start that opens no window does: answer the command line, or hand a command to the
// clock already running. Empty when the clock is to start (with "--alarms" open when asked).
std::optional<int> answerWithoutWindows(const CommandLine::Request &request)
{
    switch (request.kind) {
    case CommandLine::Request::Help:
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    case CommandLine::Request::Version:
        std::printf("%s\n", qPrintable(CommandLine::versionText()));
        return 0;
    case CommandLine::Request::Invalid:
        std::fprintf(stderr, "rousewick: %s\n%s\n", qPrintable(request.error),
                     qPrintable(QCoreApplication::translate("main", "Try 'rousewick --help'.")));
        return 2;
    case CommandLine::Request::Remote: {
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
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Request request = CommandLine::parse(arguments);
    if (request.kind != CommandLine::Request::Start) {
        // Its answers in the user's language: read again once the texts are there.
        std::optional<int> status;
        {
            QCoreApplication core(argc, argv);
            Translations::install();
            status = answerWithoutWindows(CommandLine::parse(arguments));
        }
        if (status)
            return *status;
    }

    desktop::WindowSystem::preferX11OnWayland();
    if (!desktop::WindowSystem::desktopSessionProblem().isEmpty()) {
        QCoreApplication core(argc, argv);
        Translations::install();
        std::fprintf(stderr, "rousewick: %s\n",
                     qPrintable(desktop::WindowSystem::desktopSessionProblem()));
        return 1;
    }
    QApplication application(argc, argv);
    Translations::install();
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
            std::fprintf(stderr, "rousewick: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "main", "%1; a second start will not find this one.")
                                        .arg(instanceProblem)));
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
