// SPDX-License-Identifier: GPL-3.0-or-later
// Opens, plays and closes sounds at random moments on the program's own media-control
// interpreter, against whatever sound server there is, and asks what a player asks in between:
// every order of events a real alarm can meet (a stream not yet ready, one that failed, a
// server gone, a sound that ends at once). It ends with status 0 when every round came through
// and prints how many did; a crash or a sanitizer's report is the failure. With
// MCI_STRESS_HOLD_SECONDS it then prints "held" and lives that long, every sound closed.
//   mci_stress ROUNDS SEED FILE...
#include "sound/MciInterpreter.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: mci_stress ROUNDS SEED FILE...\n");
        return 2;
    }
    const long rounds = std::stol(argv[1]);
    std::mt19937 random(std::stoul(argv[2]));
    const std::vector<std::string> files(argv + 3, argv + argc);
    sound::MciInterpreter mci;
    const auto send = [&mci](const std::string &command) {
        char reply[256] = {};
        return mci.send(command, reply, sizeof reply);
    };
    // Mostly very short waits, where the stream is still being made; now and then long enough
    // for it to play, end, or fail.
    const auto pause = [&random] {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        const int ms = kind < 5   ? 0
                       : kind < 8 ? std::uniform_int_distribution<int>(1, 10)(random)
                                  : std::uniform_int_distribution<int>(10, 60)(random);
        if (ms)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    const char *const between[] = {"status song length",
                                   "status song position",
                                   "status song mode",
                                   "pause song",
                                   "resume song",
                                   "stop song",
                                   "play song from 0",
                                   "seek song to start",
                                   "set song speed 1500",
                                   "sysinfo song installname",
                                   "setaudio song volume to 500"};
    long played = 0, failedOpens = 0;
    for (long round = 0; round < rounds; ++round) {
        // Told at the start of a round, so a round that ends early (a refused file) is counted.
        if (round > 0 && round % 1000 == 0)
            std::printf("%ld rounds\n", round), std::fflush(stdout);
        const std::string &file = files[size_t(random()) % files.size()];
        send("close song");
        if (send("open \"" + file + "\" alias song") != 0) {
            ++failedOpens; // a file that does not decode: that is an answer too
            continue;
        }
        pause();
        send("play song");
        ++played;
        const int steps = std::uniform_int_distribution<int>(0, 3)(random);
        for (int i = 0; i < steps; ++i) {
            pause();
            send(between[size_t(random()) % std::size(between)]);
        }
        pause();
        send(random() % 2 ? "close song" : "close all");
    }
    std::printf("rounds %ld, played %ld, refused %ld, crashes 0\n", rounds, played, failedOpens);
    // Everything is closed: the caller may count what this process still has on the sound
    // server while it lives (none may be left).
    if (const int hold = qEnvironmentVariableIntValue("MCI_STRESS_HOLD_SECONDS"); hold > 0) {
        std::printf("held\n"), std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(hold));
    }
    return 0;
}
