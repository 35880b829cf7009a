// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program was asked for on its command line. Options of Qt's own (a single dash, such
// as -platform) are left to Qt.
namespace CommandLine
{

struct Request {
    enum Kind { Start, Help, Version, Remote, Invalid };
    Kind kind = Start;
    QByteArray command; // for Remote: what the running program is asked to do
    QString option;     // the option as given, for messages
    QString error;      // for Invalid
};

Request parse(const QStringList &arguments);
QString helpText();
QString versionText();

} // namespace CommandLine
