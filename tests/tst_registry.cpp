// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"
#include "Unprivileged.h"
#include "app/RousewickApp.h"
#include "app/frmSplash.h"
#include "core/MessageBox.h"
#include "core/modRegSettings.h"
#include "settings/FileSafety.h"
#include "settings/LastSeen.h"
#include "settings/RegistryHive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace settings;

namespace
{
const QString Key = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsMain");
constexpr int NoValue = -1;
constexpr int NoKey = -2;

QByteArray dword(int32_t n)
{
    return QByteArray(reinterpret_cast<const char *>(&n), 4);
}
} // namespace

class tst_registry : public QObject
{
    Q_OBJECT
private slots:
    void readAndWrite_data();
    void readAndWrite();
    void keysAndNamesMatchWhateverTheCase();
    void fileKeepsEveryValueAcrossARestart();
    void crashDuringWriteLeavesTheOldFile();
    void brokenFileIsSetAsideAndReported();
    void unwritableFolderIsReportedOnceAndTheProgramRunsOn();
    void killedSavesLeaveOneWholeGeneration();
    void hostileFiles_data();
    void hostileFiles();
    void unreadableFileIsNeverOverwritten();
    void namesWithLineBreaksAreRefused();

private:
    void checkUnreadableStart(const QString &path);
private slots:
    void overlongTextIsRefusedWithAMessage();
    void fullDiskSaysWhy();
    void savesNoOneCanRedirect_data();
    void savesNoOneCanRedirect();
    void anotherUsersLinkIsNotFollowed();
    void lastSeenKeepsTheSettingsFilesRules_data();
    void lastSeenKeepsTheSettingsFilesRules();
    void relativeLinksFromTheRealFolder();
    void savesKeepModeGroupAndHardLinks();
    void aHardLinkedFileTornByACrashIsMended();
    void temporariesOfKilledSavesAreSwept();
    void savedThroughALink_data();
    void savedThroughALink();
    void specialFilesAreLeftAlone_data();
    void specialFilesAreLeftAlone();
    void aFolderThatCannotBeMadeSaysWhy();
    void aFailedSaveAtExitIsToldBeforeTheEnd();
};

// Each row: what is stored under "v" (or no value, or no key at all), what ReadRegValue gives,
// then what a WriteRegValue of writeText returns and leaves behind.
void tst_registry::readAndWrite_data()
{
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expectedRead");
    QTest::addColumn<QString>("writeText");
    QTest::addColumn<bool>("expectedWrite");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<QByteArray>("dataAfter");

    const QByteArray k1024(1024, 'x');
    const QByteArray k1025(1025, 'x');
    QTest::newRow("missing key") << NoKey << QByteArray() << ""
                                 << "a" << false << NoKey << QByteArray();
    QTest::newRow("new value becomes text")
        << NoValue << QByteArray() << ""
        << "abc" << true << int(REG_SZ) << QByteArray("abc\0", 4);
    QTest::newRow("empty text") << int(REG_SZ) << QByteArray("\0", 1) << ""
                                << "" << true << int(REG_SZ) << QByteArray("\0", 1);
    QTest::newRow("no bytes at all") << int(REG_SZ) << QByteArray() << ""
                                     << "z" << true << int(REG_SZ) << QByteArray("z\0", 2);
    QTest::newRow("trailing NUL dropped") << int(REG_SZ) << QByteArray("abc\0", 4) << "abc"
                                          << "abc" << true << int(REG_SZ) << QByteArray("abc\0", 4);
    QTest::newRow("no terminator reads whole")
        << int(REG_SZ) << QByteArray("abc") << "abc"
        << "de" << true << int(REG_SZ) << QByteArray("de\0", 3);
    QTest::newRow("1024 bytes read whole")
        << int(REG_SZ) << k1024 << QString::fromLatin1(k1024) << "short" << true << int(REG_SZ)
        << QByteArray("short\0", 6);
    QTest::newRow("1025 bytes read empty, not overwritten")
        << int(REG_SZ) << k1025 << ""
        << "short" << false << int(REG_SZ) << k1025;
    QTest::newRow("DWORD read and rewritten") << int(REG_DWORD) << dword(261) << "261"
                                              << "300" << true << int(REG_DWORD) << dword(300);
    QTest::newRow("negative DWORD") << int(REG_DWORD) << dword(-5) << "-5"
                                    << "-7.5" << true << int(REG_DWORD) << dword(-8);
    QTest::newRow("DWORD from text without a number")
        << int(REG_DWORD) << dword(1) << "1"
        << "abc" << true << int(REG_DWORD) << dword(0);
    QTest::newRow("DWORD halves to even") << int(REG_DWORD) << dword(1) << "1"
                                          << " +2.5xyz" << true << int(REG_DWORD) << dword(2);
    QTest::newRow("binary reads empty") << 3 << QByteArray("\x01\x02", 2) << ""
                                        << "t" << true << int(REG_SZ) << QByteArray("t\0", 2);
}

void tst_registry::readAndWrite()
{
    QFETCH(int, storedType);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expectedRead);
    QFETCH(QString, writeText);
    QFETCH(bool, expectedWrite);
    QFETCH(int, typeAfter);
    QFETCH(QByteArray, dataAfter);

    QTemporaryDir dir;
    RegistryHive hive(dir.filePath(QStringLiteral("registry.reg")));
    modRegSettings settings(hive);
    if (storedType != NoKey)
        settings.CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    if (storedType >= 0)
        hive.setValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("v"), uint32_t(storedType), stored);

    QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("v")), expectedRead);
    QCOMPARE(settings.WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("v"), writeText),
             expectedWrite);

    // Check what reached the disk, not just memory.
    RegistryHive reread(hive.filePath());
    QVERIFY(reread.load(QStringLiteral("x")).ok);
    if (typeAfter == NoKey) {
        QCOMPARE(reread.openKey(HKEY_LOCAL_MACHINE, Key), ERROR_FILE_NOT_FOUND);
        return;
    }
    uint32_t type = 0;
    QByteArray data;
    QCOMPARE(reread.queryValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("v"), &type, &data, 4096),
             ERROR_SUCCESS);
    QCOMPARE(int(type), typeAfter);
    QCOMPARE(data, dataAfter);
}

void tst_registry::keysAndNamesMatchWhateverTheCase()
{
    RegistryHive hive;
    modRegSettings settings(hive);
    settings.CreateRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Quennick\\A"));
    QVERIFY(settings.RegKeyExists(HKEY_LOCAL_MACHINE, QStringLiteral("software\\QUENNICK\\a")));
    QVERIFY(settings.WriteRegValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\quennick\\A"),
                                   QStringLiteral("Left"), QStringLiteral("15")));
    QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, QStringLiteral("software\\quennick\\a"),
                                   QStringLiteral("LEFT")),
             QStringLiteral("15"));
    // The name first written is the one kept.
    QVERIFY(hive.serialize().contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quennick\\A]"));
    QVERIFY(hive.serialize().contains("\"Left\"=\"15\""));
    QVERIFY(!settings.RegKeyExists(HKEY_CLASSES_ROOT, QStringLiteral("Software\\Quennick\\A")));
}

void tst_registry::fileKeepsEveryValueAcrossARestart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    {
        RegistryHive hive(path);
        hive.createKey(HKEY_LOCAL_MACHINE, Key);
        hive.createKey(HKEY_CLASSES_ROOT, QStringLiteral(".mp3"));
        hive.setValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("quote\"and\\slash"), REG_SZ,
                      QByteArray("C:\\a \"b\"\0", 9));
        hive.setValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("n"), REG_DWORD, dword(300));
        hive.setValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("multi"), 7,
                      QByteArray("a\0b\0\0", 5));
        hive.setValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("nul inside"), REG_SZ,
                      QByteArray("a\0b", 3));
        hive.setValue(HKEY_CLASSES_ROOT, QStringLiteral(".mp3"), QString(), REG_SZ,
                      QByteArray("Rousewick\0", 10));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("Windows Registry Editor Version 5.00\r\n"));
    QVERIFY(text.contains("\"n\"=dword:0000012c"));
    QVERIFY(text.contains("[HKEY_CLASSES_ROOT\\.mp3]\r\n@=\"Rousewick\""));

    RegistryHive again(path);
    QVERIFY(again.load(QStringLiteral("x")).ok);
    QCOMPARE(again.serialize(), text);
    uint32_t type = 0;
    QByteArray data;
    again.queryValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("multi"), &type, &data, 1024);
    QCOMPARE(type, 7u);
    QCOMPARE(data, QByteArray("a\0b\0\0", 5));
    again.queryValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("nul inside"), &type, &data, 1024);
    QCOMPARE(data, QByteArray("a\0b", 3));
}

void tst_registry::crashDuringWriteLeavesTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    RegistryHive hive(path);
    modRegSettings settings(hive);
    settings.CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    settings.WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"),
                           QStringLiteral("7:00:00 AM"));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();

    // The new file is written in full, then the program dies before it replaces the old one.
    hive.setBeforeCommitHook([] { return false; });
    settings.WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"),
                           QStringLiteral("8:00:00 AM"));

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
    RegistryHive reread(path);
    QVERIFY(reread.load(QStringLiteral("x")).ok);
    QCOMPARE(
        modRegSettings(reread).ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime")),
        QStringLiteral("7:00:00 AM"));
}

void tst_registry::brokenFileIsSetAsideAndReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rousewick/registry.reg"));
    QDir().mkpath(dir.filePath(QStringLiteral("rousewick")));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n"
                "\"Left\"=garbage\r\n");
    }
    QList<MessageBox::Request> boxes;
    MessageBox::setHandler([&](const MessageBox::Request &r) { boxes << r; });
    {
        RousewickApp app({path, nullptr});
        app.start();
        QTRY_COMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].text.contains(QStringLiteral("line 4")));
        QVERIFY(boxes[0].text.contains(QStringLiteral("registry.reg.bad-")));
        // Started as on a first run.
        QCOMPARE(app.settings().ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("ShowAbout")),
                 QStringLiteral("Show"));
    }
    MessageBox::setHandler(nullptr);
    const QStringList aside = QDir(dir.filePath(QStringLiteral("rousewick")))
                                  .entryList({QStringLiteral("registry.reg.bad-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(QStringLiteral("rousewick/") + aside[0]));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().contains("garbage"));
}

void tst_registry::unwritableFolderIsReportedOnceAndTheProgramRunsOn()
{
    QTemporaryDir dir;
    // A plain file where the settings folder should be: nothing can be created under it.
    QFile blocker(dir.filePath(QStringLiteral("rousewick")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QList<MessageBox::Request> boxes;
    MessageBox::setHandler([&](const MessageBox::Request &r) { boxes << r; });
    {
        RousewickApp app({dir.filePath(QStringLiteral("rousewick/registry.reg")), nullptr});
        app.start();
        QTRY_COMPARE(boxes.size(), 1);
        QTest::qWait(50);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].text.contains(QStringLiteral("cannot save its settings")));
        QCOMPARE(app.settings().ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("SleepTimer")),
                 QStringLiteral("10"));
    }
    MessageBox::setHandler(nullptr);
}

// Settings written by a child that is killed (SIGKILL) at random moments, a few hundred times:
// whenever the file exists it parses and every value in it is of one and the same generation,
// including the first one, which seeds the keys.
void tst_registry::killedSavesLeaveOneWholeGeneration()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    QRandomGenerator random(20261213);
    int landed = 0, trials = 0;
    QElapsedTimer clock;
    clock.start();
    for (; trials < 300 && clock.elapsed() < 20000; ++trials) {
        if (trials % 50 == 0)
            QFile::remove(path); // a first run now and then
        QProcess writer;
        writer.start(QStringLiteral(HIVE_WRITER),
                     {path, QString::number(qint64(trials) * 1000000)});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(10000)); // "ready": loaded, about to save
        QThread::usleep(random.bounded(0, 20000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString error;
        const auto parsed = RegistryHive::parse(file.readAll(), &error);
        QVERIFY2(parsed, qPrintable(QStringLiteral("trial %1: %2").arg(trials).arg(error)));
        RegistryHive hive;
        hive.adopt(*parsed);
        modRegSettings settings(hive);
        QSet<QString> generations;
        for (const char *key : {"Software\\Test\\A", "Software\\Test\\B", "Software\\Test\\B\\C"})
            for (int i = 0; i < 7; ++i)
                generations << settings.ReadRegValue(HKEY_LOCAL_MACHINE, QLatin1String(key),
                                                     QStringLiteral("v%1").arg(i));
        QVERIFY2(generations.size() == 1 && !generations.contains(QString()),
                 qPrintable(QStringLiteral("trial %1: a mix of %2")
                                .arg(trials)
                                .arg(QStringList(generations.values()).join(QLatin1Char(',')))));
        if (generations.values().first().toLongLong() >= qint64(trials) * 1000000)
            ++landed;
    }
    qInfo("%d trials, a new generation landed in %d", trials, landed);
    QVERIFY2(trials >= 100, "too few trials to mean anything");
    QVERIFY2(landed > trials / 4, "the writer hardly ever saved: the test proves nothing");
}

namespace
{

QByteArray deepFile(int levels)
{
    QByteArray path = "HKEY_LOCAL_MACHINE";
    for (int i = 0; i < levels; ++i)
        path += "\\a";
    return "Windows Registry Editor Version 5.00\r\n\r\n[" + path + "]\r\n\"v\"=\"1\"\r\n";
}

} // namespace

// Files no one should have, each with what loading it must do: read and written back no bigger
// than it was, or set aside with a reason. Nothing crashes, nothing takes long.
void tst_registry::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize"); // > 0: a file of that size, holes and all
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("reason");

    const QByteArray header = "Windows Registry Editor Version 5.00\r\n\r\n";
    QTest::newRow("deep but allowed")
        << deepFile(RegistryHive::MaxKeyDepth) << qint64(0) << true << QString();
    QTest::newRow("10,000 levels")
        << deepFile(10000) << qint64(0) << false << QStringLiteral("nested 10000 deep");
    QTest::newRow("30,000 levels")
        << deepFile(30000) << qint64(0) << false << QStringLiteral("nested 30000 deep");
    QTest::newRow("a 2 MiB line") << header + "[HKEY_LOCAL_MACHINE\\S]\r\n\"v\"=\"" +
                                         QByteArray(2 << 20, 'x') + "\"\r\n"
                                  << qint64(0) << false << QStringLiteral("longer than");
    QTest::newRow("300 MiB") << header << qint64(300) << false << QStringLiteral("300 MiB");
    QTest::newRow("values on a root key")
        << header + "[HKEY_LOCAL_MACHINE]\r\n\"OnRoot\"=\"kept\"\r\n"
        << qint64(0) << true << QString();
    QTest::newRow("a line break in a name")
        << header + "[HKEY_LOCAL_MACHINE\\S]\r\n\"a\nb\"=\"1\"\r\n"
        << qint64(0) << false << QStringLiteral("unterminated value name");
}

void tst_registry::hostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, accepted);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        if (sparseSize > 0)
            QVERIFY(f.resize(sparseSize << 20));
    }
    QElapsedTimer clock;
    clock.start();
    RegistryHive hive(path);
    const auto loaded = hive.load(QStringLiteral("stamp"));
    QCOMPARE(loaded.ok, accepted);
    if (!accepted) {
        QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
        QCOMPARE(loaded.setAsidePath, path + QStringLiteral(".bad-stamp"));
        QVERIFY(QFile::exists(loaded.setAsidePath));
        return;
    }
    // A change makes it write the whole file again: no bigger than what it read.
    modRegSettings(hive).CreateRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\New"));
    QVERIFY(QFileInfo(path).size() <= content.size() + 64);
    RegistryHive again(path);
    QVERIFY(again.load(QStringLiteral("x")).ok);
    QCOMPARE(again.serialize(), hive.serialize());
    if (content.contains("OnRoot"))
        QCOMPARE(modRegSettings(again).ReadRegValue(HKEY_LOCAL_MACHINE, QString(),
                                                    QStringLiteral("OnRoot")),
                 QStringLiteral("kept"));
    qInfo("loaded and rewritten in %lld ms", clock.elapsed());
}

// A settings file that is there but cannot be opened (left by a run as root) is never replaced:
// the start runs on defaults, seeds nothing to disk, and says whose file it is and what to do.
// Root could open the file anyway: as root the test runs this check again in a copy of itself
// that setpriv has made the unprivileged user "nobody".
void tst_registry::unreadableFileIsNeverOverwritten()
{
    const QString given = qEnvironmentVariable("ROUSEWICK_UNREADABLE_FILE");
    if (!given.isEmpty()) {
        checkUnreadableStart(given); // the unprivileged copy
        return;
    }
    // A "$" in the path: the command the message suggests must not expand it.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rw $HOME-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("rousewick/registry.reg"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("rousewick"))));
    const QByteArray original = "Windows Registry Editor Version 5.00\r\n\r\n"
                                "[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\SettingsMain]"
                                "\r\n\"AlarmTime\"=\"6:30:00 AM\"\r\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    if (::getuid() == 0) {
        if (!Unprivileged::canDropPrivileges())
            QSKIP("running as root without setpriv to drop privileges");
        // The folders are the user's, the file root's with mode 0600: as after a run with sudo.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        for (const QString &p : {dir.path(), dir.filePath(QStringLiteral("rousewick"))})
            QVERIFY(::chown(QFile::encodeName(p).constData(), Unprivileged::Nobody,
                            Unprivileged::Nobody) == 0);
        QProcessEnvironment env;
        env.insert(QStringLiteral("ROUSEWICK_UNREADABLE_FILE"), path);
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        Unprivileged::rerun(QStringLiteral("unreadableFileIsNeverOverwritten"), env);
        if (QTest::currentTestFailed())
            return;
    } else {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        checkUnreadableStart(path);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), original);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("rousewick"))).entryList(QDir::Files).size(), 1);
}

void tst_registry::checkUnreadableStart(const QString &path)
{
    QVERIFY2(!QFile(path).open(QIODevice::ReadOnly), "the file is readable: nothing to test");
    QList<MessageBox::Request> boxes;
    MessageBox::setHandler([&](const MessageBox::Request &r) { boxes << r; });
    {
        RousewickApp app({path, nullptr});
        app.start();
        // Runs on the defaults the seeding put in memory.
        QCOMPARE(app.settings().ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("SleepTimer")),
                 QStringLiteral("10"));
        QTRY_COMPARE(boxes.size(), 1);
    }
    MessageBox::setHandler(nullptr);
    const QString text = boxes[0].text;
    // The file's owner and the user the program runs as, each by their own name.
    const QString owner = QFileInfo(path).owner();
    for (const QString &part :
         {path, QStringLiteral("Permission denied"), QStringLiteral("chown"),
          QStringLiteral("saves no changes"), QStringLiteral("belongs to %1 ").arg(owner),
          QStringLiteral("sudo chown %1: '%2'").arg(FileSafety::userName(getuid()), path)})
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("belongs to %1 ").arg(QString::number(getuid()))) &&
                 (owner == settings::FileSafety::userName(getuid()) ||
                  text.contains(
                      QStringLiteral("runs as %1.").arg(settings::FileSafety::userName(getuid())))),
             qPrintable(text));
}

// A line break in a key or value name would end its line in the file and make the next start
// refuse the whole file: the write is refused, and the file stays readable.
void tst_registry::namesWithLineBreaksAreRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    RegistryHive hive(path);
    QCOMPARE(hive.createKey(HKEY_LOCAL_MACHINE, Key), ERROR_SUCCESS);
    QCOMPARE(hive.createKey(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\a\nb")),
             ERROR_INVALID_PARAMETER);
    QCOMPARE(hive.setValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("x\r\ny"), REG_SZ, "1"),
             ERROR_INVALID_PARAMETER);
    QVERIFY(!modRegSettings(hive).WriteRegValue(HKEY_LOCAL_MACHINE, Key,
                                                QStringLiteral("two\nlines"), QStringLiteral("v")));
    // Line breaks in the text itself are fine: they are stored in the hex form.
    QVERIFY(modRegSettings(hive).WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("t"),
                                               QStringLiteral("a\nb")));
    RegistryHive again(path);
    QVERIFY(again.load(QStringLiteral("x")).ok);
    QCOMPARE(modRegSettings(again).ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("t")),
             QStringLiteral("a\nb"));
}

// Text that could never be read back (more than the reader's 1,024 bytes) is not stored: the
// old value stays and the user hears why.
void tst_registry::overlongTextIsRefusedWithAMessage()
{
    RegistryHive hive;
    modRegSettings settings(hive);
    QStringList problems;
    settings.setProblemHandler([&](const QString &p) { problems << p; });
    settings.CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    QVERIFY(settings.WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmSound"),
                                   QString(1023, QLatin1Char('a'))));
    QVERIFY(!settings.WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmSound"),
                                    QString(1024, QLatin1Char('b'))));
    QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmSound")),
             QString(1023, QLatin1Char('a')));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(QStringLiteral("\"AlarmSound\"")) &&
                 problems[0].contains(QStringLiteral("1024 bytes")),
             qPrintable(problems[0]));
}

namespace
{

QString storedAlarm(const QString &path)
{
    RegistryHive hive(path);
    if (!hive.load(QStringLiteral("x")).ok)
        return QStringLiteral("(unreadable)");
    return modRegSettings(hive).ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"));
}

bool saveAlarm(RegistryHive &hive, const QString &time)
{
    modRegSettings(hive).CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    return modRegSettings(hive).WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"),
                                              time);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot open)");
}

} // namespace

// A full disk is named as such, and leaves the file as it was (on a disk that really fills up).
void tst_registry::fullDiskSaysWhy()
{
    if (SmallDisk::folder().isEmpty()) {
        SmallDisk::rerun(QStringLiteral("fullDiskSaysWhy"));
        return;
    }
    const QString path = SmallDisk::folder() + QStringLiteral("/registry.reg");
    RegistryHive hive(path);
    QString problem;
    hive.setWriteProblemHandler([&](const QString &p) { problem = p; });
    QVERIFY(saveAlarm(hive, QStringLiteral("6:00:00 AM")));
    SmallDisk::fill();
    saveAlarm(hive, QStringLiteral("7:00:00 AM"));
    QVERIFY2(problem.contains(QStringLiteral("No space left on device")), qPrintable(problem));
    QCOMPARE(storedAlarm(path), QStringLiteral("6:00:00 AM"));
    QCOMPARE(QDir(SmallDisk::folder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("filler"), QStringLiteral("registry.reg")}));
}

// Whatever someone puts beside the settings file (in a folder a group shares, say) is never
// written through: a link or a named pipe where a temporary file might go. The save goes to the
// file itself, at once, and leaves what was planted as it was.
void tst_registry::savesNoOneCanRedirect_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a link to a named pipe") << "link-fifo";
}
void tst_registry::savesNoOneCanRedirect()
{
    QFETCH(QString, planted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const QString victim = dir.filePath(QStringLiteral("bashrc"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("echo hello\n");
    }
    RegistryHive hive(path);
    QVERIFY(saveAlarm(hive, QStringLiteral("6:00:00 AM")));
    // Every name a save has ever used or might use for its temporary file.
    QStringList spots = {path + QStringLiteral(".tmp")};
    for (int i = 0; i < 16; ++i)
        spots << QStringLiteral("%1.%2.tmp").arg(path).arg(i, 8, 16, QLatin1Char('0'));
    if (planted != QLatin1String("link"))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    for (const QString &spot : spots) {
        const QByteArray name = QFile::encodeName(spot);
        if (planted == QLatin1String("fifo"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else
            QVERIFY(
                ::symlink(
                    QFile::encodeName(planted == QLatin1String("link") ? victim : fifo).constData(),
                    name.constData()) == 0);
    }
    QString problem;
    hive.setWriteProblemHandler([&](const QString &p) { problem = p; });
    QVERIFY(saveAlarm(hive, QStringLiteral("7:00:00 AM"))); // a pipe would hang here
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(contents(victim), QByteArray("echo hello\n"));
    struct stat info {
    };
    QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode));
    QCOMPARE(storedAlarm(path), QStringLiteral("7:00:00 AM"));
    for (const QString &spot : spots)
        QVERIFY(
            ::lstat(QFile::encodeName(spot).constData(), &info) == 0 &&
            (planted == QLatin1String("fifo") ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode)));
}

// A link at the settings file's name is followed only when it is the user's (or root's): one
// that another user put there (in a folder they share) is refused with the reason, and nothing
// is written through it. As root the check also runs as "nobody" against a link of a third user.
void tst_registry::anotherUsersLinkIsNotFollowed()
{
    const QString given = qEnvironmentVariable("ROUSEWICK_FOREIGN_LINK");
    QTemporaryDir dir;
    QString path = given;
    if (given.isEmpty()) {
        if (::getuid() != 0)
            QSKIP("only root can plant a link of another user's here");
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
        const QString victim = dir.filePath(QStringLiteral("victim"));
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("precious\n");
        }
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0666) == 0);
        path = dir.filePath(QStringLiteral("registry.reg"));
        QVERIFY(::symlink("victim", QFile::encodeName(path).constData()) == 0);
        constexpr uid_t Daemon = 1; // a third user, neither root nor "nobody"
        QVERIFY(::lchown(QFile::encodeName(path).constData(), Daemon, Daemon) == 0);
    }
    RegistryHive hive(path);
    const auto result = hive.load(QStringLiteral("x"));
    QVERIFY(!result.ok && result.unreadable);
    QVERIFY2(result.error.contains(QStringLiteral("is a symbolic link that belongs to ")) &&
                 result.error.contains(QStringLiteral("does not follow it")),
             qPrintable(result.error));
    saveAlarm(hive, QStringLiteral("7:00:00 AM"));
    const QString victim = QFileInfo(path).path() + QStringLiteral("/victim");
    QCOMPARE(contents(victim), QByteArray("precious\n"));
    // Saving alone (a first run that finds the link only then) refuses it too.
    const auto saved = FileSafety::replaceFile(path, "overwritten");
    QVERIFY2(saved.problem.contains(QStringLiteral("does not follow it")),
             qPrintable(saved.problem));
    QCOMPARE(contents(victim), QByteArray("precious\n"));
    if (given.isEmpty() && Unprivileged::canDropPrivileges()) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("ROUSEWICK_FOREIGN_LINK"), path);
        Unprivileged::rerun(QStringLiteral("anotherUsersLinkIsNotFollowed"), env);
    }
}

// The file beside the settings that keeps when the alarms were last looked at is read and
// written by the same rules: another's link is not followed (its target is left as it was), a
// pipe or a device is neither opened for reading (which would block the start for good) nor
// replaced, and each says why.
void tst_registry::lastSeenKeepsTheSettingsFilesRules_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("said");
    QTest::newRow("another's link to the user's file") << "foreign link"
                                                       << "does not follow it";
    QTest::newRow("another's dangling link") << "foreign dangling"
                                             << "does not follow it";
    QTest::newRow("a pipe") << "fifo"
                            << "is a named pipe (FIFO)";
    QTest::newRow("the user's link to a pipe") << "own link to fifo"
                                               << "is a named pipe (FIFO)";
}
void tst_registry::lastSeenKeepsTheSettingsFilesRules()
{
    QFETCH(QString, planted);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("last-seen"));
    const QString target = dir.filePath(QStringLiteral("notes.txt"));
    const QByteArray name = QFile::encodeName(path);
    if (planted.startsWith(QLatin1String("foreign"))) {
        if (::getuid() != 0)
            QSKIP("only root can plant a link of another user's here");
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
        if (planted == QLatin1String("foreign link")) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("precious\n");
        }
        QVERIFY(::symlink("notes.txt", name.constData()) == 0);
        constexpr uid_t Daemon = 1;
        QVERIFY(::lchown(name.constData(), Daemon, Daemon) == 0);
    } else {
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
        if (planted == QLatin1String("fifo"))
            QVERIFY(::rename(QFile::encodeName(target).constData(), name.constData()) == 0);
        else
            QVERIFY(::symlink("notes.txt", name.constData()) == 0);
    }
    const QString lookAt = planted == QLatin1String("fifo") ? path : target;
    struct stat before {
    };
    const bool existed = ::stat(QFile::encodeName(lookAt).constData(), &before) == 0;
    LastSeen seen(dir.filePath(QStringLiteral("registry.reg")));
    QString problem;
    QVERIFY(!seen.read(&problem).isValid()); // and returns at once
    QVERIFY2(problem.contains(said), qPrintable(problem));
    QString error;
    QVERIFY(!seen.write(QDateTime::currentDateTimeUtc(), &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    struct stat after {
    };
    QCOMPARE(::stat(QFile::encodeName(lookAt).constData(), &after) == 0, existed);
    if (existed) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
    }
}

// Settings kept with a dotfile manager: ~/.config a link into a repository, the settings file in
// it a relative link to a file elsewhere in the repository. The link is read from the folder it
// really lies in, so loads and saves reach the same file.
void tst_registry::relativeLinksFromTheRealFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("repo/config/rousewick"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("repo/shared"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("repo/config")),
                        dir.filePath(QStringLiteral("config"))));
    const QString real = dir.filePath(QStringLiteral("repo/shared/registry.reg"));
    {
        RegistryHive seed(real);
        QVERIFY(saveAlarm(seed, QStringLiteral("6:00:00 AM")));
    }
    QVERIFY(::symlink("../../shared/registry.reg",
                      QFile::encodeName(
                          dir.filePath(QStringLiteral("repo/config/rousewick/registry.reg")))
                          .constData()) == 0);
    const QString path = dir.filePath(QStringLiteral("config/rousewick/registry.reg"));
    RegistryHive hive(path);
    QVERIFY(hive.load(QStringLiteral("x")).ok);
    QCOMPARE(
        modRegSettings(hive).ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime")),
        QStringLiteral("6:00:00 AM"));
    QString problem;
    hive.setWriteProblemHandler([&](const QString &p) { problem = p; });
    QVERIFY(saveAlarm(hive, QStringLiteral("7:00:00 AM")));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(storedAlarm(real), QStringLiteral("7:00:00 AM"));
    QCOMPARE(storedAlarm(path), QStringLiteral("7:00:00 AM"));
    QVERIFY(
        QFileInfo(dir.filePath(QStringLiteral("repo/config/rousewick/registry.reg"))).isSymLink());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("shared")))); // nothing made beside
}

// A save keeps what the user set on the file: its permissions, its group, its other names.
void tst_registry::savesKeepModeGroupAndHardLinks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const QString other = dir.filePath(QStringLiteral("also.reg"));
    RegistryHive hive(path);
    QVERIFY(saveAlarm(hive, QStringLiteral("6:00:00 AM")));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(::chmod(name.constData(), 0640) == 0);
    // A group of the user's own other than the first (root may choose any).
    gid_t group = ::getegid();
    if (::getuid() == 0)
        group = 4;
    else if (gid_t groups[64]; ::getgroups(64, groups) > 1)
        group = groups[1] == ::getegid() ? groups[0] : groups[1];
    QVERIFY(::chown(name.constData(), uid_t(-1), group) == 0);
    QVERIFY(::link(name.constData(), QFile::encodeName(other).constData()) == 0);
    QVERIFY(saveAlarm(hive, QStringLiteral("7:00:00 AM")));
    struct stat info {
    };
    QVERIFY(::stat(name.constData(), &info) == 0);
    QCOMPARE(int(info.st_mode & 07777), 0640);
    QCOMPARE(info.st_gid, group);
    QCOMPARE(int(info.st_nlink), 2);
    QCOMPARE(storedAlarm(other), QStringLiteral("7:00:00 AM"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("also.reg"), QStringLiteral("registry.reg")}));
}

// A file with other hard links is written in place. Its whole new text is on the disk beside it
// before it is touched, so a crash in the middle of that write (the file left empty) is mended
// at the next start, which says so, and the other names see the mended file too.
void tst_registry::aHardLinkedFileTornByACrashIsMended()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const QString other = dir.filePath(QStringLiteral("also.reg"));
    {
        RegistryHive hive(path);
        QVERIFY(saveAlarm(hive, QStringLiteral("6:00:00 AM")));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) ==
                0);
        hive.setBeforeCommitHook([] { return false; }); // dies with the file emptied
        saveAlarm(hive, QStringLiteral("7:00:00 AM"));
    }
    QCOMPARE(contents(path), QByteArray()); // torn
    RegistryHive hive(path);
    const auto loaded = hive.load(QStringLiteral("x"));
    QVERIFY(loaded.ok);
    QVERIFY2(loaded.recovered.contains(QStringLiteral("has been put back")),
             qPrintable(loaded.recovered));
    QCOMPARE(storedAlarm(path), QStringLiteral("7:00:00 AM"));
    QCOMPARE(storedAlarm(other), QStringLiteral("7:00:00 AM"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("also.reg"), QStringLiteral("registry.reg")}));
    // Nothing to mend the next time.
    RegistryHive again(path);
    QVERIFY(again.load(QStringLiteral("x")).recovered.isEmpty());
}

// Saves killed between writing their temporary file and renaming it leave it behind; a start
// removes those of its own making that nothing has touched for a while, and nothing else.
void tst_registry::temporariesOfKilledSavesAreSwept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const auto plant = [&](const QString &name, bool old) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Windows Registry Editor Version 5.00\r\n");
        f.close();
        if (old) {
            const struct timeval times[2] = {{1, 0}, {1, 0}};
            QVERIFY(::utimes(QFile::encodeName(f.fileName()).constData(), times) == 0);
        }
    };
    plant(QStringLiteral("registry.reg"), false);
    plant(QStringLiteral("registry.reg.0123abcd.tmp"), true);  // a killed save's: goes
    plant(QStringLiteral("registry.reg.89abcdef.tmp"), false); // a save under way: stays
    plant(QStringLiteral("registry.reg.notes.tmp"), true);     // not a name saves give
    plant(QStringLiteral("other.0123abcd.tmp"), true);         // another file's
    QVERIFY(::symlink("registry.reg.0123abcd.tmp",
                      QFile::encodeName(dir.filePath(QStringLiteral("registry.reg.fedcba98.tmp")))
                          .constData()) == 0); // a link: never followed nor removed
    QStringList stays = {QStringLiteral("other.0123abcd.tmp"), QStringLiteral("registry.reg"),
                         QStringLiteral("registry.reg.89abcdef.tmp"),
                         QStringLiteral("registry.reg.fedcba98.tmp"),
                         QStringLiteral("registry.reg.notes.tmp")};
    if (::getuid() == 0) { // another user's is left to them
        plant(QStringLiteral("registry.reg.00000001.tmp"), true);
        QVERIFY(::chown(QFile::encodeName(dir.filePath(QStringLiteral("registry.reg.00000001.tmp")))
                            .constData(),
                        1, 1) == 0);
        stays << QStringLiteral("registry.reg.00000001.tmp");
    }
    RegistryHive hive(path);
    QVERIFY(hive.load(QStringLiteral("x")).ok);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::System);
    stays.sort();
    left.sort();
    QCOMPARE(left, stays);
}

// Settings kept as a link into a repository (as dotfile managers keep them): every save goes
// through the link to its target, which changes in one step, and the link stays a link. Also
// when the target is not there yet, and through a chain of links.
void tst_registry::savedThroughALink_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("chain");
    QTest::newRow("a link to a file") << true << false;
    QTest::newRow("a link to a file not yet there") << false << false;
    QTest::newRow("a link to a link") << true << true;
}
void tst_registry::savedThroughALink()
{
    QFETCH(bool, targetExists);
    QFETCH(bool, chain);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles/rousewick"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config/rousewick"))));
    const QString target = dir.filePath(QStringLiteral("dotfiles/rousewick/registry.reg"));
    const QString path = dir.filePath(QStringLiteral("config/rousewick/registry.reg"));
    if (targetExists) {
        RegistryHive seed(target);
        modRegSettings(seed).CreateRegKey(HKEY_LOCAL_MACHINE, Key);
        modRegSettings(seed).WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"),
                                           QStringLiteral("6:00:00 AM"));
    }
    // Relative, as dotfile managers make them.
    QString linkTo = QStringLiteral("../../dotfiles/rousewick/registry.reg");
    if (chain) {
        QVERIFY(QFile::link(linkTo, dir.filePath(QStringLiteral("config/rousewick/real.reg"))));
        linkTo = QStringLiteral("real.reg");
    }
    QVERIFY(::symlink(QFile::encodeName(linkTo).constData(), QFile::encodeName(path).constData()) ==
            0);
    RegistryHive hive(path);
    QVERIFY(hive.load(QStringLiteral("x")).ok);
    QString problem;
    hive.setWriteProblemHandler([&](const QString &p) { problem = p; });
    modRegSettings(hive).CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    QVERIFY(modRegSettings(hive).WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"),
                                               QStringLiteral("7:00:00 AM")));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    RegistryHive again(target);
    QVERIFY(again.load(QStringLiteral("x")).ok);
    QCOMPARE(
        modRegSettings(again).ReadRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime")),
        QStringLiteral("7:00:00 AM"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("dotfiles/rousewick"))).entryList(QDir::Files),
             QStringList{QStringLiteral("registry.reg")}); // no temporary file left
}

// Anything but a regular file where the settings file should be (a named pipe would hold the
// start up in open() for ever) is refused at once with a message naming it, and left alone.
void tst_registry::specialFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("named pipe") << "fifo"
                                << "is a named pipe (FIFO), not a settings file";
    QTest::newRow("link to a named pipe") << "link-fifo"
                                          << "is a named pipe (FIFO)";
    QTest::newRow("socket") << "socket"
                            << "is a socket, not a settings file";
    QTest::newRow("link to a device") << "device"
                                      << "is a character device";
}
void tst_registry::specialFilesAreLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    QLocalServer server;
    if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("link-fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == QLatin1String("socket")) {
        QVERIFY(server.listen(path));
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    QElapsedTimer clock;
    clock.start();
    RegistryHive hive(path);
    const auto result = hive.load(QStringLiteral("x"));
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(!result.ok && result.unreadable);
    QVERIFY2(result.error.contains(path) && result.error.contains(told), qPrintable(result.error));
    QVERIFY(result.setAsidePath.isEmpty());
    // Nothing is written over it.
    modRegSettings(hive).CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    modRegSettings(hive).WriteRegValue(HKEY_LOCAL_MACHINE, Key, QStringLiteral("AlarmTime"),
                                       QStringLiteral("7:00:00 AM"));
    struct stat info {
    };
    QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0);
    QVERIFY(!S_ISREG(info.st_mode));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::System);
    left.removeAll(QStringLiteral("pipe"));
    QCOMPARE(left, QStringList{QStringLiteral("registry.reg")}); // no temporary file left
}

// A folder that cannot be made says why, as the other messages do.
void tst_registry::aFolderThatCannotBeMadeSaysWhy()
{
    QTemporaryDir dir;
    QFile inTheWay(dir.filePath(QStringLiteral("config")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    RegistryHive hive(dir.filePath(QStringLiteral("config/rousewick/registry.reg")));
    QString problem;
    hive.setWriteProblemHandler([&](const QString &p) { problem = p; });
    modRegSettings(hive).CreateRegKey(HKEY_LOCAL_MACHINE, Key);
    QVERIFY2(problem.contains(QStringLiteral("cannot create the folder")) &&
                 problem.contains(QStringLiteral("config is a regular file, not a folder")),
             qPrintable(problem));
    QCOMPARE(hive.unsavedProblem(), problem);
}

// A save that fails at Exit is told before the program ends, in a box the user acknowledges.
void tst_registry::aFailedSaveAtExitIsToldBeforeTheEnd()
{
    if (SmallDisk::folder().isEmpty()) {
        SmallDisk::rerun(QStringLiteral("aFailedSaveAtExitIsToldBeforeTheEnd"));
        return;
    }
    const QString path = SmallDisk::folder() + QStringLiteral("/registry.reg");
    QStringList events;
    MessageBox::setHandler(
        [&](const MessageBox::Request &r) { events << QStringLiteral("box: ") + r.text; });
    {
        RousewickApp app({path, nullptr});
        app.setQuitHandler([&] { events << QStringLiteral("ended"); });
        app.start();
        app.splash()->Timer1_Timer();
        QTRY_VERIFY(app.hasClock());
        QTest::qWait(50);
        events.clear();
        // The disk fills up: the save at Exit cannot be written.
        SmallDisk::fill();
        app.runCommand(QStringLiteral("quit"));
        QTRY_VERIFY(events.contains(QStringLiteral("ended")));
    }
    MessageBox::setHandler(nullptr);
    QVERIFY2(events.size() >= 2, qPrintable(events.join('|')));
    QVERIFY2(
        events.last() == QLatin1String("ended") &&
            events[events.size() - 2].contains(QStringLiteral("could not save its settings")) &&
            events[events.size() - 2].contains(QStringLiteral("No space left on device")),
        qPrintable(events.join('|')));
}

QTEST_MAIN(tst_registry)
#include "tst_registry.moc"
