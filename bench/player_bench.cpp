// Player figures, printed, not judged: from "play" to the first non-silent sample at the sound
// server's sink, "open" + "status length" of a one-hour MP3, and CPU while one sound plays.
// Run through bench/player.sh, which starts its own PulseAudio server with a null sink.
#include "SinkListener.h"
#include "SoundGen.h"
#include "platform/MciInterpreter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <pulse/simple.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace
{

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QDir::tempPath() + QStringLiteral("/rousewick-bench");
    QDir().mkpath(folder);
    const QString tone = folder + QStringLiteral("/tone.wav");
    const QString hour = folder + QStringLiteral("/hour.mp3");
    SoundGen::writeTone(tone.toStdString(), 1000, 20);
    if (!QFileInfo::exists(hour)) {
        std::printf("writing a one-hour MP3 (once)...\n");
        std::fflush(stdout);
        SoundGen::writeTone(hour.toStdString(), 440, 3600, 22050);
    }

    platform::MciInterpreter mci;
    const std::string open = "open \"" + tone.toStdString() + "\" alias song";

    // 1. play to first sample at the sink.
    {
        SinkListener listener(argc > 1 ? argv[1] : "e2e.monitor");
        if (!listener.ok()) {
            std::printf("no sound server to listen to: skipping the first-sample figure\n");
        } else {
            std::vector<double> delays;
            for (int i = 0; i < 20; ++i) {
                mci.send(open, nullptr, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                listener.arm();
                const auto start = Clock::now();
                mci.send("play song", nullptr, 0);
                while (listener.heard() == Clock::time_point() &&
                       Clock::now() - start < std::chrono::seconds(2))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (listener.heard() != Clock::time_point())
                    delays.push_back(ms(listener.heard() - start));
                mci.send("close all", nullptr, 0);
            }
            std::sort(delays.begin(), delays.end());
            if (delays.empty())
                std::printf("play -> first sample: never heard\n");
            else
                std::printf(
                    "play -> first sample at the sink: median %.1f ms, worst %.1f ms over %zu "
                    "(target < 50 ms)\n",
                    delays[delays.size() / 2], delays.back(), delays.size());
        }
    } // the listener stops here, so its own work is not counted below

    // 2. open + length of a one-hour MP3.
    std::vector<double> opens;
    for (int i = 0; i < 5; ++i) {
        char reply[64];
        const auto start = Clock::now();
        mci.send("open \"" + hour.toStdString() + "\" alias song", nullptr, 0);
        mci.send("status song length", reply, sizeof reply);
        opens.push_back(ms(Clock::now() - start));
        if (i == 0)
            std::printf("one-hour MP3 length: %s ms\n", reply);
        mci.send("close all", nullptr, 0);
    }
    std::sort(opens.begin(), opens.end());
    std::printf(
        "open + status length, one-hour MP3: median %.1f ms, worst %.1f ms (target < 20 ms)\n",
        opens[opens.size() / 2], opens.back());

    // 3. CPU while one sound plays.
    mci.send(open, nullptr, 0);
    mci.send("play song", nullptr, 0);
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double cpu = cpuSeconds() - cpu0;
    const double wall = ms(Clock::now() - t0) / 1000;
    std::printf("CPU while playing: %.2f %% of one core (target < 2 %%)\n", 100 * cpu / wall);
    mci.send("close all", nullptr, 0);
    return 0;
}
