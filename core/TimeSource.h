// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// The one place the program asks what time it is; tests hand in their own.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};
