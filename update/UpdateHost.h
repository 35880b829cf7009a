// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class modRegSettings;

// What the update window needs from the program around it.
class UpdateHost
{
public:
    virtual ~UpdateHost() = default;
    virtual modRegSettings &settings() = 0;
    // Ends the program at once (the updater takes over).
    virtual void quit() = 0;
};
