// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TimeSource.h"

// A clock the test sets and moves by hand.
class FakeTime : public TimeSource
{
public:
    explicit FakeTime(const QDateTime &start = QDateTime(QDate(2026, 12, 13), QTime(19, 5, 9)))
        : m_now(start)
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &t) { m_now = t; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};
