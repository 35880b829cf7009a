// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudioSink.h"
#include "sound/SoundDevice.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace sound
{

// The media-control command strings the player speaks, carried out on real sound devices.
// Devices are kept by alias. A failed command returns a non-zero code, changes nothing and
// leaves an empty reply.
class MciInterpreter
{
public:
    enum Error : int {
        NoError = 0,
        UnrecognizedCommand = 261,
        InvalidDeviceName = 263,
        ParameterOutOfRange = 266,
        MissingParameter = 273,
        FileNotFound = 275,
        UnsupportedFunction = 274,
        OutOfRange = 282,
        CannotPlayFile = 296,
        DuplicateAlias = 289,
        ReplyTooLong = 307,
        BadInteger = 278,
    };

    explicit MciInterpreter(AudioOutputs outputs = defaultOutputs(),
                            QString dataFolder = QString());
    ~MciInterpreter();

    // Carries out one command. A reply, when the command has one, is written into `reply` as
    // NUL-terminated text of at most `replySize` bytes, NUL included.
    int send(std::string_view command, char *reply, int replySize);

    static QString errorText(int code);

    // Where bare file names are looked for after the current folder.
    QString dataFolder() const { return m_dataFolder; }

    // Whether the device open under `alias` plays to a sound server (not to the silent stand-in);
    // nothing when no such device is open.
    std::optional<bool> audible(std::string_view alias);

private:
    struct Device {
        std::unique_ptr<SoundDevice> sound;
        QString type;
    };
    struct Request;
    int open(std::string_view rest);
    int close(Request &r);
    int play(Request &r);
    int jump(Request &r);
    int transport(Request &r);
    int status(Request &r);
    int sysinfo(Request &r);
    int set(Request &r);
    int setaudio(Request &r);
    Device *find(std::string_view alias);

    AudioOutputs m_outputs;
    QString m_dataFolder;
    std::map<QString, Device> m_devices; // by alias, lower case
};

} // namespace sound
