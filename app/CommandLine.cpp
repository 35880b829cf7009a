// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "core/Version.h"
#include <QCoreApplication>

namespace CommandLine
{

namespace
{

// One long option that acts on the running clock, paired with the command word sent for it.
struct RemoteOption {
    const char *option;
    const char *command;
};
// Each command is its option without the two leading dashes; parse checks every entry against each
// "--" argument.
constexpr RemoteOption kRemote[] = {{"--show", "show"},         {"--snooze", "snooze"},
                                    {"--shut-off", "shut-off"}, {"--quit", "quit"},
                                    {"--alarms", "alarms"},     {"--next", "next"}};

} // namespace

// Walks the arguments left to right, keeping the request gathered so far, and returns Invalid at
// the first unknown long option, bare word or clash. An empty list gives Start. {"--snooze",
// "--snooze"} gives Remote "snooze". {"--snooze", "--quit"} gives Invalid naming both. {"--help",
// "--bogus"} still gives Invalid, because unknown options are rejected before the Help rule is
// reached.
Request parse(const QStringList &arguments)
{
    Request request;
    // A fresh Request, so nothing gathered earlier carries into the error result.
    const auto invalid = [](const QString &text) {
        Request r;
        r.kind = Request::Invalid;
        r.error = text;
        return r;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        Request next;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            next.kind = Request::Help;
        } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            next.kind = Request::Version;
        } else if (a.startsWith(QLatin1String("--"))) {
            next.kind = Request::Invalid;
            for (const RemoteOption &r : kRemote) {
                if (a == QLatin1String(r.option)) {
                    next.kind = Request::Remote;
                    next.command = r.command;
                }
            }
            // No entry matched, so next is still Invalid.
            if (next.kind == Request::Invalid)
                return invalid(
                    QCoreApplication::translate("CommandLine", "unknown option %1").arg(a));
        } else if (a.startsWith(QLatin1Char('-'))) {
            // -h and -v are matched above, so they never get here.
            ++i; // Qt's own option and its value, e.g. -platform xcb
            continue;
        } else {
            return invalid(
                QCoreApplication::translate("CommandLine", "unexpected argument %1").arg(a));
        }
        // Kept so that a later clash can name this option as it was typed.
        next.option = a;
        // Help and version win; two different commands at once are a mistake.
        if (request.kind == Request::Help || request.kind == Request::Version)
            continue;
        // The same command given twice is accepted. A later Help or Version replaces an earlier
        // Remote, because this check fires only when both are Remote.
        if (next.kind == Request::Remote && request.kind == Request::Remote &&
            next.command != request.command)
            return invalid(
                QCoreApplication::translate("CommandLine", "%1 and %2 cannot be given together")
                    .arg(request.option, a));
        // Otherwise the latest accepted option wins.
        request = next;
    }
    return request;
}

QString helpText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: rousewick [OPTION]\n"
        "A desktop alarm clock. Without an option, starts the clock, or shows the clock of\n"
        "the one already running for this user and display.\n"
        "\n"
        "Options acting on the running clock:\n"
        "  --show       show the clock (as \"Show Clock\" in the tray menu)\n"
        "  --snooze     snooze the ringing alarm (as \"Snooze\" in the clock's menu)\n"
        "  --shut-off   shut the alarm off (as \"Shut Off Alarm\")\n"
        "  --quit       save the clock's settings and end it (as \"Exit\")\n"
        "These end with status 1 and a message when no clock is running.\n"
        "  --alarms     open \"Rousewick Alarms\", starting the clock if none runs\n"
        "  --next       print the next alarm that will ring, as \"Tue 7:00:00 AM Work (in\n"
        "               7 h 12 min)\" or \"No alarm is set.\", from the running clock or\n"
        "               from the settings file\n"
        "\n"
        "  --help       show this help and end\n"
        "  --version    show the version and end\n"
        "\n"
        "Settings are kept in $XDG_CONFIG_HOME/rousewick/registry.reg\n"
        "(~/.config/rousewick/registry.reg by default).\n");
}

QString versionText()
{
    // The title, a space, then the version text.
    return Version::Title + QLatin1Char(' ') + Version::text();
}

} // namespace CommandLine
