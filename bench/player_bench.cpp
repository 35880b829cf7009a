// SPDX-License-Identifier: GPL-3.0-or-later
// Player figures, printed, not judged: from "pause" and "close" to silence at the sound server's
// sink and how long those commands hold the caller, at 8, 44.1 and 96 kHz; from "play" to the
// first sample; the position read against what is heard; "open" + "status length" of a one-hour
// VBR MP3 without a Xing header; CPU while an MP3 plays.
// Run through bench/player.sh, which starts its own PulseAudio server with a null sink.
#include "SinkListener.h"
#include "SoundGen.h"
#include "sound/MciInterpreter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sndfile.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <algorithm>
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

void sleepMs(int n)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(n));
}

struct Figures {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    void print(const char *what, const char *target)
    {
        if (values.empty()) {
            std::printf("%-44s never measured\n", what);
            return;
        }
        std::sort(values.begin(), values.end());
        std::printf("%-44s median %6.1f ms, worst %6.1f ms over %zu (%s)\n", what,
                    values[values.size() / 2], values.back(), values.size(), target);
    }
};

// Other programs that keep the processor busy, at our priority, while in scope.
class BusyLoops
{
public:
    explicit BusyLoops(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long n = 0;
                for (;;)
                    n = n + 1;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~BusyLoops()
    {
        for (const pid_t pid : m_pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    BusyLoops(const BusyLoops &) = delete;
    BusyLoops &operator=(const BusyLoops &) = delete;

private:
    std::vector<pid_t> m_pids;
};

// Times one command: how long it holds the caller.
double timed(sound::MciInterpreter &mci, const std::string &command)
{
    const auto start = Clock::now();
    mci.send(command, nullptr, 0);
    return ms(Clock::now() - start);
}

// How long after `from` the sink last had sound, once it has been quiet a while.
double toSilence(const SinkListener &listener, Clock::time_point from)
{
    sleepMs(300);
    return std::max(0.0, ms(listener.lastLoud() - from));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QDir::tempPath() + QStringLiteral("/rousewick-bench");
    QDir().mkpath(folder);
    sound::MciInterpreter mci;
    SinkListener listener(argc > 1 ? argv[1] : "e2e.monitor");
    if (!listener.ok()) {
        std::printf("no sound server to listen to\n");
        return 1;
    }

    // 1. pause and close: to silence at the sink, and how long they block.
    Figures block;
    for (const int rate : {8000, 44100, 96000}) {
        const QString tone = folder + QStringLiteral("/tone%1.wav").arg(rate);
        SoundGen::writeFrames(tone.toStdString(), SoundGen::tone(1000, 20, rate), rate, 1,
                              SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        const std::string open = "open \"" + tone.toStdString() + "\" alias song";
        Figures pause, close, start;
        for (int i = 0; i < 20; ++i) {
            mci.send(open, nullptr, 0);
            listener.arm();
            auto t = Clock::now();
            block.add(timed(mci, "play song"));
            sleepMs(250);
            if (listener.heard() != Clock::time_point())
                start.add(ms(listener.heard() - t));
            t = Clock::now();
            block.add(timed(mci, "pause song"));
            pause.add(toSilence(listener, t));
            block.add(timed(mci, "resume song"));
            sleepMs(250);
            t = Clock::now();
            const double closing = timed(mci, "close all");
            block.add(closing);
            close.add(toSilence(listener, t));
        }
        std::printf("%g kHz:\n", rate / 1000.0);
        start.print("  play -> first sample at the sink", "target < 50 ms");
        pause.print("  pause -> silence at the sink", "target <= 30 ms");
        close.print("  close -> silence at the sink", "target <= 30 ms");
    }
    block.print("any command's hold on the caller", "target <= 5 ms");

    // 2. The position read against what is heard: a second of silence, then a tone; the position
    // read as the tone is first heard should be 1000 ms.
    {
        const int rate = 44100;
        std::vector<float> mono(size_t(rate), 0.0f);
        const std::vector<float> tone = SoundGen::tone(1000, 2, rate);
        mono.insert(mono.end(), tone.begin(), tone.end());
        const QString file = folder + QStringLiteral("/late tone.wav");
        SoundGen::writeFrames(file.toStdString(), mono, rate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        Figures error;
        for (int i = 0; i < 10; ++i) {
            mci.send("open \"" + file.toStdString() + "\" alias song", nullptr, 0);
            listener.arm();
            mci.send("play song", nullptr, 0);
            std::vector<std::pair<Clock::time_point, long>> reads;
            const auto until = Clock::now() + std::chrono::milliseconds(1500);
            while (Clock::now() < until) {
                char reply[32];
                mci.send("status song position", reply, sizeof reply);
                reads.emplace_back(Clock::now(), std::atol(reply));
                sleepMs(1);
            }
            const auto heard = listener.heard();
            mci.send("close all", nullptr, 0);
            const auto at = std::find_if(reads.begin(), reads.end(),
                                         [&](const auto &r) { return r.first >= heard; });
            if (heard != Clock::time_point() && at != reads.end())
                error.add(std::fabs(double(at->second) - 1000.0));
            sleepMs(200); // the tone's last samples reach the listener before the next start
        }
        error.print("position read when the tone is heard, off by", "target <= 20 ms");
    }

    // 3. open + length of a one-hour VBR MP3 without a Xing header.
    const QString hour = folder + QStringLiteral("/hour vbr bare.mp3");
    if (!QFileInfo::exists(hour)) {
        std::printf("writing a one-hour VBR MP3 without a Xing header (once)...\n");
        std::fflush(stdout);
        const QString wav = folder + QStringLiteral("/hour.wav");
        SoundGen::writeFrames(wav.toStdString(), SoundGen::varied(3600, 22050), 22050, 1,
                              SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QProcess::execute(QStringLiteral("lame"),
                          {QStringLiteral("--quiet"), QStringLiteral("-V"), QStringLiteral("4"),
                           QStringLiteral("-t"), wav, hour});
        QFile::remove(wav);
    }
    Figures opens;
    for (int i = 0; i < 5; ++i) {
        char reply[64] = "";
        const auto start = Clock::now();
        mci.send("open \"" + hour.toStdString() + "\" alias song", nullptr, 0);
        mci.send("status song length", reply, sizeof reply);
        opens.add(ms(Clock::now() - start));
        if (i == 0)
            std::printf("one-hour VBR MP3 (%.1f MB) length: %s ms (true 3600000)\n",
                        double(QFileInfo(hour).size()) / 1e6, reply);
        mci.send("close all", nullptr, 0);
    }
    opens.print("open + status length, one-hour MP3 (frame walk)", "target < 150 ms");

    // 4. Breaks in a steady 20 s tone while other programs keep both cores busy.
    {
        const QString tone = folder + QStringLiteral("/steady.wav");
        SoundGen::writeFrames(tone.toStdString(), SoundGen::tone(1000, 20, 44100), 44100, 1,
                              SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        for (const int loops : {0, 2, 4}) {
            BusyLoops busy(loops);
            mci.send("open \"" + tone.toStdString() + "\" alias song", nullptr, 0);
            listener.startGaps(441); // 10 ms
            mci.send("play song", nullptr, 0);
            sleepMs(20500);
            listener.stopGaps();
            mci.send("close all", nullptr, 0);
            std::printf("20 s tone, %d busy loops: %d breaks of 10 ms or more, longest %.1f ms "
                        "(target 0)\n",
                        loops, listener.gaps(), listener.longestGapMs());
            std::fflush(stdout);
        }
    }

    // 5. CPU while an MP3 plays.
    mci.send("open \"" + hour.toStdString() + "\" alias song", nullptr, 0);
    mci.send("play song", nullptr, 0);
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    sleepMs(10000);
    const double cpu = cpuSeconds() - cpu0;
    const double wall = ms(Clock::now() - t0) / 1000;
    std::printf("CPU while an MP3 plays: %.2f %% of one core (listener included)\n",
                100 * cpu / wall);
    mci.send("close all", nullptr, 0);
    return 0;
}
