// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastSeen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace settings
{

LastSeen::LastSeen(const QString &hivePath)
    : m_path(QFileInfo(hivePath).dir().filePath(QStringLiteral("last-seen")))
{
}

QDateTime LastSeen::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return QDateTime();
    const QByteArray text = file.read(64).trimmed();
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    return instant.isValid() ? instant.toUTC() : QDateTime();
}

bool LastSeen::write(const QDateTime &instant, QString *error) const
{
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    const QByteArray text = instant.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace settings
