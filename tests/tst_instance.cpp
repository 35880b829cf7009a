// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the one-clock rendezvous, without a display.
#include "Unprivileged.h"
#include "app/CommandLine.h"
#include "desktop/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using desktop::SingleInstance;

class tst_instance : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("command");
        using R = CommandLine::Request;
        QTest::newRow("nothing starts") << QStringList{} << int(R::Start) << QByteArray();
        QTest::newRow("Qt's own option")
            << QStringList{"-platform", "xcb"} << int(R::Start) << QByteArray();
        QTest::newRow("help") << QStringList{"--help"} << int(R::Help) << QByteArray();
        QTest::newRow("help wins")
            << QStringList{"--snooze", "--help"} << int(R::Help) << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << int(R::Version) << QByteArray();
        QTest::newRow("show") << QStringList{"--show"} << int(R::Remote) << QByteArray("show");
        QTest::newRow("snooze") << QStringList{"--snooze"} << int(R::Remote)
                                << QByteArray("snooze");
        QTest::newRow("shut-off") << QStringList{"--shut-off"} << int(R::Remote)
                                  << QByteArray("shut-off");
        QTest::newRow("quit") << QStringList{"--quit"} << int(R::Remote) << QByteArray("quit");
        QTest::newRow("same twice")
            << QStringList{"--quit", "--quit"} << int(R::Remote) << QByteArray("quit");
        QTest::newRow("two commands")
            << QStringList{"--snooze", "--quit"} << int(R::Invalid) << QByteArray();
        QTest::newRow("unknown") << QStringList{"--snoze"} << int(R::Invalid) << QByteArray();
        QTest::newRow("stray word") << QStringList{"snooze"} << int(R::Invalid) << QByteArray();
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QByteArray, command);
        const auto request = CommandLine::parse(arguments);
        QCOMPARE(int(request.kind), kind);
        QCOMPARE(request.command, command);
        QCOMPARE(request.error.isEmpty(), kind != CommandLine::Request::Invalid);
    }

    void rendezvousIsPerDisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("name");
        QTest::newRow(":0") << ":0"
                            << ""
                            << "x11-0";
        QTest::newRow(":0.1 is :0") << ":0.1"
                                    << ""
                                    << "x11-0";
        QTest::newRow("unix:0 is :0") << "unix:0"
                                      << ""
                                      << "x11-0";
        QTest::newRow(":12") << ":12"
                             << "wayland-0"
                             << "x11-12";
        QTest::newRow("remote") << "host/x:10.0"
                                << ""
                                << "x11-host_x_10.0";
        QTest::newRow("wayland only") << ""
                                      << "wayland-1"
                                      << "wayland-wayland-1";
        QTest::newRow("none") << ""
                              << ""
                              << "no-display";
    }
    void rendezvousIsPerDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, name);
        const QByteArray oldDisplay = qgetenv("DISPLAY"), oldWayland = qgetenv("WAYLAND_DISPLAY");
        qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
        qputenv("DISPLAY", display.toUtf8());
        qputenv("WAYLAND_DISPLAY", wayland.toUtf8());
        const QString path = SingleInstance::rendezvousPath();
        qputenv("DISPLAY", oldDisplay);
        qputenv("WAYLAND_DISPLAY", oldWayland);
        QCOMPARE(path, QStringLiteral("/run/user/1000/rousewick/") + name);
    }

    // The first claim wins; a later one loses and its command reaches the first, answered.
    void secondStartHandsOver()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/rousewick/x11-0");
        SingleInstance first(path);
        QString error;
        QVERIFY2(first.claim(&error), qPrintable(error));
        QCOMPARE(QFileInfo(dir.path() + QStringLiteral("/rousewick")).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                 QFile::Permissions());

        SingleInstance second(path);
        QVERIFY(!second.claim(&error));
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QSignalSpy received(&first, &SingleInstance::commandReceived);
        for (const QByteArray &command : {QByteArray("snooze"), QByteArray("nonsense")}) {
            auto answer = std::async(std::launch::async,
                                     [&] { return SingleInstance::send(path, command, 3000); });
            while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
                QCoreApplication::processEvents();
            const auto got = answer.get();
            QVERIFY2(got.delivered, qPrintable(got.error));
            QCOMPARE(got.reply,
                     command == "snooze" ? QByteArray("ok") : QByteArray("unknown command"));
        }
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toString(), QStringLiteral("snooze"));
    }

    // What a program that died leaves behind (its socket, its lock) does not keep a new one out,
    // and nothing answers a command then.
    void leftoversOfADeadProgram()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/rousewick/x11-0");
        {
            QString error;
            SingleInstance dead(path);
            QVERIFY(dead.claim(&error));
        }
        // A program that ends removes what it made; one that was killed leaves it all.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        QVERIFY(QDir().mkdir(QFileInfo(path).path()));
        QVERIFY(chmod(QFile::encodeName(QFileInfo(path).path()).constData(), 0700) == 0);
        QFile socketFile(path);
        QVERIFY(socketFile.open(QIODevice::WriteOnly)); // a stale file where the socket was
        socketFile.close();
        QFile lock(path + QStringLiteral(".lock")); // held by a process that is gone
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\ntst_instance\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        const auto none = SingleInstance::send(path, "show", 500);
        QVERIFY(!none.delivered);
        QVERIFY2(none.error.contains(QLatin1String("not running")), qPrintable(none.error));
        QString error;
        SingleInstance next(path);
        QVERIFY2(next.claim(&error), qPrintable(error));
    }

    // The runtime folder itself must be the user's alone (as XDG_RUNTIME_DIR is): in one that
    // others may enter or write in, a stranger could answer in the program's place.
    void aRuntimeFolderOthersCanEnterIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString path = dir.path() + QStringLiteral("/rousewick/x11-0");
        QString error;
        SingleInstance instance(path);
        QVERIFY(!instance.claim(&error));
        QVERIFY2(error.contains(QLatin1String("is open to other users")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(path));
        const auto answer = SingleInstance::send(path, "next", 500);
        QVERIFY(!answer.delivered);
        QVERIFY2(answer.error.contains(QLatin1String("not a private folder")),
                 qPrintable(answer.error));
    }

    // Later starts that connect and never send a whole command are not held: past a few, new
    // ones are turned away at once, and each is dropped after a short while.
    void silentPeersAreDropped()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/rousewick/x11-0");
        SingleInstance instance(path);
        instance.setPeerTimeoutMs(300);
        QString error;
        QVERIFY2(instance.claim(&error), qPrintable(error));
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < SingleInstance::MaxPeers + 8; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(path);
            QVERIFY(silent.back()->waitForConnected(1000));
            silent.back()->write("sno"); // never a whole line
            QCoreApplication::processEvents();
        }
        const auto connected = [&] {
            QCoreApplication::processEvents();
            return std::count_if(silent.begin(), silent.end(), [](const auto &s) {
                s->waitForReadyRead(1);
                return s->state() == QLocalSocket::ConnectedState;
            });
        };
        QTRY_VERIFY(connected() <= SingleInstance::MaxPeers);
        QTRY_COMPARE(connected(), 0);
        // And the program still answers.
        auto answer = std::async(std::launch::async,
                                 [&] { return SingleInstance::send(path, "show", 3000); });
        while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        QVERIFY(answer.get().delivered);
    }

    // A rendezvous folder someone else owns is never used, nor one others can enter: root's,
    // seen by an ordinary user (as root, by a copy of this test run as "nobody"), and, as root,
    // one given to "nobody".
    void foreignFolderRefused()
    {
        const QString given = qEnvironmentVariable("ROUSEWICK_FOREIGN_FOLDER");
        if (!given.isEmpty()) {
            checkForeignFolder(given); // the unprivileged copy
            return;
        }
        if (getuid() != 0) {
            // Every system has folders of root's that an ordinary user can look into.
            const QString roots = QDir::rootPath() + QStringLiteral("usr");
            struct stat info {
            };
            QVERIFY(stat(QFile::encodeName(roots).constData(), &info) == 0 && info.st_uid == 0);
            checkForeignFolder(roots);
            return;
        }
        if (!Unprivileged::canDropPrivileges())
            QSKIP("running as root without setpriv to drop privileges");
        QTemporaryDir dir;
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString roots = dir.path() + QStringLiteral("/rousewick");
        QVERIFY(QDir().mkpath(roots));
        QProcessEnvironment env;
        env.insert(QStringLiteral("ROUSEWICK_FOREIGN_FOLDER"), roots);
        Unprivileged::rerun(QStringLiteral("foreignFolderRefused"), env);
        if (QTest::currentTestFailed())
            return;
        // Root's own runtime folder, private again, with a rendezvous folder given away in it.
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);
        const QString away = dir.path() + QStringLiteral("/given");
        QVERIFY(QDir().mkpath(away));
        QVERIFY(chown(QFile::encodeName(away).constData(), Unprivileged::Nobody,
                      Unprivileged::Nobody) == 0);
        checkForeignFolder(away);
    }

private:
    static void checkForeignFolder(const QString &folder)
    {
        QString error;
        SingleInstance instance(folder + QStringLiteral("/x11-0"));
        QVERIFY(!instance.claim(&error));
        QVERIFY2(error.contains(QLatin1String("another user")), qPrintable(error));
        const auto answer = SingleInstance::send(folder + QStringLiteral("/x11-0"), "quit", 500);
        QVERIFY(!answer.delivered);
        QVERIFY2(answer.error.contains(QLatin1String("private")), qPrintable(answer.error));
    }
};

QTEST_GUILESS_MAIN(tst_instance)
#include "tst_instance.moc"
