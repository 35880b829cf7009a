// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/MusicModule.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <cstring>

// A stand-in for the media-control interface: keeps one sound's state as a device would and
// records every command. Only the files in `playable` open.
class FakeMci
{
public:
    // Plays the device side of a media-control command channel for tests. sender() gives the
    // program a function that routes each command into handle(), which logs it in commands and
    // updates one sound's open flag, mode, file and position. An open succeeds only for a file in
    // playable while nothing is open, and status queries reply through answer(). clear() empties
    // the log, and reachEnd() moves the sound to its end as if playback had finished.
    QSet<QString> playable{QStringLiteral("Alarm.wav")};
    QStringList commands;
    bool open = false;
    QByteArray mode; // "playing", "paused", "stopped"
    QString openedFile;
    int lengthMs = 10000;
    QHash<QString, int> lengthOf; // files whose length is not lengthMs
    int positionMs = 0;

    MusicModule::Send sender()
    {
        // The lambda keeps this, so the FakeMci must outlive every sender it hands out.
        return [this](const QByteArray &command, char *reply, int size) {
            return handle(command, reply, size);
        };
    }
    void clear() { commands.clear(); }
    void reachEnd()
    {
        positionMs = openLength();
        mode = "stopped";
    }

private:
    // Files not in lengthOf fall back to lengthMs, so by default each opened sound is 10000 ms
    // long.
    int openLength() const { return lengthOf.value(openedFile, lengthMs); }
    int answer(const QByteArray &text, char *reply, int size)
    {
        // Copies text and its terminator only when reply has room for both; otherwise reply is
        // left untouched but 0 is still returned.
        if (reply && size > text.size())
            std::memcpy(reply, text.constData(), size_t(text.size()) + 1);
        return 0;
    }
    int handle(const QByteArray &command, char *reply, int size)
    {
        commands << QString::fromLocal8Bit(command);
        if (command == "close all" || command == "close song") {
            open = false;
            mode.clear();
            return 0;
        }
        if (command.startsWith("open \"") && command.endsWith("\" alias song")) {
            // Offset 6 skips the opening `open "`, and 18 is those 6 plus the 12 characters of the
            // closing `" alias song`.
            const QString file = QString::fromLocal8Bit(command.mid(6, command.size() - 18));
            if (open || !playable.contains(file))
                return 275;
            open = true;
            openedFile = file;
            mode = "stopped";
            positionMs = 0;
            return 0;
        }
        if (!open)
            return 263;
        // Resume works only from paused and pause only from playing; any other command returns 0
        // with no change.
        const bool resumes = command == "resume song" && mode == "paused";
        if (command == "play song" || resumes)
            mode = "playing";
        else if (command == "pause song" && mode == "playing")
            mode = "paused";
        else if (command == "status song mode")
            return answer(mode, reply, size);
        else if (command == "status song position")
            return answer(QByteArray::number(positionMs), reply, size);
        else if (command == "status song length")
            return answer(QByteArray::number(openLength()), reply, size);
        return 0;
    }
};
