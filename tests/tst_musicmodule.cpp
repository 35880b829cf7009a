// SPDX-License-Identifier: GPL-3.0-or-later
// MusicModule against a recording stand-in of the media-control interface: which commands it
// sends, with which reply buffers, and what it makes of the replies.
#include "audio/MusicModule.h"
#include "core/MessageBox.h"
#include "core/TimeSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <map>

namespace
{

struct Sent {
    QByteArray command;
    // The reply buffer size passed with the command; it is 0 when no reply is asked for, as with
    // open or play.
    int replySize;
    bool operator==(const Sent &o) const
    {
        return command == o.command && replySize == o.replySize;
    }
};

// Answers status queries from a table, records every command.
class FakeDevice
{
public:
    std::map<QByteArray, QByteArray> replies;
    QList<Sent> sent;

    MusicModule::Send sender()
    {
        // The callback captures `this`, so it sees replies changed after it is made, as
        // formattedTexts does partway through.
        return [this](const QByteArray &command, char *reply, int size) {
            sent.append({command, size});
            const auto it = replies.find(command);
            // An unknown command, or a call with no buffer, is still recorded and gets 263 with
            // nothing written.
            if (it == replies.end() || !reply)
                return 263;
            // The copy takes size + 1 bytes, so the NUL that constData keeps after the bytes goes
            // with it.
            std::memcpy(reply, it->second.constData(), size_t(it->second.size()) + 1);
            return 0;
        };
    }
    QList<QByteArray> commands() const
    {
        QList<QByteArray> out;
        for (const Sent &s : sent)
            out.append(s.command);
        return out;
    }
    // A device that has a sound of `lengthMs` open, at `positionMs`, in `mode`.
    void openSound(int lengthMs, int positionMs, const QByteArray &mode = "playing")
    {
        // Only status replies are filled in; set, seek and play commands are not in the table and
        // get 263.
        replies["status song length"] = QByteArray::number(lengthMs);
        replies["status song position"] = QByteArray::number(positionMs);
        replies["status song mode"] = mode;
    }
};

// A clock that moves on by a fixed step each time it is read.
class SteppingTime : public TimeSource
{
public:
    // Each read of now moves time on by stepMs, so a loop waiting on this clock ends after a
    // predictable number of reads without any real waiting.
    SteppingTime(const QDateTime &start, int stepMs) : m_now(start), m_step(stepMs) {}
    QDateTime now() const override
    {
        m_now = m_now.addMSecs(m_step);
        ++reads;
        return m_now;
    }
    // These fields are mutable because now() is const but has to advance the clock.
    mutable QDateTime m_now;
    mutable int reads = 0;
    int m_step;
};

} // namespace

class tst_MusicModule : public QObject
{
    Q_OBJECT
    FakeDevice device;
    QStringList messages;

private slots:
    void init()
    {
        // Each test gets a fresh device, and MessageBox calls are collected into `messages`. This
        // lets a test check which errors MusicModule showed; cleanup removes the handler again.
        device = FakeDevice();
        messages.clear();
        MessageBox::setHandler([this](const MessageBox::Request &r) {
            // Every message expected in these tests has the title " Error", leading space
            // included.
            QCOMPARE(r.title, QStringLiteral(" Error"));
            messages.append(r.text);
        });
    }
    void cleanup() { MessageBox::setHandler({}); }

    void nothingOpenReadsAsZero()
    {
        MusicModule player(device.sender());
        QCOMPARE(player.GetPositioninMS(), 0);
        QCOMPARE(player.GetPositioninSec(), 0);
        QCOMPARE(player.GetDurationInMS(), 0);
        QCOMPARE(player.GetDurationInSec(), 0);
        QCOMPARE(player.EndOfSong(), false);
        QCOMPARE(player.IsPlaying(), false);
        QCOMPARE(player.GetTimeRemaininginMS(), 0);
        QCOMPARE(player.GetTimeRemaininginSec(), 0);
        QCOMPARE(player.GetFormatTimeRemaining(), QStringLiteral("0:00"));
        QCOMPARE(player.GetFormatDuration(), QStringLiteral("0:00"));
        QCOMPARE(player.GetFormatPosition(), QStringLiteral("0:00"));
        QCOMPARE(player.GetVolume(), 0);
        QCOMPARE(player.GetMP3Bitrate(), 0);
        QCOMPARE(player.GetFormatMP3Bitrate(), 0);
        player.Pause();
        player.ResumePlay();
        player.StopPlay();
        // With nothing open, CloseAudio returns an invalid value.
        QVERIFY(!player.CloseAudio().isValid());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));

        // The speed reply is converted strictly: nothing is not a number.
        QCOMPARE(player.GetSpeed(), 0);
        QCOMPARE(messages, QStringList{QStringLiteral("Type mismatch")});
        // GetSpeed asks with a 30-byte buffer, unlike the 128 bytes used by the other status
        // queries.
        QCOMPARE(device.sent.last(), (Sent{"status song play speed", 30}));
    }

    void playQuotesTheTrimmedPath()
    {
        MusicModule player(device.sender());
        player.setFileName(QStringLiteral("  /home/me/My Sounds/wake up.wav "));
        player.Play();
        // Play first closes any previous sound, then opens the trimmed path in quotes and plays
        // it.
        QCOMPARE(
            device.commands(),
            (QList<QByteArray>{"close song", "open \"/home/me/My Sounds/wake up.wav\" alias song",
                               "play song"}));
        // Play stores the quoted form back as the file name.
        QCOMPARE(player.FileName(), QStringLiteral("\"/home/me/My Sounds/wake up.wav\""));
        for (const Sent &s : device.sent)
            QCOMPARE(s.replySize, 0);

        // Without a fresh FileName the quoted name is quoted again.
        device.sent.clear();
        player.Play();
        QCOMPARE(device.sent.at(1).command,
                 QByteArray("open \"\"/home/me/My Sounds/wake up.wav\"\" alias song"));

        // Only spaces are trimmed: a tab or a line break belongs to the name.
        device.sent.clear();
        player.setFileName(QStringLiteral(" \tbell.wav\n "));
        player.Play();
        QCOMPARE(device.sent.at(1).command, QByteArray("open \"\tbell.wav\n\" alias song"));
    }

    void endOfSong_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("durationSec");
        QTest::addColumn<bool>("ended");
        // Duration in whole seconds truncates: 245678 ms gives 245. EndOfSong is already true once
        // the position reaches 245 × 1000 = 245000, with 678 ms of sound still to go.
        QTest::newRow("245,678 ms, just before 245 s") << 245678 << 244999 << 245 << false;
        QTest::newRow("245,678 ms, at 245,000") << 245678 << 245000 << 245 << true;
        QTest::newRow("245,678 ms, at the end") << 245678 << 245678 << 245 << true;
        // An 800 ms sound has a duration of 0 s, and EndOfSong stays false even at its end.
        QTest::newRow("800 ms sound, ended") << 800 << 800 << 0 << false;
        QTest::newRow("at the start") << 5000 << 0 << 5 << false;
    }
    void endOfSong()
    {
        QFETCH(int, length);
        QFETCH(int, position);
        QFETCH(int, durationSec);
        QFETCH(bool, ended);
        device.openSound(length, position);
        MusicModule player(device.sender());
        QCOMPARE(player.GetDurationInSec(), durationSec);
        device.sent.clear();
        QCOMPARE(player.EndOfSong(), ended);
        // EndOfSong sets the time format first, then reads position before length, each with a
        // 128-byte buffer.
        QCOMPARE(device.sent, (QList<Sent>{{"set song time format milliseconds", 0},
                                           {"status song position", 128},
                                           {"status song length", 128}}));
    }

    void formatTimeMS_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        // Hours are followed by unpadded minutes, so 3600000 gives 1:0:00. Seconds round half to
        // even: 1500 and 2500 both give 0:02. 59600 rounds to 60 s and shows 1:00, and negative
        // values show 0:00.
        const QList<std::pair<int, const char *>> rows = {
            {0, "0:00"},         {5000, "0:05"},      {65000, "1:05"}, {600000, "10:00"},
            {3600000, "1:0:00"}, {3725000, "1:2:05"}, {59600, "1:00"}, {1500, "0:02"},
            {2500, "0:02"},      {999, "0:01"},       {-5000, "0:00"}};
        for (const auto &[ms, text] : rows)
            QTest::addRow("%d ms", ms) << ms << QString::fromLatin1(text);
    }
    void formatTimeMS()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(MusicModule::FormatTimeMS(ms), text);
    }

    void formattedTexts()
    {
        device.openSound(3725000, 0);
        MusicModule player(device.sender());
        QCOMPARE(player.GetFormatDuration(), QStringLiteral("1:2:05"));
        // Reading the duration starts by setting the time format, with a 128-byte buffer.
        QCOMPARE(device.sent.at(0), (Sent{"set song time format ms", 128}));
        QCOMPARE(player.GetFormatTimeRemaining(), QStringLiteral("1:2:05"));
        QCOMPARE(player.GetFormatPosition(), QStringLiteral("0:00"));

        device.openSound(3725000, 3725000);
        // GetFormatPosition has no hours field, so 3725000 ms shows as 62:05, where FormatTimeMS
        // gives 1:2:05.
        QCOMPARE(player.GetFormatPosition(), QStringLiteral("62:05"));
        device.openSound(3725000, 59600);
        // 59600 ms shows 0:59 here, so the position truncates to whole seconds; the seconds
        // remaining follow the same truncation, 3725 − 59.
        QCOMPARE(player.GetFormatPosition(), QStringLiteral("0:59"));
        QCOMPARE(player.GetTimeRemaininginMS(), 3725000 - 59600);
        QCOMPARE(player.GetTimeRemaininginSec(), 3725 - 59);
    }

    void changePosition_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("playing") << QByteArray("playing") << QByteArray("play song from ");
        QTest::newRow("paused") << QByteArray("paused") << QByteArray("seek song to ");
        QTest::newRow("stopped") << QByteArray("stopped") << QByteArray("seek song to ");
    }
    void changePosition()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, command);
        // A length of 100000000 ms keeps both target positions below the end.
        device.openSound(100000000, 0, mode);
        MusicModule player(device.sender());
        int second = 90;
        // ChangePosition multiplies its argument by 1000 in place: 90 becomes 90000, and a second
        // call makes that 90000000. A playing sound gets "play from", a paused or stopped one gets
        // "seek to".
        player.ChangePosition(second);
        QCOMPARE(second, 90000);
        QVERIFY(device.commands().contains(command + "90000"));
        device.sent.clear();
        player.ChangePosition(second);
        QCOMPARE(second, 90000000);
        QVERIFY(device.commands().contains(command + "90000000"));
        QVERIFY(messages.isEmpty());
    }

    void changePositionOverflowSendsNothing()
    {
        device.openSound(1000, 0);
        MusicModule player(device.sender());
        // 3000000 × 1000 is beyond the int range. Nothing is sent, the argument keeps its value,
        // and an Overflow message is shown.
        int second = 3000000;
        player.ChangePosition(second);
        QCOMPARE(second, 3000000);
        QVERIFY(device.sent.isEmpty());
        QCOMPARE(messages, QStringList{QStringLiteral("Overflow")});
    }

    void switchesSendOneCommand()
    {
        MusicModule player(device.sender());
        // The left switch returns its argument, while the right switch returns false both times.
        // The volume setters return 0 and pass -3 on unchanged.
        QCOMPARE(player.SetLeftChannelOff(true), true);
        QCOMPARE(player.SetLeftChannelOff(false), false);
        QCOMPARE(player.SetRightChannelOff(true), false);
        QCOMPARE(player.SetRightChannelOff(false), false);
        QCOMPARE(player.SetVolume(500), 0);
        QCOMPARE(player.SetLeftVolume(-3), 0);
        QCOMPARE(player.SetRightVolume(1000), 0);
        player.SetAudioOff();
        player.SetAudioOn();
        player.SetSpeed(1500);
        QCOMPARE(device.commands(),
                 (QList<QByteArray>{
                     "setaudio song left off", "setaudio song left on", "setaudio song right off",
                     "setaudio song right on", "setaudio song volume to 500",
                     "setaudio song left volume to -3", "setaudio song right volume to 1000",
                     "set song audio all off", "set song audio all on", "set song speed 1500"}));
    }

    void bitRateFromFileSize()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("song.mp3")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(4000000));
        file.close();
        device.openSound(250000, 0);
        MusicModule player(device.sender());
        player.setFileName(QLatin1Char('"') + file.fileName() + QLatin1Char('"'));
        // 4000000 bytes over 250 s is 16000 bytes a second, times 8 gives 128000 bits; the
        // formatted value is that divided by 1000.
        QCOMPARE(player.GetMP3Bitrate(), 128000);
        QCOMPARE(player.GetFormatMP3Bitrate(), 128);
        // Unquoted (Play has not run): the first and last characters go, the file is not found.
        player.setFileName(file.fileName());
        QCOMPARE(player.GetMP3Bitrate(), 0);
        QVERIFY(messages.isEmpty());
    }

    void textRepliesAreWholeBuffers()
    {
        device.replies["status song mode"] = "paused";
        device.replies["sysinfo song installname"] = "Rousewick waveaudio";
        MusicModule player(device.sender());
        const QString status = player.GetStatus();
        // The reply comes back as the whole 128-character buffer: the NUL after "paused" sits at
        // index 6, and the filler after it is kept.
        QCOMPARE(status.size(), 128);
        QVERIFY(status.startsWith(QStringLiteral("paused")));
        QCOMPARE(status.at(6), QChar(0));
        // Paused does not count as playing.
        QVERIFY(!player.IsPlaying());
        const QString name = player.DeviceName();
        QCOMPARE(name.size(), 128);
        QVERIFY(name.startsWith(QStringLiteral("Rousewick waveaudio")));
        QCOMPARE(device.sent.last(), (Sent{"sysinfo song installname", 128}));
    }

    void numbersAreReadFromTheStart_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("1234") << 1234;
        QTest::newRow("blanks first") << QByteArray(" \t\n42") << 42;
        // 2.5 reads as 2, rounding half to even.
        QTest::newRow("fraction rounds to even") << QByteArray("2.5") << 2;
        QTest::newRow("text after") << QByteArray("77 ms") << 77;
        QTest::newRow("no number") << QByteArray("abc") << 0;
        // Leading blanks are skipped and reading stops at the first character that is not part of
        // a number; no number at all gives 0 without a message.
        QTest::newRow("empty") << QByteArray("") << 0;
    }
    void numbersAreReadFromTheStart()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, value);
        device.replies["status song volume"] = reply;
        MusicModule player(device.sender());
        QCOMPARE(player.GetVolume(), value);
        QVERIFY(messages.isEmpty());
    }

    void speedIsConvertedStrictly()
    {
        MusicModule player(device.sender());
        // Spaces around the number are accepted. A word is a type mismatch, which gives 0 and a
        // message.
        device.replies["status song play speed"] = " 1500 ";
        QCOMPARE(player.GetSpeed(), 1500);
        device.replies["status song play speed"] = "fast";
        QCOMPARE(player.GetSpeed(), 0);
        QCOMPARE(messages, QStringList{QStringLiteral("Type mismatch")});
    }

    void timeOut_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("expectedMs");
        // 100.7 s rounds to 101, so the wait ends as the clock passes 103 s.
        QTest::newRow("100.7 s + 2") << QTime(0, 1, 40, 700) << 2.0 << 2300;
        // 23:59:59.2 is 86399.2 s and rounds to 86399, so the wait ends at 86401 s, 1800 ms later
        // on the next day.
        QTest::newRow("across midnight") << QTime(23, 59, 59, 200) << 2.0 << 1800;
    }
    void timeOut()
    {
        QFETCH(QTime, start);
        QFETCH(double, duration);
        QFETCH(int, expectedMs);
        const QDateTime begin(QDate(2026, 12, 13), start);
        // Each clock read adds 10 ms, so the measured wait can overshoot by a step or two; the 20
        // ms tolerance allows for that.
        SteppingTime time(begin, 10);
        MusicModule player(device.sender(), &time);
        player.TimeOut(duration);
        const qint64 waited = begin.msecsTo(time.m_now);
        QVERIFY2(qAbs(waited - expectedMs) <= 20, qPrintable(QString::number(waited)));
    }
};

QTEST_MAIN(tst_MusicModule)
#include "tst_musicmodule.moc"
