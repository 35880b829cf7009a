// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells screen readers that the program's own top-level windows (the clock, the set-up window,
// the splash) are windows: plain widgets would otherwise be announced as mere panels, and a
// screen reader says a window's name when it comes forward.
namespace WindowRoles
{
void install();
}
