// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

class QWidget;

// A short animation played on a window just before it is shown or hidden. It runs on the event
// loop, without a loop of its own, so nothing else (a timer, a tray command) can run inside a
// caller that waits for it; what is to happen after it goes in `then`, which runs when the
// animation is over, at once for a hidden window, and never if the window is destroyed first.
// The window is left as it was found. Effect 1 dips the window's opacity once, effect 3 twice;
// the flag is accepted and has no visible meaning.
namespace WindowEffect
{

void PlayEffect(QWidget *window, int effect, std::optional<bool> flag = std::nullopt,
                std::function<void()> then = {});

// The whole animation lasts this long at most.
constexpr int DurationMs = 200;

} // namespace WindowEffect
