// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace sound
{

// What the default output is like, for a check before an alarm.
struct OutputCheck {
    bool server = false;    // a sound server answered
    bool known = false;     // ...and told us about its default output
    QString outputName;     // the output's description, for messages
    bool muted = false;     // the output is muted
    int volumePercent = 0;  // its volume, the loudest channel, 100 = normal
    bool dummy = false;     // the server's stand-in for a missing sound card
    bool unplugged = false; // its active port reports nothing plugged in
};
// Asks the server, waiting at most `timeoutMs`. Call it off the user-interface thread.
OutputCheck checkDefaultOutput(int timeoutMs);

// The output an alarm plays to (the default one, where its stream lands), brought up for the
// ring and put back after: muted, it is unmuted; below a floor, it is set to the alarm's volume.
// Put back exactly as it was, unless the user turned it meanwhile (then theirs stays). Nothing
// here waits, but restoreNow(), for the program's end.
class OutputRaise
{
public:
    OutputRaise();
    ~OutputRaise(); // puts back what it raised
    OutputRaise(const OutputRaise &) = delete;
    OutputRaise &operator=(const OutputRaise &) = delete;

    void raise(int floorPercent, int targetPercent);
    void restore();
    // Puts back and waits until it is done, at most `timeoutMs`; whether it was.
    bool restoreNow(int timeoutMs);
    bool raised() const;
    // Told on the connection's thread what a raise did ("the output "X" was muted") or that a
    // restore put it back ("put back"); an empty text when nothing was changed.
    using Done = std::function<void(const QString &what)>;
    void setDone(Done done);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace sound
