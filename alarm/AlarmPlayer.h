// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class MusicModule;

// What ringing needs of a player, and no more: one sound open at a time, played from its first
// sample at a volume, turned up or down, paused and resumed, stopped, and asked whether it came
// to its end.
class AlarmPlayer
{
public:
    virtual ~AlarmPlayer() = default;
    // Closes what is open, opens `path` and plays it at `volume` (0 to 1000); whether it plays,
    // and for how long it lasts (ms).
    struct Opened {
        bool playing = false;
        int lengthMs = 0;
    };
    virtual Opened open(const QString &path, int volume) = 0;
    virtual void setVolume(int volume) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual bool finished() = 0;

    static constexpr int FullVolume = 1000;
};

// The alarm played by the program's player (created when first played).
class MusicAlarmPlayer final : public AlarmPlayer
{
public:
    explicit MusicAlarmPlayer(std::function<MusicModule &()> player) : m_player(std::move(player))
    {
    }
    Opened open(const QString &path, int volume) override;
    void setVolume(int volume) override;
    void pause() override;
    void resume() override;
    void stop() override;
    bool finished() override;

private:
    std::function<MusicModule &()> m_player;
};
