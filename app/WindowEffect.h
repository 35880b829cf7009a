#pragma once

#include <optional>

class QWidget;

// A short animation played on a window just before it is shown or hidden. It returns when the
// animation is over, leaves the window as it found it, and does nothing to a hidden window.
// Effect 1 dips the window's opacity once, effect 3 flickers it twice; the flag is accepted and
// has no visible meaning.
namespace WindowEffect
{

void PlayEffect(QWidget *window, int effect, std::optional<bool> flag = std::nullopt);

// The whole animation lasts this long at most.
constexpr int DurationMs = 200;

} // namespace WindowEffect
