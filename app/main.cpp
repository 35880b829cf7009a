// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/RousewickApp.h"
#include "core/Look.h"
#include "core/WindowRoles.h"
#include "desktop/SingleInstance.h"
#include "desktop/WindowSystem.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace
{

// Says how handing a command to the clock already running went; the exit status.
int reportHandOver(const platform::SingleInstance::Answer &answer, const QString &option)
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

// Hands a command to the clock already running for this user and display.
int handOver(const QByteArray &command, const QString &option)
{
    return reportHandOver(
        platform::SingleInstance::send(platform::SingleInstance::rendezvousPath(), command),
        option);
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
        return handOver(request.command, request.option);
    }
    case CommandLine::Request::Start:
        break;
    }

    platform::WindowSystem::preferX11OnWayland();
    if (const QString problem = platform::WindowSystem::desktopSessionProblem();
        !problem.isEmpty()) {
        std::fprintf(stderr, "rousewick: %s\n", qPrintable(problem));
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rousewick"));
    QApplication::setDesktopFileName(QStringLiteral("rousewick"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Look::programIcon());

    platform::SingleInstance instance;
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
            platform::SingleInstance::send(platform::SingleInstance::rendezvousPath(), "show");
        if (!answer.notRunning || attempt == 3)
            return reportHandOver(answer, QString());
    }

    RousewickApp::installFontSubstitutions();
    WindowRoles::install();
    RousewickApp::Options options;
    options.wakeComputer = true;
    RousewickApp program(options);
    QObject::connect(&instance, &platform::SingleInstance::commandReceived, &program,
                     &RousewickApp::runCommand, Qt::QueuedConnection);
    program.start();
    if (platform::WindowSystem::nativeWayland())
        program.tellAboutNativeWayland();
    return application.exec();
}
