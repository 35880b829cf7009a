// SPDX-License-Identifier: GPL-3.0-or-later
#include "MciInterpreter.h"

#include "sound/DataFolder.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace sound
{

namespace
{

// Parses media-control command strings and carries them out on SoundDevice objects kept in a map
// keyed by lower-cased alias. send() clears the reply, cuts the command at any NUL and splits it
// into words. It handles "open" and "close all" itself. Every other verb goes through a table of
// member handlers, aimed at the device named by the second word. Each handler reads the words from
// a Request, may set an answer, and returns a code; finish() copies that answer into the caller's
// buffer only when the code is NoError and the text fits. Keywords and aliases compare without
// regard to letter case.
bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits on the space character only, so runs of spaces give no empty words and "play  song" is
// two words; tabs stay inside a word.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Whether `w` matches the keywords of `pattern` from `at` on, exactly and to the end.
bool follows(const std::vector<std::string_view> &w, size_t at,
             std::initializer_list<std::string_view> pattern)
{
    // The word count must match exactly, so trailing words make it fail: four words with at = 2
    // and pattern {"mode"} need three words, so the result is false.
    if (w.size() != at + pattern.size())
        return false;
    size_t i = at;
    for (std::string_view p : pattern)
        if (!sameWord(w[i++], p))
            return false;
    return true;
}

std::optional<int64_t> integer(std::string_view text)
{
    int64_t value = 0;
    // from_chars takes a leading minus but no plus sign or spaces; the end check rejects trailing
    // text such as "12ms".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Only letters, digits and underscores are allowed, and "all" is refused because "close all" means
// every device.
bool validAlias(std::string_view alias)
{
    return !alias.empty() && !sameWord(alias, "all") &&
           std::all_of(alias.begin(), alias.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
           });
}

QString aliasKey(std::string_view alias)
{
    // Latin-1 is enough because validAlias admits only ASCII; lower-casing makes "Song" and "song"
    // the same key.
    return QString::fromLatin1(alias.data(), qsizetype(alias.size())).toLower();
}

const char *modeWord(SoundDevice::Mode mode)
{
    switch (mode) {
    case SoundDevice::Mode::Playing:
        return "playing";
    case SoundDevice::Mode::Paused:
        return "paused";
    case SoundDevice::Mode::Stopped:
        return "stopped";
    case SoundDevice::Mode::NotReady:
        break;
    }
    // NotReady, and any value outside the enum, ends up here.
    return "not ready";
}

} // namespace

// An empty folder means the program's own data folder.
MciInterpreter::MciInterpreter(AudioOutputs outputs, QString folder)
    : m_outputs(std::move(outputs)),
      m_dataFolder(folder.isEmpty() ? sound::dataFolder() : std::move(folder))
{
}

MciInterpreter::~MciInterpreter() = default;

MciInterpreter::Device *MciInterpreter::find(std::string_view alias)
{
    const auto it = m_devices.find(aliasKey(alias));
    // The pointer goes into a std::map node; opening other aliases leaves it valid, but erasing
    // this alias invalidates it.
    return it == m_devices.end() ? nullptr : &it->second;
}

std::optional<bool> MciInterpreter::audible(std::string_view alias)
{
    const Device *device = find(alias);
    return device ? std::optional<bool>(device->sound->audible()) : std::nullopt;
}

// open "<path>" alias <name>. The alias is taken from the end and the path is everything
// between the first and the last quote, so nothing inside a file name can act as a keyword.
int MciInterpreter::open(std::string_view rest)
{
    // Traced: for `"a b.wav" alias x` the last space comes before x, so the alias is "x" and head
    // is `"a b.wav" alias`.
    const size_t space = rest.rfind(' ');
    if (rest.size() < 2 || rest.front() != '"' || space == std::string_view::npos)
        return MissingParameter;
    const std::string_view alias = rest.substr(space + 1);
    std::string_view head = rest.substr(0, space);
    while (!head.empty() && head.back() == ' ')
        head.remove_suffix(1);
    constexpr std::string_view Tail = "alias";
    // The minimum length is that of `"" alias`: two quotes, a space and the keyword.
    if (!validAlias(alias) || head.size() < Tail.size() + 3 ||
        !sameWord(head.substr(head.size() - Tail.size()), Tail))
        return MissingParameter;
    head.remove_suffix(Tail.size());
    // "alias" must stand after a space, so `"x"alias` is refused; head is still non-empty here
    // because of the length check above.
    if (head.back() != ' ')
        return MissingParameter;
    while (!head.empty() && head.back() == ' ')
        head.remove_suffix(1);
    // Fewer than three characters would be an empty quoted path such as `""`.
    if (head.size() < 3 || head.back() != '"')
        return MissingParameter;
    // Only the first and last characters are dropped, so quotes inside the name stay part of the
    // path.
    const std::string_view rawPath = head.substr(1, head.size() - 2);
    // The duplicate check comes after parsing, so a malformed command reports MissingParameter
    // even when the alias is taken.
    if (find(alias))
        return DuplicateAlias;

    // A relative name is resolved by findSound: from the current folder if it exists there, else
    // in the data folder.
    const QString path =
        findSound(QString::fromLocal8Bit(rawPath.data(), qsizetype(rawPath.size())), m_dataFolder);
    SoundDevice::OpenError error;
    auto sound = SoundDevice::open(path, m_outputs, &error);
    if (!sound)
        return error == SoundDevice::OpenError::NotFound ? FileNotFound : CannotPlayFile;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The type is what sysinfo reports; the suffix is lower-cased, so ".WAV" also gives
    // "waveaudio".
    Device device{std::move(sound), suffix == QLatin1String("wav") ? QStringLiteral("waveaudio")
                                                                   : QStringLiteral("mpegvideo")};
    // The device is stored only after the open succeeds, so a failed open adds nothing to the map.
    m_devices.emplace(aliasKey(alias), std::move(device));
    return NoError;
}

// One handler for each verb that acts on an open device, with the reply it leaves.
struct MciInterpreter::Request {
    // Holds references into send()'s locals, so a Request lives only for one command.
    const std::vector<std::string_view> &w;
    Device &device;
    std::optional<std::string> answer;
    SoundDevice &sound() { return *device.sound; }
};

int MciInterpreter::send(std::string_view command, char *reply, int replySize)
{
    // A failed command leaves an empty reply, so nothing from an earlier one is read again.
    if (reply && replySize > 0)
        reply[0] = '\0';
    // Stops at an embedded NUL, so a C buffer passed with its full size reads like a C string.
    if (const size_t nul = command.find('\0'); nul != std::string_view::npos)
        command = command.substr(0, nul);
    const std::vector<std::string_view> w = words(command);
    if (w.empty())
        return UnrecognizedCommand;

    // An error code is passed through with the reply left empty; success without an answer writes
    // an empty string. Example: with replySize 4, the answer "1234" needs 5 bytes, so the result
    // is ReplyTooLong.
    const auto finish = [&](int code, const std::optional<std::string> &answer) {
        if (code != NoError)
            return code;
        if (reply && replySize > 0) {
            const std::string text = answer.value_or(std::string());
            if (text.size() + 1 > size_t(replySize))
                return int(ReplyTooLong);
            std::memcpy(reply, text.c_str(), text.size() + 1);
        }
        return int(NoError);
    };

    const std::string_view verb = w[0];
    if (sameWord(verb, "open")) {
        // Works on the raw command rather than the words, so spaces inside the path survive. A
        // bare "open" has no space; find_first_not_of from npos gives npos, which becomes
        // MissingParameter.
        const size_t at = command.find_first_not_of(' ', command.find_first_of(' '));
        return finish(at == std::string_view::npos ? MissingParameter : open(command.substr(at)),
                      std::nullopt);
    }
    // Every other verb needs an alias as its second word.
    if (w.size() < 2)
        return MissingParameter;
    // Handled before the alias lookup, since "all" can never be an alias.
    if (sameWord(verb, "close") && w.size() == 2 && sameWord(w[1], "all")) {
        m_devices.clear();
        return finish(NoError, std::nullopt);
    }
    using Handler = int (MciInterpreter::*)(Request &);
    // "seek" goes straight to jump; stop, pause and resume share transport, which reads the verb
    // again to choose.
    static constexpr std::pair<const char *, Handler> verbs[] = {
        {"close", &MciInterpreter::close},     {"play", &MciInterpreter::play},
        {"seek", &MciInterpreter::jump},       {"stop", &MciInterpreter::transport},
        {"pause", &MciInterpreter::transport}, {"resume", &MciInterpreter::transport},
        {"status", &MciInterpreter::status},   {"sysinfo", &MciInterpreter::sysinfo},
        {"set", &MciInterpreter::set},         {"setaudio", &MciInterpreter::setaudio},
    };
    const auto handler = std::find_if(std::begin(verbs), std::end(verbs),
                                      [verb](const auto &v) { return sameWord(verb, v.first); });
    // The verb is checked first, so an unknown verb gives UnrecognizedCommand even when no device
    // has that alias.
    if (handler == std::end(verbs))
        return UnrecognizedCommand;
    Device *device = find(w[1]);
    if (!device)
        return InvalidDeviceName;
    Request request{w, *device, std::nullopt};
    const int code = (this->*handler->second)(request);
    return finish(code, request.answer);
}

int MciInterpreter::close(Request &r)
{
    if (r.w.size() != 2)
        return UnrecognizedCommand;
    // Erasing destroys the SoundDevice and with it its output.
    m_devices.erase(aliasKey(r.w[1]));
    return NoError;
}

int MciInterpreter::play(Request &r)
{
    // Longer commands go to jump, which accepts only "play alias from N".
    if (r.w.size() != 2)
        return jump(r);
    r.sound().play();
    return NoError;
}

// "play song from N" and "seek song to N".
int MciInterpreter::jump(Request &r)
{
    const auto &w = r.w;
    const bool playFrom = sameWord(w[0], "play") && w.size() == 4 && sameWord(w[2], "from");
    const bool seekTo = sameWord(w[0], "seek") && w.size() == 4 && sameWord(w[2], "to");
    if (!playFrom && !seekTo)
        return UnrecognizedCommand;
    const auto ms = integer(w[3]);
    if (!ms)
        return BadInteger;
    // Both ends are inclusive: with a length of 5000, "seek x to 5000" is accepted and 5001 gives
    // OutOfRange.
    if (*ms < 0 || *ms > r.sound().lengthMs())
        return OutOfRange;
    playFrom ? r.sound().playFrom(*ms) : r.sound().seek(*ms);
    return NoError;
}

// "stop", "pause" and "resume", which take nothing after the alias.
int MciInterpreter::transport(Request &r)
{
    if (r.w.size() != 2)
        return UnrecognizedCommand;
    if (sameWord(r.w[0], "stop"))
        r.sound().stop();
    else if (sameWord(r.w[0], "pause"))
        r.sound().pause();
    else
        r.sound().resume();
    return NoError;
}

int MciInterpreter::status(Request &r)
{
    const auto &w = r.w;
    SoundDevice &sound = r.sound();
    if (w.size() == 2)
        return MissingParameter;
    // An answer is set only for an exact phrase; extra words fall through to UnrecognizedCommand.
    if (follows(w, 2, {"mode"}))
        r.answer = modeWord(sound.mode());
    else if (follows(w, 2, {"position"}))
        r.answer = std::to_string(sound.positionMs());
    else if (follows(w, 2, {"length"}))
        r.answer = std::to_string(sound.lengthMs());
    else if (follows(w, 2, {"volume"}))
        r.answer = std::to_string((sound.leftVolume() + sound.rightVolume()) / 2);
    else if (follows(w, 2, {"left", "volume"}))
        r.answer = std::to_string(sound.leftVolume());
    else if (follows(w, 2, {"right", "volume"}))
        r.answer = std::to_string(sound.rightVolume());
    else if (follows(w, 2, {"play", "speed"}))
        r.answer = std::to_string(sound.speed());
    else
        return UnrecognizedCommand;
    return NoError;
}

int MciInterpreter::sysinfo(Request &r)
{
    if (r.w.size() == 2)
        return MissingParameter;
    if (!follows(r.w, 2, {"installname"}))
        return UnrecognizedCommand;
    r.answer = "Rousewick " + r.device.type.toStdString() +
               (r.sound().audible() ? " (PulseAudio)" : " (no sound device)");
    return NoError;
}

int MciInterpreter::set(Request &r)
{
    const auto &w = r.w;
    if (w.size() == 2)
        return MissingParameter;
    if (follows(w, 2, {"time", "format", "milliseconds"}) ||
        follows(w, 2, {"time", "format", "ms"}))
        return NoError; // milliseconds is the only time format there is
    // w[4] exists because follows has just matched exactly five words.
    if (follows(w, 2, {"audio", "all", "off"}) || follows(w, 2, {"audio", "all", "on"})) {
        r.sound().setMuted(sameWord(w[4], "off"));
        return NoError;
    }
    if (w.size() == 4 && sameWord(w[2], "speed")) {
        const auto speed = integer(w[3]);
        if (!speed)
            return BadInteger;
        // libsamplerate converts by at most a factor of 256 either way.
        if (*speed < 4 || *speed > 256000)
            return OutOfRange;
        // The narrowing to int is harmless, since the range check has already bounded the value.
        r.sound().setSpeed(int(*speed));
        return NoError;
    }
    return UnrecognizedCommand;
}

int MciInterpreter::setaudio(Request &r)
{
    const auto &w = r.w;
    SoundDevice &sound = r.sound();
    if (w.size() == 2)
        return MissingParameter;
    if (w.size() == 4 && (sameWord(w[2], "left") || sameWord(w[2], "right")) &&
        (sameWord(w[3], "off") || sameWord(w[3], "on"))) {
        // The first argument is true for the left channel, the second true for "on".
        sound.setChannelOn(sameWord(w[2], "left"), sameWord(w[3], "on"));
        return NoError;
    }
    // Passing the word itself as the last pattern entry always matches it, so this checks only
    // "volume to" and the word count; the number is parsed from w.back() below.
    const bool both = w.size() == 5 && follows(w, 2, {"volume", "to", w[4]});
    const bool one = w.size() == 6 && (sameWord(w[2], "left") || sameWord(w[2], "right")) &&
                     follows(w, 3, {"volume", "to", w[5]});
    if (!both && !one)
        return UnrecognizedCommand;
    const auto volume = integer(w.back());
    if (!volume)
        return BadInteger;
    // Both ends are inclusive; this reports ParameterOutOfRange, whereas jump and set report
    // OutOfRange.
    if (*volume < 0 || *volume > 1000)
        return ParameterOutOfRange;
    const int v = int(*volume);
    // Changing one side keeps the other channel at its current volume.
    if (both)
        sound.setVolume(v, v);
    else if (sameWord(w[2], "left"))
        sound.setVolume(v, sound.rightVolume());
    else
        sound.setVolume(sound.leftVolume(), v);
    return NoError;
}

QString MciInterpreter::errorText(int code)
{
    switch (code) {
    case NoError:
        return QString();
    case UnrecognizedCommand:
        return QStringLiteral("The command is not recognised.");
    case InvalidDeviceName:
        return QStringLiteral("No sound is open under that name.");
    case ParameterOutOfRange:
        return QStringLiteral("The value is outside the range the command accepts.");
    case MissingParameter:
        return QStringLiteral("The command lacks a required part.");
    case FileNotFound:
        return QStringLiteral("The sound file cannot be found.");
    case UnsupportedFunction:
        return QStringLiteral("The device cannot do that.");
    case OutOfRange:
        return QStringLiteral("The position or speed is out of range.");
    case CannotPlayFile:
        return QStringLiteral("The file is not a sound file that can be played.");
    case DuplicateAlias:
        return QStringLiteral("A sound is already open under that name.");
    case ReplyTooLong:
        return QStringLiteral("The reply does not fit in the space given.");
    case BadInteger:
        return QStringLiteral("A whole number was expected.");
    }
    // A code outside the enum still gets a message, which carries its number.
    return QStringLiteral("Unknown media-control error %1.").arg(code);
}

} // namespace sound
