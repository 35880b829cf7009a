// SPDX-License-Identifier: GPL-3.0-or-later
// Reads media-control commands from standard input, one per line, and carries them out on
// the program's own interpreter, printing "<code> <reply>" for each. A line "sleep MS" waits.
// Used by the end-to-end audio test and the benchmarks.
#include "sound/MciInterpreter.h"

#include <QCoreApplication>
#include <QThread>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    sound::MciInterpreter mci;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("sleep ", 0) == 0) {
            QThread::msleep(std::stoul(line.substr(6)));
            continue;
        }
        char reply[256] = {};
        const int code = mci.send(line, reply, sizeof reply);
        std::cout << code << ' ' << reply << std::endl;
    }
    return 0;
}
