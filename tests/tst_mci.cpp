// SPDX-License-Identifier: GPL-3.0-or-later
// The media-control interpreter and the audio engine behind it, for real: files written by the
// test, decoded by libsndfile and played in real time on the silent output (a PulseAudio
// server is not needed here; the end-to-end test plays through one).
#include "SoundGen.h"
#include "audio/MusicModule.h"
#include "sound/MciInterpreter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <atomic>
#include <cstring>
#include <thread>

using sound::MciInterpreter;

class tst_Mci : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString wav, mp3, stereo;

    QByteArray reply(MciInterpreter &mci, const QByteArray &command, int *code = nullptr)
    {
        // The buffer is filled with 'x' first, so anything the interpreter leaves unwritten can
        // never be read back as an earlier reply.
        char buffer[128];
        std::memset(buffer, 'x', sizeof buffer);
        const int c = mci.send(command.toStdString(), buffer, sizeof buffer);
        if (code)
            *code = c;
        // Reply text is returned only when the code is 0. A failed command gives an empty array,
        // so callers can tell an empty reply from a failure only through `code`.
        return c == 0 ? QByteArray(buffer) : QByteArray();
    }
    qint64 number(MciInterpreter &mci, const QByteArray &command)
    {
        // toLongLong gives 0 for anything that is not a whole number, including the empty reply of
        // a failed command, so a failure reads the same as position 0.
        return reply(mci, command).toLongLong();
    }
    static QByteArray openCommand(const QString &path)
    {
        // The path goes in double quotes, and the sound gets the alias "song" that every later
        // command here uses. For example, the path …/tone with spaces.mp3 becomes open "…/tone
        // with spaces.mp3" alias song.
        return "open \"" + path.toLocal8Bit() + "\" alias song";
    }

private slots:
    void initTestCase()
    {
        wav = dir.filePath(QStringLiteral("tone.wav"));
        mp3 = dir.filePath(QStringLiteral("tone with spaces.mp3"));
        stereo = dir.filePath(QStringLiteral("stereo.wav"));
        // The test expects writeTone to return an empty string. A non-empty one fails here, with
        // its text shown by QCOMPARE.
        QCOMPARE(SoundGen::writeTone(wav.toStdString(), 440, 2.0), std::string());
        QCOMPARE(SoundGen::writeTone(mp3.toStdString(), 440, 2.0), std::string());
        // The stereo file has 48000 frames a second, 2 channels and 1.5 s, so its length is
        // checked as 1500 ms below.
        QCOMPARE(SoundGen::writeTone(stereo.toStdString(), 440, 1.5, 48000, 2), std::string());
    }

    void lengthAndDevice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lengthMs");
        QTest::addColumn<QByteArray>("device");
        // The expected device follows the file's extension: waveaudio for .wav and mpegvideo for
        // .mp3.
        QTest::newRow("wav") << wav << 2000 << QByteArray("waveaudio");
        QTest::newRow("mp3") << mp3 << 2000 << QByteArray("mpegvideo");
        QTest::newRow("stereo 48 kHz") << stereo << 1500 << QByteArray("waveaudio");
    }
    void lengthAndDevice()
    {
        QFETCH(QString, file);
        QFETCH(int, lengthMs);
        QFETCH(QByteArray, device);
        MciInterpreter mci(sound::silentOutputs());
        QCOMPARE(mci.send(openCommand(file).toStdString(), nullptr, 0), 0);
        // The length may be up to 30 ms away from the generated duration.
        QVERIFY(qAbs(number(mci, "status song length") - lengthMs) <= 30);
        QCOMPARE(reply(mci, "status song mode"), QByteArray("stopped"));
        QVERIFY(reply(mci, "sysinfo song installname").contains(device));
        QCOMPARE(number(mci, "status song position"), 0);
    }

    void playPauseResumeSeek()
    {
        MciInterpreter mci(sound::silentOutputs());
        QCOMPARE(mci.send(openCommand(wav).toStdString(), nullptr, 0), 0);
        QCOMPARE(mci.send("play song", nullptr, 0), 0);
        QCOMPARE(reply(mci, "status song mode"), QByteArray("playing"));
        // Playback runs in real time on the silent output, so this polls until at least 300 ms
        // have been played.
        QTRY_VERIFY(number(mci, "status song position") >= 300);

        QCOMPARE(mci.send("pause song", nullptr, 0), 0);
        QCOMPARE(reply(mci, "status song mode"), QByteArray("paused"));
        // After a 100 ms settle, the position must not move at all over the next 300 ms. This
        // shows that pausing stops the position, not just the sound.
        QTest::qWait(100);
        const qint64 held = number(mci, "status song position");
        QTest::qWait(300);
        QCOMPARE(number(mci, "status song position"), held);

        QCOMPARE(mci.send("resume song", nullptr, 0), 0);
        QCOMPARE(reply(mci, "status song mode"), QByteArray("playing"));
        // Resuming must go on from the held position, at least 150 ms past it, instead of starting
        // again.
        QTRY_VERIFY(number(mci, "status song position") >= held + 150);

        QCOMPARE(mci.send("seek song to 1000", nullptr, 0), 0);
        // A seek leaves the sound stopped at the new position, even though it was playing.
        QCOMPARE(reply(mci, "status song mode"), QByteArray("stopped"));
        QCOMPARE(number(mci, "status song position"), 1000);

        QCOMPARE(mci.send("play song from 1500", nullptr, 0), 0);
        // The position is checked as at least 1500, not equal to it, because real time may already
        // have added a few milliseconds.
        QVERIFY(number(mci, "status song position") >= 1500);
        QCOMPARE(reply(mci, "status song mode"), QByteArray("playing"));

        QCOMPARE(mci.send("close all", nullptr, 0), 0);
        int code = 0;
        reply(mci, "status song mode", &code);
        // After close all the alias is gone, so a status query fails with InvalidDeviceName
        // instead of replying.
        QCOMPARE(code, int(MciInterpreter::InvalidDeviceName));
    }

    void endOfSongThroughThePlayer()
    {
        MciInterpreter mci(sound::silentOutputs());
        // MusicModule is driven through a lambda that hands each command, reply buffer and size
        // straight to the real interpreter.
        MusicModule player(
            [&](const QByteArray &c, char *r, int n) { return mci.send(c.toStdString(), r, n); });
        player.setFileName(mp3);
        player.Play();
        QVERIFY(player.IsPlaying());
        QVERIFY(!player.EndOfSong());
        int second = 1;
        // ChangePosition takes its argument by reference and turns seconds into milliseconds. One
        // second jumps to 1000 ms of the 2 s file, so the end of the song comes well within the
        // 3000 ms timeout.
        player.ChangePosition(second);
        QTRY_VERIFY_WITH_TIMEOUT(player.EndOfSong(), 3000);
        // GetStatus returns a whole reply buffer, so only its first 7 characters are compared.
        QTRY_COMPARE(player.GetStatus().left(7), QStringLiteral("stopped"));
        QCOMPARE(player.GetPositioninMS(), player.GetDurationInMS());
        player.CloseAudio();
        // After CloseAudio the duration reads 0, as it does with nothing open.
        QCOMPARE(player.GetDurationInMS(), 0);
    }

    void controlsAreKept()
    {
        MciInterpreter mci(sound::silentOutputs());
        QCOMPARE(mci.send(openCommand(wav).toStdString(), nullptr, 0), 0);
        QCOMPARE(mci.send("setaudio song volume to 600", nullptr, 0), 0);
        // Left is set to 200 after the overall volume of 600. Right therefore keeps 600, and the
        // overall volume read back is their mean: (200 + 600) / 2 = 400.
        QCOMPARE(mci.send("setaudio song left volume to 200", nullptr, 0), 0);
        QCOMPARE(reply(mci, "status song left volume"), QByteArray("200"));
        QCOMPARE(reply(mci, "status song right volume"), QByteArray("600"));
        QCOMPARE(reply(mci, "status song volume"), QByteArray("400"));
        // Channels and all audio are switched off before playing; the position below must still
        // advance.
        QCOMPARE(mci.send("setaudio song left off", nullptr, 0), 0);
        QCOMPARE(mci.send("set song audio all off", nullptr, 0), 0);
        QCOMPARE(mci.send("set song time format ms", nullptr, 0), 0);
        // 2000 is read back unchanged. It is the double speed that the timing check below relies
        // on.
        QCOMPARE(mci.send("set song speed 2000", nullptr, 0), 0);
        QCOMPARE(reply(mci, "status song play speed"), QByteArray("2000"));

        // Double speed: the position runs twice as fast as the wall clock.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(mci.send("play song", nullptr, 0), 0);
        QTRY_VERIFY(number(mci, "status song position") >= 800);
        // At double speed, 800 ms of sound needs about 400 ms of wall time. The 700 ms bound
        // leaves room for start-up and QTRY polling.
        QVERIFY2(clock.elapsed() < 700, qPrintable(QString::number(clock.elapsed())));
    }

    void badCommandsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("error");
        // Each row is sent after a good open of "song", so rows such as the taken alias depend on
        // that earlier open.
        QTest::newRow("empty") << QByteArray("") << int(MciInterpreter::UnrecognizedCommand);
        QTest::newRow("unknown verb")
            << QByteArray("eject song") << int(MciInterpreter::UnrecognizedCommand);
        QTest::newRow("open, no path")
            << QByteArray("open") << int(MciInterpreter::MissingParameter);
        // An unquoted path counts as missing.
        QTest::newRow("open, unquoted")
            << QByteArray("open tone.wav alias other") << int(MciInterpreter::MissingParameter);
        // Dropping the alias clause leaves a quoted path with no alias, which is refused as a
        // missing parameter.
        QTest::newRow("open, no alias")
            << openCommand(wav).replace(" alias song", "") << int(MciInterpreter::MissingParameter);
        QTest::newRow("open, alias taken")
            << openCommand(wav) << int(MciInterpreter::DuplicateAlias);
        QTest::newRow("open, missing file")
            << QByteArray("open \"/no/such.wav\" alias other") << int(MciInterpreter::FileNotFound);
        // The path runs from the first quote to the last one and takes the inner quote and
        // keywords with it. No such file exists, and neither "other" nor "third" is created, as
        // checked afterwards.
        QTest::newRow("quote and keywords in the path")
            << QByteArray("open \"" + wav.toLocal8Bit() + "\" alias other wait \"x\" alias third")
            << int(MciInterpreter::FileNotFound);
        QTest::newRow("unknown alias")
            << QByteArray("play nothing") << int(MciInterpreter::InvalidDeviceName);
        QTest::newRow("status, bad item")
            << QByteArray("status song colour") << int(MciInterpreter::UnrecognizedCommand);
        QTest::newRow("seek, not a number")
            << QByteArray("seek song to abc") << int(MciInterpreter::BadInteger);
        // 999999 ms is far past the end of the 2000 ms tone.
        QTest::newRow("seek, past the end")
            << QByteArray("seek song to 999999") << int(MciInterpreter::OutOfRange);
        QTest::newRow("play from, negative")
            << QByteArray("play song from -1") << int(MciInterpreter::OutOfRange);
        // 1001 is one above the 1000 that a freshly opened sound reports as its volume.
        QTest::newRow("volume too high") << QByteArray("setaudio song volume to 1001")
                                         << int(MciInterpreter::ParameterOutOfRange);
        QTest::newRow("speed zero")
            << QByteArray("set song speed 0") << int(MciInterpreter::OutOfRange);
        // Extra words after a command that takes none make it unrecognized.
        QTest::newRow("stop with extra words")
            << QByteArray("stop song now") << int(MciInterpreter::UnrecognizedCommand);
    }
    void badCommandsChangeNothing()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, error);
        MciInterpreter mci(sound::silentOutputs());
        QCOMPARE(mci.send(openCommand(wav).toStdString(), nullptr, 0), 0);
        char buffer[16];
        std::memset(buffer, 'x', sizeof buffer);
        // A 16-byte buffer of 'x' shows whether the failed command wrote anything into the reply.
        const int code = mci.send(command.toStdString(), buffer, sizeof buffer);
        QCOMPARE(code, error);
        QVERIFY(!MciInterpreter::errorText(code).isEmpty());
        // The reply is left empty, so nothing from an earlier command is read again.
        QCOMPARE(buffer[0], '\0');
        // The open sound is as it was, and nothing else was opened.
        QCOMPARE(reply(mci, "status song mode"), QByteArray("stopped"));
        // Position 0 and volume 1000 are the state straight after open, so any change here would
        // have come from the bad command.
        QCOMPARE(number(mci, "status song position"), 0);
        QCOMPARE(number(mci, "status song volume"), 1000);
        int other = 0, third = 0;
        // The aliases named by the malformed opens must not exist afterwards.
        reply(mci, "status other mode", &other);
        reply(mci, "status third mode", &third);
        QCOMPARE(other, int(MciInterpreter::InvalidDeviceName));
        QCOMPARE(third, int(MciInterpreter::InvalidDeviceName));
    }

    void undecodableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("this is not a sound\n");
        QTest::newRow("empty") << QByteArray();
        // The length 16 is given explicitly because the bytes contain NULs, which would end a
        // plain C string early.
        QTest::newRow("truncated wav header") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    }
    void undecodableFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        QFile file(dir.filePath(QStringLiteral("bad.wav")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        MciInterpreter mci(sound::silentOutputs());
        // A file that exists but cannot be decoded gives CannotPlayFile, not FileNotFound.
        QCOMPARE(mci.send(openCommand(file.fileName()).toStdString(), nullptr, 0),
                 int(MciInterpreter::CannotPlayFile));
    }

    void replyNeverOverrunsTheBuffer()
    {
        MciInterpreter mci(sound::silentOutputs());
        QCOMPARE(mci.send(openCommand(wav).toStdString(), nullptr, 0), 0);
        // "stopped" and its NUL take 8 bytes: 7 is one short (the reply is left empty), 8 fits
        // exactly; nothing is ever written past the size given.
        char buffer[16];
        for (const int size : {4, 7}) {
            std::memset(buffer, 'x', sizeof buffer);
            QCOMPARE(mci.send("status song mode", buffer, size), int(MciInterpreter::ReplyTooLong));
            // For both too-small sizes only byte 0 becomes NUL, and the other 15 bytes keep their
            // 'x'.
            QCOMPARE(QByteArray(buffer, 16), '\0' + QByteArray(15, 'x'));
        }
        std::memset(buffer, 'x', sizeof buffer);
        QCOMPARE(mci.send("status song mode", buffer, 8), 0);
        // With size 8 the reply fills bytes 0 to 7, and byte 8 keeps its 'x'.
        QCOMPARE(QByteArray(buffer, 9), QByteArray("stopped\0x", 9));
    }

    void aSoundServerThatGoesAwayAndComesBack()
    {
        // Outputs that stand for a server: the first fails after its first block, as when the
        // server dies; while "down" only silent outputs are to be had; then it is back.
        struct Server {
            std::atomic<bool> up{true};
            // `up` is what the availability check reports. `opened` counts factory calls, so only
            // the first call gets the dying output.
            std::atomic<int> opened{0};
        };
        struct DyingOutput : sound::AudioOutput {
            explicit DyingOutput(sound::FrameSource &source)
            {
                // The thread pulls one 256-frame block, with room for two channels, and then
                // reports failure. The destructor joins it, so the thread is finished before the
                // output goes away.
                thread = std::thread([&source] {
                    float block[2 * 256];
                    source.pull(block, 256);
                    source.failed();
                });
            }
            ~DyingOutput() override { thread.join(); }
            int64_t heardFrames() const override { return 0; }
            bool audible() const override { return true; }
            std::thread thread;
        };
        auto server = std::make_shared<Server>();
        sound::AudioOutputs outputs{
            [server](int rate, sound::FrameSource &source) -> std::unique_ptr<sound::AudioOutput> {
                // opened++ == 0 holds only on the first call, and that call also marks the server
                // down, so the following opens fall back to silent outputs.
                if (server->opened++ == 0) {
                    server->up = false;
                    return std::make_unique<DyingOutput>(source);
                }
                if (!server->up)
                    return sound::openSilentOutput(rate, source);
                // Back: a real output again (a silent one that says it is heard will do here).
                struct BackOutput : sound::AudioOutput {
                    std::unique_ptr<sound::AudioOutput> inner;
                    int64_t heardFrames() const override { return inner->heardFrames(); }
                    bool audible() const override { return true; }
                };
                auto back = std::make_unique<BackOutput>();
                // BackOutput passes on the silent output's heard frames but reports itself
                // audible, so the interpreter takes the server to be back.
                back->inner = sound::openSilentOutput(rate, source);
                return back;
            },
            [server] { return server->up.load(); }};
        MciInterpreter mci(outputs);
        // Before anything is opened, audible gives no value for the alias.
        QCOMPARE(mci.audible("song"), std::nullopt);
        QCOMPARE(mci.send(openCommand(wav).toStdString(), nullptr, 0), 0);
        QCOMPARE(mci.send("play song", nullptr, 0), 0);
        // This polls until the dying output has failed and a silent output has taken its place.
        QTRY_VERIFY(reply(mci, "sysinfo song installname").contains("no sound device"));
        QCOMPARE(mci.audible("song"), std::optional<bool>(false)); // what the alarm is told
        // Real time goes on: not at the end at once.
        QVERIFY(number(mci, "status song position") < 1500);
        QCOMPARE(reply(mci, "status song mode"), QByteArray("playing"));
        const qint64 before = number(mci, "status song position");
        server->up = true;
        // This polls until the interpreter sees the server up and has opened the audible
        // BackOutput.
        QTRY_COMPARE(mci.audible("song"), std::optional<bool>(true));
        QVERIFY(reply(mci, "sysinfo song installname").contains("PulseAudio"));
        // It went on from where it was, not from the start.
        QVERIFY(number(mci, "status song position") >= before);
        // The rest of the 2 s tone then plays to its end within the 4000 ms allowed.
        QTRY_COMPARE_WITH_TIMEOUT(reply(mci, "status song mode"), QByteArray("stopped"), 4000);
    }

    // An output with a long queue, as the sound server keeps: it records what it is told and
    // has been heard only up to 400 ms behind what it was given. Pausing must throw the queue
    // away (drop the output) and stand where the sound was heard, and resuming must go on from
    // there: what was queued but not heard is played again, not skipped, and nothing from the
    // old queue plays on.
    void aPauseThrowsAwayWhatIsQueued()
    {
        // Lag is 3200 frames, which is 400 ms at 8000 frames a second.
        constexpr int Rate = 8000, Lag = Rate * 4 / 10;
        // The file's samples count its frames, so what an output is fed says where it is.
        const QString ramp = dir.filePath(QStringLiteral("ramp.wav"));
        // Three seconds of ramp: sample i is i / 24000, so each sample's value identifies its own
        // frame.
        std::vector<float> frames(size_t(Rate) * 3);
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i] = float(i) / float(frames.size());
        QCOMPARE(SoundGen::writeFrames(ramp.toStdString(), frames, Rate, 1,
                                       SF_FORMAT_WAV | SF_FORMAT_FLOAT),
                 std::string());
        struct Log {
            std::vector<float> firstSample; // per output opened
            int dropped = 0;
            sound::FrameSource *source = nullptr;
            int64_t pulled = 0;
        };
        struct QueueOutput : sound::AudioOutput {
            Log &log;
            explicit QueueOutput(Log &l) : log(l) {}
            ~QueueOutput() override
            {
                ++log.dropped;
                log.source = nullptr;
            }
            // Heard frames trail pulled frames by Lag and do not go below 0. After 8000 frames
            // have been pulled, 4800 are heard, which is 600 ms.
            int64_t heardFrames() const override { return std::max<int64_t>(0, log.pulled - Lag); }
            bool audible() const override { return true; }
        };
        Log log;
        sound::AudioOutputs outputs{
            [&log](int, sound::FrameSource &source) -> std::unique_ptr<sound::AudioOutput> {
                log.source = &source;
                // Each new output starts its count at 0, so feed records the first sample of every
                // output opened.
                log.pulled = 0;
                return std::make_unique<QueueOutput>(log);
            },
            [] { return true; }};
        // The server asks for `frames` more; the first sample of a new output is noted.
        const auto feed = [&log](int64_t count) {
            std::vector<float> block(size_t(count) * 2);
            QVERIFY(log.source);
            // The block has room for two channels. QVERIFY inside the lambda returns only from the
            // lambda, so feed simply stops when no output is open.
            const int64_t n = log.source->pull(block.data(), count);
            if (log.pulled == 0 && n > 0)
                log.firstSample.push_back(block[0]);
            log.pulled += n;
        };
        MciInterpreter mci(outputs);
        QCOMPARE(mci.send(openCommand(ramp).toStdString(), nullptr, 0), 0);
        QCOMPARE(mci.send("set song time format milliseconds", nullptr, 0), 0);
        QCOMPARE(mci.send("play song", nullptr, 0), 0);
        feed(Rate); // a second given, 600 ms of it heard
        // The position follows heard frames, 4800 / 8000 = 600 ms, not the 1000 ms that was
        // pulled.
        QCOMPARE(number(mci, "status song position"), 600);
        QCOMPARE(mci.send("pause song", nullptr, 0), 0);
        // Pausing destroyed the output; its destructor counted the drop and cleared the source
        // pointer.
        QCOMPARE(log.dropped, 1);
        QVERIFY(!log.source);
        QCOMPARE(number(mci, "status song position"), 600);
        QCOMPARE(mci.send("resume song", nullptr, 0), 0);
        feed(Rate / 10);
        QCOMPARE(log.firstSample.size(), size_t(2));
        // The new output's first sample must be frame 8000 × 6 / 10 = 4800, the heard point, not
        // frame 8000 where the old queue ended.
        QCOMPARE(log.firstSample[1], frames[size_t(Rate) * 6 / 10]);
        QCOMPARE(mci.send("close all", nullptr, 0), 0);
        // close all drops the second output as well.
        QCOMPARE(log.dropped, 2);
    }

    void bareNamesAreFoundInTheDataFolder()
    {
        // The second argument is the folder where bare names are looked up; the temporary folder
        // holds the tone.wav written in initTestCase.
        MciInterpreter mci(sound::silentOutputs(), dir.path());
        QCOMPARE(mci.send("open \"tone.wav\" alias song", nullptr, 0), 0);
        // More than 1900 ms shows that the 2 s tone from that folder was opened.
        QVERIFY(number(mci, "status song length") > 1900);
    }
};

QTEST_MAIN(tst_Mci)
#include "tst_mci.moc"
