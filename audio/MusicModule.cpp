// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicModule.h"

#include "core/MessageBox.h"
#include "core/SettingText.h"
#include "core/TimeSource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <limits>

namespace
{

// A failure inside a member: reported by that member, which then returns what it has.
struct Failure {
    // Text shown in the critical message box that reportFailure raises.
    QString description;
};

// Said in the language of the moment they are thrown, not of the program's start.
Failure overflow()
{
    return {QCoreApplication::translate("MusicModule", "Overflow")};
}
Failure typeMismatch()
{
    return {QCoreApplication::translate("MusicModule", "Type mismatch")};
}

// Runs a member's body under the failure convention: the result keeps whatever the body had
// set when it failed.
template <typename Result, typename Body> Result guarded(Result result, Body body)
{
    // Only Failure is caught; the body writes into result by reference, so a value set before a
    // throw is returned, and a body that sets nothing returns the starting value.
    try {
        body(result);
    } catch (const Failure &failure) {
        MusicModule::reportFailure(failure.description);
    }
    return result;
}

int toInt(double value)
{
    // Rounded before the range test, so the test applies to the value returned; a value that
    // compares false both ways, such as NaN, also throws.
    const double rounded = SettingText::roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw overflow();
    return int(rounded);
}

int toInt(int64_t value)
{
    // Used on differences of two ints widened to 64 bits, which cannot overflow before this check.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw overflow();
    return int(value);
}

// Leading and trailing spaces only: a tab or a line break is part of the name.
QString trimSpaces(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' '))
        ++from;
    while (to > from && s[to - 1] == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

// A reply read as the number it begins with; no number reads as 0.
double readNumber(const char *reply, int size)
{
    // qstrnlen stops at the first NUL or after size bytes, so a reply that fills the buffer
    // without a terminator is read only within it.
    return SettingText::leadingNumber(
               QString::fromLocal8Bit(reply, qsizetype(qstrnlen(reply, size))))
        .value_or(0.0);
}

// The whole buffer, NULs included, as the text of a text reply.
QString wholeBuffer(const char *reply, int size)
{
    // A 128-byte reply buffer always gives a 128-character string, whatever length the reply had.
    return QString::fromLatin1(reply, size);
}

QByteArray number(int64_t value)
{
    return QByteArray::number(qlonglong(value));
}

double secondsSinceMidnight(const TimeSource *time)
{
    const QTime now = time ? time->now().time() : QTime::currentTime();
    // The fraction is kept: 12:00:01.250 gives 43201.25.
    return now.msecsSinceStartOfDay() / 1000.0;
}

} // namespace

void MusicModule::reportFailure(const QString &description)
{
    // No parent window and a fixed title; the description is the only part that changes.
    MessageBox::show(nullptr, MessageBox::Icon::Critical, QStringLiteral(" Error"), description);
}

MusicModule::MusicModule(Send send, const TimeSource *time) : m_send(std::move(send)), m_time(time)
{
}

int MusicModule::send(const QByteArray &command, char *reply, int replySize)
{
    // Every command passes through the function given at construction; none of the members here
    // look at its return value.
    return m_send(command, reply, replySize);
}

int MusicModule::queryNumber(const QByteArray &command)
{
    // Zero-filled, so a reply shorter than the buffer ends in NULs.
    std::array<char, 128> reply{};
    send(command, reply.data(), int(reply.size()));
    return toInt(readNumber(reply.data(), int(reply.size())));
}

void MusicModule::TimeOut(double duration)
{
    guarded(0, [&](int &) {
        // The start is rounded to whole seconds while each reading keeps its fraction: a start of
        // 10.4 rounds to 10, so a one-second wait ends at 11.0, after 0.6 s.
        const double start = SettingText::roundHalfEven(secondsSinceMidnight(m_time));
        for (;;) {
            double elapsed = secondsSinceMidnight(m_time) - start;
            // After midnight the difference is near -86400; adding a day mends it: start 86399,
            // now 0.5 gives 1.5.
            if (elapsed < -43200.0)
                elapsed += 86400.0; // the seconds-since-midnight clock started again at 0
            if (elapsed >= duration)
                return;
            // Events are handled during the wait, so timers and queued slots run before TimeOut
            // returns.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(2); // keep the wait from eating a whole core
        }
    });
}

// Closes what was open and opens FileName, quoted, as the device "song".
void MusicModule::openSong()
{
    send("close song");
    // The quoted form is stored back into m_fileName, which GetMP3Bitrate later unquotes.
    m_fileName = QLatin1Char('"') + trimSpaces(m_fileName) + QLatin1Char('"');
    send("open " + m_fileName.toLocal8Bit() + " alias song");
}

void MusicModule::Play()
{
    guarded(0, [&](int &) {
        openSong();
        send("play song");
    });
}

void MusicModule::PlayAtVolume(int volume)
{
    guarded(0, [&](int &) {
        openSong();
        send("setaudio song volume to " + number(volume));
        send("play song");
    });
}

QVariant MusicModule::CloseAudio()
{
    // The QVariant result is always null; only the command matters.
    return guarded(QVariant(), [&](QVariant &) { send("close all"); });
}

void MusicModule::StopPlay()
{
    guarded(0, [&](int &) { send("stop song"); });
}

void MusicModule::Pause()
{
    guarded(0, [&](int &) { send("pause song"); });
}

void MusicModule::ResumePlay()
{
    guarded(0, [&](int &) { send("resume song"); });
}

QString MusicModule::GetStatus()
{
    return guarded(QString(), [&](QString &result) {
        std::array<char, 128> reply{};
        send("status song mode", reply.data(), int(reply.size()));
        result = wholeBuffer(reply.data(), int(reply.size()));
    });
}

bool MusicModule::IsPlaying()
{
    return guarded(false, [&](bool &result) {
        std::array<char, 128> reply{};
        send("status song mode", reply.data(), int(reply.size()));
        // Only the first seven bytes are compared, so a reply that begins with playing matches and
        // any shorter reply does not.
        result = QByteArray(reply.data(), 7) == "playing";
    });
}

int MusicModule::GetPositioninMS()
{
    return guarded(0, [&](int &result) {
        // The time format is set first so the position arrives in milliseconds, written into the
        // PositionReply buffer rather than a local one.
        send("set song time format milliseconds");
        send("status song position", PositionReply.data(), int(PositionReply.size()));
        result = toInt(readNumber(PositionReply.data(), int(PositionReply.size())));
    });
}

int MusicModule::GetPositioninSec()
{
    // Integer division truncates: 2999 ms gives 2 s.
    return guarded(0, [&](int &result) { result = GetPositioninMS() / 1000; });
}

int MusicModule::GetDurationInMS()
{
    return guarded(0, [&](int &result) { result = queryNumber("status song length"); });
}

int MusicModule::GetDurationInSec()
{
    return guarded(0, [&](int &result) { result = GetDurationInMS() / 1000; });
}

bool MusicModule::EndOfSong()
{
    return guarded(false, [&](bool &result) {
        // Compared in whole seconds: a position of 179400 ms and a length of 179900 ms both give
        // 179 and count as the end; a zero position or length never does.
        const int p = GetPositioninSec();
        const int d = GetDurationInSec();
        result = p != 0 && d != 0 && p == d;
    });
}

int MusicModule::GetTimeRemaininginMS()
{
    return guarded(0, [&](int &result) {
        const int64_t duration = GetDurationInMS();
        // Both values are widened before subtracting, so only the difference is range-checked by
        // toInt.
        result = toInt(duration - GetPositioninMS());
    });
}

int MusicModule::GetTimeRemaininginSec()
{
    return guarded(0, [&](int &result) {
        const int64_t duration = GetDurationInSec();
        result = toInt(duration - GetPositioninSec());
    });
}

QString MusicModule::GetFormatTimeRemaining()
{
    return guarded(QString(),
                   [&](QString &result) { result = FormatTimeMS(GetTimeRemaininginMS()); });
}

QString MusicModule::GetFormatDuration()
{
    return guarded(QString(), [&](QString &result) {
        std::array<char, 128> reply{};
        send("set song time format ms", reply.data(), int(reply.size()));
        send("status song length", reply.data(), int(reply.size()));
        result = FormatTimeMS(toInt(readNumber(reply.data(), int(reply.size()))));
    });
}

QString MusicModule::FormatTimeMS(int ms)
{
    const int64_t t = int64_t(SettingText::roundHalfEven(ms / 1000.0));
    // Hours and minutes by division, seconds by remainder: 3725000 ms gives t 3725, h 1, r 125, m
    // 2, s 5.
    const int64_t h = int64_t(std::floor(double(t) / 3600.0));
    const int64_t r = t % 3600;
    const int64_t m = int64_t(std::floor(double(r) / 60.0));
    const int64_t s = r % 60;
    QString text;
    if (h >= 1)
        text = QString::number(h) + QLatin1Char(':');
    // Minutes are never padded, even after hours, so that example reads 1:2:05.
    text += m < 1 ? QStringLiteral("0") : QString::number(m);
    text += QLatin1Char(':');
    // Seconds always take two digits: 0 gives 00, 7 gives 07, 42 gives 42.
    text += s >= 10 ? QString::number(s)
            : s < 1 ? QStringLiteral("00")
                    : QLatin1Char('0') + QString::number(s);
    return text;
}

QString MusicModule::GetFormatPosition()
{
    return guarded(QString(), [&](QString &result) {
        const int p = GetPositioninSec();
        const auto twoDigits = [](int v) {
            return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        };
        // There is no hours part, so 3725 s reads 62:05.
        if (p < 60) {
            result = QStringLiteral("0:") + twoDigits(p);
        } else {
            const int m = p / 60;
            result = QString::number(m) + QLatin1Char(':') + twoDigits(p - 60 * m);
        }
    });
}

void MusicModule::ChangePosition(int &TheSecond)
{
    guarded(0, [&](int &) {
        // The caller's variable is turned into milliseconds in place: asking for 90 leaves it at
        // 90000; an out-of-range product throws before any command is sent.
        TheSecond = toInt(int64_t(TheSecond) * 1000);
        if (IsPlaying())
            send("play song from " + number(TheSecond));
        // IsPlaying is asked again after the play command, so a song not playing at that point is
        // sought to the same position.
        if (!IsPlaying())
            send("seek song to " + number(TheSecond));
    });
}

int MusicModule::SetVolume(int Value)
{
    // Always returns 0; a failure is reported, not returned.
    return guarded(0, [&](int &) { send("setaudio song volume to " + number(Value)); });
}

int MusicModule::SetLeftVolume(int Value)
{
    return guarded(0, [&](int &) { send("setaudio song left volume to " + number(Value)); });
}

int MusicModule::SetRightVolume(int Value)
{
    return guarded(0, [&](int &) { send("setaudio song right volume to " + number(Value)); });
}

int MusicModule::GetVolume()
{
    return guarded(0, [&](int &result) { result = queryNumber("status song volume"); });
}

int MusicModule::GetLeftVolume()
{
    return guarded(0, [&](int &result) { result = queryNumber("status song left volume"); });
}

int MusicModule::GetRightVolume()
{
    return guarded(0, [&](int &result) { result = queryNumber("status song right volume"); });
}

bool MusicModule::SetLeftChannelOff(bool Off)
{
    return guarded(false, [&](bool &result) {
        send(Off ? "setaudio song left off" : "setaudio song left on");
        // Returns what was asked: true when the channel was turned off.
        result = Off;
    });
}

// Callers get false whatever they asked, as they always have.
bool MusicModule::SetRightChannelOff(bool Off)
{
    return guarded(
        false, [&](bool &) { send(Off ? "setaudio song right off" : "setaudio song right on"); });
}

QVariant MusicModule::SetAudioOff()
{
    return guarded(QVariant(), [&](QVariant &) { send("set song audio all off"); });
}

QVariant MusicModule::SetAudioOn()
{
    return guarded(QVariant(), [&](QVariant &) { send("set song audio all on"); });
}

QVariant MusicModule::SetSpeed(int speed)
{
    return guarded(QVariant(), [&](QVariant &) { send("set song speed " + number(speed)); });
}

int MusicModule::GetSpeed()
{
    return guarded(0, [&](int &result) {
        std::array<char, 30> reply{};
        send("status song play speed", reply.data(), int(reply.size()));
        // A reply that SettingText::toNumber does not accept throws typeMismatch, which is
        // reported, and GetSpeed returns 0.
        const auto value = SettingText::toNumber(
            QString::fromLocal8Bit(reply.data(), qsizetype(qstrnlen(reply.data(), reply.size()))));
        if (!value)
            throw typeMismatch();
        result = toInt(*value);
    });
}

// The average over the whole file. Reports nothing: a step that fails is skipped.
int MusicModule::GetMP3Bitrate()
{
    int64_t n = 0;
    QString s = m_fileName;
    // Drops the first and last characters, the quotes openSong added: "a.mp3" gives a.mp3.
    if (s.size() >= 2)
        s = s.mid(1, s.size() - 2);
    const QFileInfo info(s);
    // A missing path or a directory leaves the size at 0, and so the bitrate.
    if (info.isFile())
        n = info.size();
    // Bytes to bits: a 4000000-byte file lasting 200 s gives 160000 bits per second.
    n *= 8;
    int result = 0;
    try {
        // GetDurationInSec reports its own failures and gives 0, which leaves result at 0; the
        // catch is for toInt's overflow.
        const int duration = GetDurationInSec();
        if (duration != 0)
            result = toInt(n / duration);
    } catch (const Failure &) {
    }
    return result;
}

int MusicModule::GetFormatMP3Bitrate()
{
    // Bits to kilobits by truncation: 160000 gives 160.
    return guarded(0, [&](int &result) { result = GetMP3Bitrate() / 1000; });
}

QString MusicModule::DeviceName()
{
    return guarded(QString(), [&](QString &result) {
        std::array<char, 128> reply{};
        send("sysinfo song installname", reply.data(), int(reply.size()));
        // Same whole-buffer reading as GetStatus.
        result = wholeBuffer(reply.data(), int(reply.size()));
    });
}
