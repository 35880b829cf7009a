// SPDX-License-Identifier: GPL-3.0-or-later
// The player's members for playlists, file names, file types and window moving.
#include "MusicModule.h"

#include "audio/ListControl.h"
#include "desktop/WindowSystem.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QWidget>

#include <memory>

namespace
{

// A playlist line ends at CR or CR LF; a lone LF belongs to the text.
QStringList playlistLines(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    QString line;
    bool open = false; // a line has begun and not yet ended
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            lines << line;
            line.clear();
            open = false;
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            line += text[i];
            open = true;
        }
    }
    if (open)
        lines << line;
    return lines;
}

QString trimTrailingSpaces(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The list control a variant holds, when it holds one.
std::unique_ptr<ListControl> listControlIn(const QVariant &v)
{
    QObject *object = v.value<QObject *>();
    if (auto *list = qobject_cast<QListWidget *>(object))
        return std::make_unique<ListBoxControl>(*list);
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return std::make_unique<ComboBoxControl>(*combo);
    return nullptr;
}

} // namespace

QString MusicModule::GetFileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString MusicModule::LeftOfLastChar(const QString &text, const QString &ch)
{
    const qsizetype at = ch.isEmpty() ? -1 : text.lastIndexOf(ch);
    return at < 0 ? QString() : text.left(at);
}

void MusicModule::OpenPlaylist(const QString &TheList, ListControl &Listbox)
{
    if (TheList.isEmpty())
        return;
    QFile file(TheList); // closed on every way out
    if (!file.open(QIODevice::ReadOnly)) {
        MusicModule::reportFailure(
            QCoreApplication::translate("MusicModule", "The playlist %1 cannot be opened: %2.")
                .arg(TheList, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        MusicModule::reportFailure(
            QCoreApplication::translate("MusicModule", "The playlist %1 cannot be read: %2.")
                .arg(TheList, file.errorString()));
        return;
    }
    for (const QString &line : playlistLines(bytes))
        Listbox.AddItem(trimTrailingSpaces(line));
}

void MusicModule::SavePlaylist(const QString &TheList, ListControl &Listbox)
{
    QFile file(TheList);
    if (TheList.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MusicModule::reportFailure(
            QCoreApplication::translate("MusicModule", "The playlist %1 cannot be written: %2.")
                .arg(TheList, TheList.isEmpty()
                                  ? QCoreApplication::translate("MusicModule", "no file name")
                                  : file.errorString()));
        return;
    }
    const int count = Listbox.ListCount();
    for (int i = 0; i < count; ++i) {
        if (file.write(Listbox.List(i).toUtf8() + "\r\n") < 0) {
            MusicModule::reportFailure(
                QCoreApplication::translate("MusicModule", "The playlist %1 cannot be written: %2.")
                    .arg(TheList, file.errorString()));
            return;
        }
    }
    // The lines may all sit in the buffer: a full disk shows only when they go out.
    const bool flushed = file.flush();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError)
        MusicModule::reportFailure(
            QCoreApplication::translate("MusicModule", "The playlist %1 cannot be written: %2.")
                .arg(TheList, file.errorString()));
}

void MusicModule::ListNoChar(QListWidget &List1, ListControl &List2)
{
    const int n = List2.ListCount();
    for (int i = 0; i < n; ++i)
        List1.addItem(LeftOfLastChar(GetFileNamePart(List2.List(i)), QStringLiteral(".")));
}

void MusicModule::ListSingleNoChar(const QVariant &List1, const QVariant &List2)
{
    const auto target = listControlIn(List1);
    const auto source = listControlIn(List2);
    if (!target || !source) {
        MusicModule::reportFailure(QCoreApplication::translate(
            "MusicModule", "Object doesn't support this property or method"));
        return;
    }
    source->setListIndex(QString::number(source->ListCount() - 1));
    target->AddItem(LeftOfLastChar(GetFileNamePart(source->text()), QStringLiteral(".")));
}

// Each folder along the path is looked up in its parent without regard to case, and the name
// is taken as the file system stores it. Any part that is not there gives empty text.
QString MusicModule::GetLongFilename(const QString &sShortName)
{
    if (!sShortName.startsWith(QLatin1Char('/')))
        return QString();
    QString acc;
    QDir dir(QStringLiteral("/"));
    for (const QString &part : sShortName.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A file where a folder should be: no such long name, and nothing to report.
        if (const QFileInfo here(dir.path()); here.exists() && !here.isDir())
            return QString();
        if (!dir.exists()) {
            MusicModule::reportFailure(
                QCoreApplication::translate("MusicModule", "The folder %1 cannot be searched.")
                    .arg(dir.path()));
            return QString();
        }
        const QStringList entries = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QString found;
        if (entries.contains(part))
            found = part;
        for (qsizetype i = 0; found.isEmpty() && i < entries.size(); ++i)
            if (entries[i].compare(part, Qt::CaseInsensitive) == 0)
                found = entries[i];
        if (found.isEmpty())
            return QString();
        acc += QLatin1Char('/') + found;
        dir.setPath(acc);
    }
    return acc.isEmpty() ? QStringLiteral("/") : acc;
}

void MusicModule::MyAppDefault(const QString &sAppName, const QString &sEXE, const QString &sExt)
{
    if (!m_classesRoot)
        return;
    m_classesRoot(sExt, sAppName);
    m_classesRoot(sAppName + QStringLiteral("\\Shell\\Open\\Command"), sEXE);
}

void MusicModule::FormMove(QWidget *Frm)
{
    if (!Frm) {
        MusicModule::reportFailure(QCoreApplication::translate("MusicModule", "Object required"));
        return;
    }
    desktop::WindowSystem::startSystemMove(Frm);
}
