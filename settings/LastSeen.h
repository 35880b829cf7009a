// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace settings
{

// When the program last looked at the clock for its alarms, kept in a file beside the settings
// file ("last-seen"), so that a start can look back over the time it was not running. Written
// only when an alarm was decided or the alarms watched changed: between two such moments
// nothing could have rung, so an older instant looks back over nothing more.
class LastSeen
{
public:
    // Beside the settings file at `hivePath`.
    explicit LastSeen(const QString &hivePath);
    QString filePath() const { return m_path; }
    // The instant kept; invalid when there is none or it does not read. What stands at its
    // place that is not to be read (another's link, a pipe, a device) is said in `problem`.
    QDateTime read(QString *problem = nullptr) const;
    // Keeps `instant`, by the settings file's rules (written whole in one step, through the
    // user's own links only, never over what is not a regular file); false (with the reason
    // in `error`) when it cannot be written.
    bool write(const QDateTime &instant, QString *error = nullptr) const;

private:
    QString m_path;
};

} // namespace settings
