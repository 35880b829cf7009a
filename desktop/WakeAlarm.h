// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QProcess;

namespace desktop
{

// Wakes a suspended computer for the alarm, through the small helper rousewick-wake, which
// alone carries the right to (CAP_WAKE_ALARM). The helper runs while an alarm is armed, is told
// each new alarm instant, and ends when the alarm is disarmed or the program ends: it reads its
// instructions from a pipe that closes when the program ends, however it ends.
class WakeAlarm : public QObject
{
    Q_OBJECT
public:
    explicit WakeAlarm(QObject *parent = nullptr);
    ~WakeAlarm() override;

    // Where the helper is: beside the program in a build tree, or in
    // ../libexec/rousewick/ from the installed program.
    static QString helperPath();

    // Why this computer cannot be woken for the alarm, found at once without starting the
    // helper (it has no real-time clock, the helper or its right is missing, the user does not
    // sit at the computer); empty when it can be. Tests that run the helper on an ordinary clock
    // (ROUSEWICK_WAKE_CLOCK=realtime) need none of it.
    static QString lookWhyNot();

    // Wake the computer a minute before `instant`; an invalid instant: no more waking.
    void wakeFor(const QDateTime &instant);
    // Why the computer cannot be woken, once found (or the helper said so, or could not start).
    QString unavailable() const { return m_unavailable; }
    // Whether the helper has answered for the last instant it was given (or there is none).
    bool settled() const { return !m_helper || m_answered == m_sent; }

signals:
    // The helper cannot wake this computer: told once per run.
    void unavailableFound(const QString &why);
    // The helper answered for the instant it was given last: settled() now says so.
    void answered();

private:
    void start();
    void readAnswers();
    void send();

    QProcess *m_helper = nullptr;
    QDateTime m_instant;
    qint64 m_sent = 0;
    qint64 m_answered = 0; // the last instant the helper answered for
    QString m_unavailable;
};

} // namespace desktop
