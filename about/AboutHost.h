// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class modRegSettings;

// What the about window needs from the program around it.
class AboutHost
{
public:
    virtual ~AboutHost() = default;
    virtual modRegSettings &settings() = 0;
    // The set-up window when it is loaded (closing the about window hides it), else none.
    virtual QWidget *loadedSetupWindow() = 0;
    // The clock window, loaded when first asked for.
    virtual QWidget &clockWindow() = 0;
};
