// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmPlayer.h"

#include "audio/MusicModule.h"

// Whatever played before is closed first, so each open starts on the new file. The length is asked
// for only when playback began; otherwise lengthMs keeps its default.
AlarmPlayer::Opened MusicAlarmPlayer::open(const QString &path, int volume)
{
    MusicModule &player = m_player();
    player.CloseAudio();
    player.setFileName(path);
    if (volume < FullVolume) // from the first sample at that volume
        player.PlayAtVolume(volume);
    else
        player.Play();
    Opened opened;
    opened.playing = player.IsPlaying();
    if (opened.playing)
        opened.lengthMs = player.GetDurationInMS();
    return opened;
}

void MusicAlarmPlayer::setVolume(int volume)
{
    m_player().SetVolume(volume);
}

void MusicAlarmPlayer::pause()
{
    m_player().Pause();
}

void MusicAlarmPlayer::resume()
{
    m_player().ResumePlay();
}

void MusicAlarmPlayer::stop()
{
    m_player().CloseAudio();
}

// Reports the music module's end-of-song state for the file opened last.
bool MusicAlarmPlayer::finished()
{
    return m_player().EndOfSong();
}
