// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class ListControl;
class QListWidget;
class QWidget;
class TimeSource;

// The player. Each member turns a request into media-control command strings for the device
// aliased "song" and reads the replies; whether a sound is open, playing or paused is always
// asked of the device, never remembered here.
class MusicModule
{
public:
    // Sends one command; a reply, if asked for, is written into the buffer of the given size.
    // Returns the device's error code, which the player deliberately does not act on.
    using Send = std::function<int(const QByteArray &command, char *reply, int replySize)>;

    explicit MusicModule(Send send, const TimeSource *time = nullptr);

    // The sound to play. Play() replaces it with the trimmed path in double quotes.
    const QString &FileName() const { return m_fileName; }
    void setFileName(const QString &path) { m_fileName = path; }

    void TimeOut(double duration);
    void Play();
    // Plays FileName as Play() does, at `volume` (0 to 1000) from its first sample.
    void PlayAtVolume(int volume);
    QVariant CloseAudio();
    void StopPlay();
    void Pause();
    void ResumePlay();
    QString GetStatus();
    bool IsPlaying();
    int GetPositioninMS();
    int GetPositioninSec();
    int GetDurationInMS();
    int GetDurationInSec();
    bool EndOfSong();

    int GetTimeRemaininginMS();
    int GetTimeRemaininginSec();
    QString GetFormatTimeRemaining();
    QString GetFormatDuration();
    QString GetFormatPosition();
    void ChangePosition(int &TheSecond);
    int SetVolume(int Value);
    int SetLeftVolume(int Value);
    int SetRightVolume(int Value);
    int GetVolume();
    int GetLeftVolume();
    int GetRightVolume();
    bool SetLeftChannelOff(bool Off);
    bool SetRightChannelOff(bool Off);
    QVariant SetAudioOff();
    QVariant SetAudioOn();
    QVariant SetSpeed(int speed);
    int GetSpeed();
    int GetMP3Bitrate();
    int GetFormatMP3Bitrate();
    QString DeviceName();

    // Playlists, file names, file types, moving a window.
    void OpenPlaylist(const QString &TheList, ListControl &Listbox);
    void SavePlaylist(const QString &TheList, ListControl &Listbox);
    void ListNoChar(QListWidget &List1, ListControl &List2);
    void ListSingleNoChar(const QVariant &List1, const QVariant &List2);
    QString GetLongFilename(const QString &sShortName);
    void MyAppDefault(const QString &sAppName, const QString &sEXE, const QString &sExt);
    void FormMove(QWidget *Frm);

    // Where MyAppDefault writes a key's default value under HKEY_CLASSES_ROOT; the program
    // hands in its settings hive.
    using ClassesRootWriter = std::function<void(const QString &key, const QString &value)>;
    void setClassesRootWriter(ClassesRootWriter writer) { m_classesRoot = std::move(writer); }

    // [h:]m:ss, seconds rounded half to even.
    static QString FormatTimeMS(int ms);

    // The one box every member's failure is shown in: titled " Error", OK only.
    static void reportFailure(const QString &description);

    // The part after the last '/'; the part before the last `ch` (empty when there is none).
    static QString GetFileNamePart(const QString &path);
    static QString LeftOfLastChar(const QString &text, const QString &ch);

private:
    int send(const QByteArray &command, char *reply = nullptr, int replySize = 0);
    void openSong();
    int queryNumber(const QByteArray &command);

    Send m_send;
    QString m_fileName;
    const TimeSource *m_time;
    std::array<char, 128> PositionReply{};
    ClassesRootWriter m_classesRoot;
};
