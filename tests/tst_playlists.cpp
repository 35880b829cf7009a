// SPDX-License-Identifier: GPL-3.0-or-later
// Playlists, titles from file names, long file names and file types.
#include "ProgramFixture.h"

#include "audio/ListControl.h"
#include "audio/MusicModule.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

namespace
{

// Walks indices 0 to ListCount()-1 through List(i), so the result holds every entry in order,
// including any that were there before a playlist was opened.
QStringList items(const ListControl &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

// Returns the marker "<missing>" when the file cannot be opened, so a file that was never written
// is told apart from one written empty, which gives an empty QByteArray.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// WriteOnly creates the file or truncates it, so a data row that reuses a name replaces the
// previous row's content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class tst_playlists : public QObject
{
    Q_OBJECT
    QStringList messages;
    // One temporary folder per test object, shared by every test function; files such as list.m3u
    // are rewritten rather than made fresh.
    QTemporaryDir dir;
    // Rebuilt in init() before each test function, so no playlist state carries from one test to
    // the next; the callback it is given returns 0 and writes nothing into the buffer.
    std::unique_ptr<MusicModule> player;

private slots:
    void init()
    {
        messages.clear();
        // Every box is recorded, and one whose title is not " Error" fails the comparison; tests
        // count the entries to check that each failure was reported once.
        MessageBox::setHandler([this](const MessageBox::Request &r) {
            QCOMPARE(r.title, QStringLiteral(" Error"));
            messages << r.text;
        });
        player = std::make_unique<MusicModule>([](const QByteArray &, char *, int) { return 0; });
    }
    // Clearing the handler keeps boxes raised after this test from reaching this object's list.
    void cleanup() { MessageBox::setHandler({}); }

    // Rows cover how lines split: CR LF or a lone CR ends a line, trailing spaces are cut, leading
    // ones kept, and a lone LF stays inside the text. For example "a.mp3   \r\n\r\nb.mp3" gives
    // three entries with an empty middle one, and the last line needs no ending.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("trailing spaces, empty line, no final end")
            << QByteArray("a.mp3   \r\n\r\nb.mp3") << QStringList{"a.mp3", "", "b.mp3"};
        QTest::newRow("CR alone ends a line") << QByteArray("x\ry\r") << QStringList{"x", "y"};
        QTest::newRow("lone LF stays in the text")
            << QByteArray("one\ntwo\r\n") << QStringList{"one\ntwo"};
        QTest::newRow("leading spaces kept")
            << QByteArray("  c.wav \r\n") << QStringList{"  c.wav"};
        QTest::newRow("UTF-8 names") << QByteArray("/home/me/Müsik/café.mp3\r\n")
                                     << QStringList{QStringLiteral("/home/me/Müsik/café.mp3")};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        const QString path = dir.filePath(QStringLiteral("list.m3u"));
        writeFile(path, file);
        QListWidget list;
        // An entry already in the list shows that opening appends to it instead of clearing it.
        list.addItem(QStringLiteral("already there"));
        ListBoxControl control(list);
        player->OpenPlaylist(path, control);
        QCOMPARE(items(control), QStringList{"already there"} + expected);
        QVERIFY(messages.isEmpty());
    }

    void writingEndsEveryLineWithCrLf()
    {
        const QString path = dir.filePath(QStringLiteral("saved.m3u"));
        QComboBox combo;
        combo.addItems({"x", "y"});
        ComboBoxControl control(combo);
        player->SavePlaylist(path, control);
        QCOMPARE(readAll(path), QByteArray("x\r\ny\r\n"));
        // Saving an empty combo gives an empty file, so a save replaces the earlier content
        // instead of appending to it.
        QComboBox empty;
        ComboBoxControl none(empty);
        player->SavePlaylist(path, none);
        QCOMPARE(readAll(path), QByteArray());
        // And what is written reads back the same.
        QListWidget back;
        ListBoxControl backControl(back);
        // control still wraps the combo holding x and y, so the round trip reads back those two.
        player->SavePlaylist(path, control);
        player->OpenPlaylist(path, backControl);
        QCOMPARE(items(backControl), (QStringList{"x", "y"}));
        QVERIFY(messages.isEmpty());
    }

    void failuresAreReportedAndLeaveNoFileOpen()
    {
        QListWidget list;
        ListBoxControl control(list);
        // An empty path is ignored with no message, so the count stays 0.
        player->OpenPlaylist(QString(), control); // nothing to do, nothing said
        QVERIFY(messages.isEmpty());
        player->OpenPlaylist(dir.filePath(QStringLiteral("missing.m3u")), control);
        QCOMPARE(messages.size(), 1);
        // A failed open adds nothing to the list.
        QCOMPARE(list.count(), 0);
        list.addItem(QStringLiteral("z"));
        player->SavePlaylist(QString(), control);
        player->SavePlaylist(dir.filePath(QStringLiteral("no/such/folder/x.m3u")), control);
        // An empty save path and a folder that does not exist are each reported: 1 + 2 = 3
        // messages.
        QCOMPARE(messages.size(), 3);
        // A full disk: the lines fit the buffer, the flush at the end fails. Said, not hidden.
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
            player->SavePlaylist(QStringLiteral("/dev/full"), control);
            QCOMPARE(messages.size(), 4);
            QVERIFY2(messages.last().contains(QStringLiteral("No space left on device")),
                     qPrintable(messages.last()));
            messages.removeLast();
        }
        // Every failure let go of its file: a later save and open still work.
        const QString path = dir.filePath(QStringLiteral("after.m3u"));
        player->SavePlaylist(path, control);
        // The list already holds "z" and opening appends the saved "z", hence two.
        player->OpenPlaylist(path, control);
        QCOMPARE(items(control), (QStringList{"z", "z"}));
        // Still 3: neither the save nor the open after the failures raised anything.
        QCOMPARE(messages.size(), 3);
    }

    // The title is what lies left of the last dot and is empty when there is none. ".alarm" also
    // gives an empty title, because its only dot is at index 0 and nothing lies to its left.
    void nameParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("two dots") << "/music/song.final.mp3"
                                  << "song.final.mp3"
                                  << "song.final";
        QTest::newRow("no dot") << "/music/track"
                                << "track"
                                << "";
        QTest::newRow("no slash") << "Song.01.mp3"
                                  << "Song.01.mp3"
                                  << "Song.01";
        QTest::newRow("ends with a slash") << "/music/"
                                           << ""
                                           << "";
        QTest::newRow("hidden file") << "/home/me/.alarm"
                                     << ".alarm"
                                     << "";
    }
    void nameParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QCOMPARE(MusicModule::GetFileNamePart(path), fileName);
        QCOMPARE(MusicModule::LeftOfLastChar(fileName, QStringLiteral(".")), title);
        QListWidget titles;
        QListWidget source;
        source.addItem(path);
        ListBoxControl sourceControl(source);
        // One title is added per source entry, even when that title is empty.
        player->ListNoChar(titles, sourceControl);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.item(0)->text(), title);
    }

    void singleTitleTakesTheLastItem()
    {
        QComboBox titles;
        QListWidget source;
        source.addItems({"/a/first.mp3", "/b/last.one.wav"});
        // The widgets are passed as QObject pointers in QVariants; the title comes from the last
        // source item, whose row becomes current (row 1 here).
        player->ListSingleNoChar(QVariant::fromValue<QObject *>(&titles),
                                 QVariant::fromValue<QObject *>(&source));
        QCOMPARE(titles.itemText(0), QStringLiteral("last.one"));
        QCOMPARE(source.currentRow(), 1);
        QListWidget empty;
        // An empty source still appends a title, an empty one, so the combo grows to 2.
        player->ListSingleNoChar(QVariant::fromValue<QObject *>(&titles),
                                 QVariant::fromValue<QObject *>(&empty));
        QCOMPARE(titles.count(), 2);
        QCOMPARE(titles.itemText(1), QString());
        QVERIFY(messages.isEmpty());
        // A QVariant holding an int is no widget; this is reported as exactly one message.
        player->ListSingleNoChar(QVariant(42), QVariant::fromValue<QObject *>(&source));
        QCOMPARE(messages.size(), 1);
    }

    // Each path part is matched without regard to case and returned as stored. A missing part, or
    // a file used where a folder should be, gives an empty result.
    void longFileNames_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // relative to the tree; empty: no result
        QTest::newRow("as stored") << "My Music/Alarm Tone.mp3"
                                   << "My Music/Alarm Tone.mp3";
        QTest::newRow("other case") << "MY MUSIC/alarm tone.MP3"
                                    << "My Music/Alarm Tone.mp3";
        QTest::newRow("hidden folder") << ".HIDDEN/x.wav"
                                       << ".Hidden/x.wav";
        QTest::newRow("missing middle folder") << "Nope/Alarm Tone.mp3"
                                               << "";
        QTest::newRow("missing file") << "My Music/none.mp3"
                                      << "";
        QTest::newRow("a folder") << "my music"
                                  << "My Music";
        QTest::newRow("a file where a folder should be") << "My Music/Alarm Tone.mp3/x.mp3"
                                                         << "";
    }
    void longFileNames()
    {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("My Music")));
        QVERIFY(QDir(tree.path()).mkpath(QStringLiteral(".Hidden")));
        writeFile(tree.filePath(QStringLiteral("My Music/Alarm Tone.mp3")), "x");
        writeFile(tree.filePath(QStringLiteral(".Hidden/x.wav")), "x");
        // The temporary folder's own path is looked up too; use it as the system stores it.
        const QString root = QDir(tree.path()).canonicalPath();
        // The canonical root makes the expected path match the returned one, since every part,
        // root included, comes back in its stored form.
        const QString result = player->GetLongFilename(root + QLatin1Char('/') + asked);
        QCOMPARE(result, found.isEmpty() ? QString() : root + QLatin1Char('/') + found);
        QVERIFY(messages.isEmpty());
        // A relative path yields an empty string.
        QCOMPARE(player->GetLongFilename(QStringLiteral("relative/path.mp3")), QString());
    }

    void fileTypeIsRegisteredInTheHive()
    {
        Program p;
        MusicModule &player = p.app->player();
        // Two keys are written under HKEY_CLASSES_ROOT: the extension maps to the ProgID, and
        // ProgID\Shell\Open\Command holds the command. The serialized hive shows that command as
        // the key's default value, "@=".
        player.MyAppDefault(QStringLiteral("Rousewick.Playlist"),
                            QStringLiteral("/usr/bin/rousewick \"%1\""), QStringLiteral(".rwp"));
        const auto value = [&](const QString &key) {
            return p.app->settings().ReadRegValue(settings::HKEY_CLASSES_ROOT, key, QString());
        };
        QCOMPARE(value(QStringLiteral(".rwp")), QStringLiteral("Rousewick.Playlist"));
        QCOMPARE(value(QStringLiteral("Rousewick.Playlist\\Shell\\Open\\Command")),
                 QStringLiteral("/usr/bin/rousewick \"%1\""));
        QVERIFY(p.app->hive().serialize().contains(
            "[HKEY_CLASSES_ROOT\\Rousewick.Playlist\\Shell\\Open\\Command]\r\n@="));
    }
};

QTEST_MAIN(tst_playlists)
#include "tst_playlists.moc"
