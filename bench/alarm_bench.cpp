// SPDX-License-Identifier: GPL-3.0-or-later
// From the start of the alarm second to the first non-silent sample at the sound server's sink,
// through the real trigger, player and audio engine. Prints the median and the worst of 20
// alarms. Run through bench/alarm.sh, which starts its own PulseAudio server with a null sink.
#include "SinkListener.h"

#include "alarm/AlarmEngine.h"
#include "audio/MusicModule.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"
#include "sound/AudioSink.h"
#include "sound/MciInterpreter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TimeSource time;
    sound::MciInterpreter mci;
    MusicModule player(
        [&](const QByteArray &c, char *r, int n) {
            return mci.send(std::string_view(c.constData(), size_t(c.size())), r, n);
        },
        &time);
    QString alarmText;
    // The default Alarm.wav, and no check ahead of the alarm: only the way from the alarm second
    // to the sound is timed.
    AlarmEngine engine(time, {.player = [&]() -> MusicModule & { return player; },
                              .alarmTimeText = [&] { return alarmText; },
                              .soundPath = {},
                              .soundOutput = [] { return true; },
                              .preflight = {},
                              .wakeFor = {},
                              .alarms = {}});
    SinkListener listener(argc > 1 ? argv[1] : "e2e.monitor");
    if (!listener.ok()) {
        std::printf("no sound server to listen to\n");
        return 1;
    }

    std::vector<double> delays;
    for (int i = 0; i < 20; ++i) {
        // An alarm two whole seconds ahead; the trigger ticks on its own 750 ms timer.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime alarm = now.addSecs(2).addMSecs(-now.time().msec());
        alarmText = TimeText::timeOfDay(alarm.time());
        engine.setArmed(true);
        listener.arm();
        const auto alarmSteady = Clock::now() + std::chrono::milliseconds(now.msecsTo(alarm));
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (listener.heard() != Clock::time_point() ||
                Clock::now() > alarmSteady + std::chrono::seconds(3))
                loop.quit();
        });
        poll.start(5);
        loop.exec();
        engine.setArmed(false);
        player.CloseAudio();
        if (listener.heard() != Clock::time_point())
            delays.push_back(
                std::chrono::duration<double, std::milli>(listener.heard() - alarmSteady).count());
        // Start the next alarm at a random-ish point of the trigger's cycle.
        QEventLoop pause;
        QTimer::singleShot(300 + 137 * i % 700, &pause, &QEventLoop::quit);
        pause.exec();
    }
    std::sort(delays.begin(), delays.end());
    if (delays.empty()) {
        std::printf("no alarm was heard\n");
        return 1;
    }
    std::printf("alarm second -> first sample at the sink: median %.0f ms, worst %.0f ms over %zu "
                "alarms (target: worst < 30 ms)\n",
                delays[delays.size() / 2], delays.back(), delays.size());
    return 0;
}
