#include "app/RousewickApp.h"
#include "app/MessageBox.h"
#include "app/modRegSettings.h"
#include "platform/RegistryHive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {
const QString Key = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsMain");
constexpr int NoValue = -1;
constexpr int NoKey = -2;

QByteArray dword(int32_t n) { return QByteArray(reinterpret_cast<const char *>(&n), 4); }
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
    QTest::newRow("missing key") << NoKey << QByteArray() << "" << "a" << false << NoKey
                                 << QByteArray();
    QTest::newRow("new value becomes text")
        << NoValue << QByteArray() << "" << "abc" << true << int(REG_SZ) << QByteArray("abc\0", 4);
    QTest::newRow("empty text") << int(REG_SZ) << QByteArray("\0", 1) << "" << "" << true
                                << int(REG_SZ) << QByteArray("\0", 1);
    QTest::newRow("no bytes at all")
        << int(REG_SZ) << QByteArray() << "" << "z" << true << int(REG_SZ) << QByteArray("z\0", 2);
    QTest::newRow("trailing NUL dropped") << int(REG_SZ) << QByteArray("abc\0", 4) << "abc"
                                          << "abc" << true << int(REG_SZ)
                                          << QByteArray("abc\0", 4);
    QTest::newRow("no terminator reads whole")
        << int(REG_SZ) << QByteArray("abc") << "abc" << "de" << true << int(REG_SZ)
        << QByteArray("de\0", 3);
    QTest::newRow("1024 bytes read whole")
        << int(REG_SZ) << k1024 << QString::fromLatin1(k1024) << "short" << true << int(REG_SZ)
        << QByteArray("short\0", 6);
    QTest::newRow("1025 bytes read empty, not overwritten")
        << int(REG_SZ) << k1025 << "" << "short" << false << int(REG_SZ) << k1025;
    QTest::newRow("DWORD read and rewritten") << int(REG_DWORD) << dword(261) << "261" << "300"
                                              << true << int(REG_DWORD) << dword(300);
    QTest::newRow("negative DWORD") << int(REG_DWORD) << dword(-5) << "-5" << "-7.5" << true
                                    << int(REG_DWORD) << dword(-8);
    QTest::newRow("DWORD from text without a number")
        << int(REG_DWORD) << dword(1) << "1" << "abc" << true << int(REG_DWORD) << dword(0);
    QTest::newRow("DWORD halves to even") << int(REG_DWORD) << dword(1) << "1" << " +2.5xyz"
                                          << true << int(REG_DWORD) << dword(2);
    QTest::newRow("binary reads empty") << 3 << QByteArray("\x01\x02", 2) << "" << "t" << true
                                        << int(REG_SZ) << QByteArray("t\0", 2);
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
    QCOMPARE(modRegSettings(reread).ReadRegValue(HKEY_LOCAL_MACHINE, Key,
                                                 QStringLiteral("AlarmTime")),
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

QTEST_MAIN(tst_registry)
#include "tst_registry.moc"
