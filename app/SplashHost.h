// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class modRegSettings;

// What the splash needs from the program object: the settings it seeds, and the next steps of
// the start, which it hands over when it unloads itself.
class SplashHost
{
public:
    virtual ~SplashHost() = default;
    virtual modRegSettings &settings() = 0;
    // The splash is gone: the set-up window loads (and brings up the clock), then the about
    // window opens when `showAbout` says so.
    virtual void splashUnloaded(bool showAbout) = 0;
};
