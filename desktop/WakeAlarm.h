// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QProcess;

namespace platform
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

    // Wake the computer a minute before `instant`; an invalid instant: no more waking.
    void wakeFor(const QDateTime &instant);
    // Why the computer cannot be woken, once the helper said so (or could not be started).
    QString unavailable() const { return m_unavailable; }

signals:
    // The helper cannot wake this computer: told once per run.
    void unavailableFound(const QString &why);

private:
    void start();
    void readAnswers();
    void send();

    QProcess *m_helper = nullptr;
    QDateTime m_instant;
    qint64 m_sent = 0;
    QString m_unavailable;
};

} // namespace platform
