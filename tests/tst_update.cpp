// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against a local HTTP server started by the test (127.0.0.1 only).
#include "Child.h"
#include "ProgramFixture.h"
#include "ReadsAsShown.h"

#include "update/UpdateCheck.h"
#include "update/frmUpChek.h"

#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace
{

// Answers GET requests from a table of paths; a path missing from it gets a 404, and
// "/silent" never gets an answer at all.
class TestHttpServer : public QObject
{
public:
    // Bodies are looked up at each request, so a case may change one between two checks.
    QMap<QString, QByteArray> bodies;

    // The system picks the port when the server starts listening, so url() is valid only after
    // construction.
    TestHttpServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Every pending connection is drained on each signal, since one newConnection may
            // stand for several.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The request is answered at its first readyRead, from whatever bytes have arrived
                // by then.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                // Each socket deletes itself once the connection closes.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        // The path is the second space-separated word, so "GET /v HTTP/1.1" gives "/v". A request
        // with fewer words gives an empty path, which gets a 404.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        // The socket is left open with no reply, so the client ends only by its own timeout.
        if (path == QLatin1String("/silent"))
            return;
        QByteArray head;
        QByteArray body;
        // A path that is present but has an empty body still gets a 200 with length 0.
        if (bodies.contains(path)) {
            body = bodies.value(path);
            head = "HTTP/1.1 200 OK\r\n";
        } else {
            body = "<html>not here</html>";
            head = "HTTP/1.1 404 Not Found\r\n";
        }
        // Content-Length and Connection: close mark where the body ends, and the server then
        // closes its side.
        socket->write(head + "Content-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    QTcpServer m_server;
};

} // namespace

class tst_update : public QObject
{
    Q_OBJECT

    static void point(Program &p, const QString &versionUrl, const QString &testUrl)
    {
        // The key is created first, then both addresses are written under HKEY_LOCAL_MACHINE in
        // Catalogue::SettingsUpdate.
        auto &s = p.app->settings();
        s.CreateRegKey(HKEY_LOCAL_MACHINE, Catalogue::SettingsUpdate);
        s.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsUpdate, QStringLiteral("VersionURL"),
                        versionUrl);
        s.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsUpdate,
                        QStringLiteral("ConnectionTestURL"), testUrl);
    }
    // Opens the update window and checks. A server that answers is given all the time a busy
    // machine may need; one that never answers is given up on after `fetchMs`, which is what
    // that case tests (its outcome is the same however slow the machine is).
    static frmUpChek &openAndCheck(Program &p, int fetchMs = 20000)
    {
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdUpdate"), Qt::LeftButton);
        // Clicking cmdUpdate on the main window opens the update window, which is then reached
        // through p.app->updater().
        frmUpChek *window = p.app->updater();
        // QVERIFY returns from its enclosing function, which cannot happen in one that returns a
        // reference, so it runs inside a void lambda where a failure is still recorded.
        [&] { QVERIFY(window); }();
        // The first timeout is 20000 in every case here; only the fetch limit varies.
        window->setTimeouts(20000, fetchMs);
        QSignalSpy done(window, &frmUpChek::checkFinished);
        QTest::mouseClick(child<QPushButton>(*window, "cmdCheck"), Qt::LeftButton);
        // The wait allows the fetch limit plus 25 seconds, so a silent server is given up on well
        // before the spy stops waiting.
        [&] { QVERIFY(done.wait(fetchMs + 25000)); }();
        return *window;
    }
    static QColor statusColour(frmUpChek &w)
    {
        // This is lblstat's text colour: green (0, 255, 0) when an update is offered, red (255, 0,
        // 0) otherwise.
        return child<QLabel>(w, "lblstat")->palette().color(QPalette::WindowText);
    }

private slots:
    // A fixed English locale keeps times such as "9:15:00 AM" the same on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // isNewer compares plain strings: "1.10.0" is not newer than "1.9.0" because '1' < '9' at the
    // third character, and "1.1.0\r\n" is newer than "1.1.0" because it is longer with the same
    // start.
    void comparisonIsOrdinal_data()
    {
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << "1.1.0"
                               << "1.1.0" << false;
        QTest::newRow("trailing line break") << "1.1.0\r\n"
                                             << "1.1.0" << true;
        QTest::newRow("1.10.0 against 1.9.0") << "1.10.0"
                                              << "1.9.0" << false;
        QTest::newRow("empty") << ""
                               << "1.1.0" << false;
        QTest::newRow("greater") << "1.2.0"
                                 << "1.1.0" << true;
    }
    void comparisonIsOrdinal()
    {
        QFETCH(QString, fetched);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(UpdateCheck::isNewer(fetched, installed), newer);
    }

    void loadShowsTheInstalledVersion()
    {
        Program p;
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdUpdate"), Qt::LeftButton);
        frmUpChek *w = p.app->updater();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Rousewick Updater"));
        QCOMPARE(child<QLabel>(*w, "lblAppVer")->text(),
                 QStringLiteral("Your Rousewick Version is 1.1.0"));
        QCOMPARE(child<QLabel>(*w, "Label1")->text(), QStringLiteral("Latest Version is"));
        // The status label and the update button stay hidden until a check has run.
        QVERIFY(!child<QLabel>(*w, "lblstat")->isVisible());
        QVERIFY(!child<QPushButton>(*w, "cmdUpdate")->isVisible());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->size(), QSize(249, 175));
    }

    // Each row gives the path fetched, the body at /v, the expected lblVer text and the expected
    // lblstat text. A 404, no answer or an oversized body each give an empty version and "No
    // Updates Available", with no message box.
    void check_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("status");
        QTest::newRow("equal") << "/v" << QByteArray("1.1.0") << "1.1.0"
                               << "No Updates Available";
        QTest::newRow("trailing line break") << "/v" << QByteArray("1.1.0\r\n") << "1.1.0\r\n"
                                             << "Update Available to 1.1.0\r\n";
        QTest::newRow("1.10.0 sorts after 1.1.0") << "/v" << QByteArray("1.10.0") << "1.10.0"
                                                  << "Update Available to 1.10.0";
        QTest::newRow("greater") << "/v" << QByteArray("1.2.0") << "1.2.0"
                                 << "Update Available to 1.2.0";
        QTest::newRow("empty body") << "/v" << QByteArray() << ""
                                    << "No Updates Available";
        QTest::newRow("404") << "/missing" << QByteArray() << ""
                             << "No Updates Available";
        QTest::newRow("never answers") << "/silent" << QByteArray() << ""
                                       << "No Updates Available";
        // 300 KiB of '9' is far beyond what the check accepts, so nothing is shown.
        QTest::newRow("far over the cap") << "/v" << QByteArray(qsizetype(300) * 1024, '9') << ""
                                          << "No Updates Available";
        // Markup is kept as plain text, so the tags appear literally in both labels.
        QTest::newRow("markup stays text")
            << "/v" << QByteArray("<b>2.0</b><img src=x>") << "<b>2.0</b><img src=x>"
            << "Update Available to <b>2.0</b><img src=x>";
    }
    void check()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        QFETCH(QString, status);
        TestHttpServer server;
        server.bodies[QStringLiteral("/v")] = body;
        Program p;
        // The root path is not in bodies and gets a 404, yet every row still expects no message
        // box.
        point(p, server.url(path), server.url(QStringLiteral("/")));
        // Only the /silent row shortens the fetch limit, to 700 ms, because that row has to run
        // out.
        frmUpChek &w = openAndCheck(p, path == QLatin1String("/silent") ? 700 : 20000);
        // If a box appeared, its notices are joined into the failure message.
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join("|")));
        QCOMPARE(child<QLabel>(w, "lblVer")->text(), shown);
        QCOMPARE(child<QLabel>(w, "lblVer")->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>(w, "lblstat")->textFormat(), Qt::PlainText);
        QVERIFY(child<QLabel>(w, "lblstat")->isVisible());
        QCOMPARE(child<QLabel>(w, "lblstat")->text(), status);
        // A screen reader says what the window shows, and what each value is.
        verifyReadsAsShown(child<QLabel>(w, "lblVer"), QStringLiteral("Latest Version is"),
                           QString());
        verifyReadsAsShown(child<QLabel>(w, "lblstat"), QString(), QStringLiteral("Update status"));
        // When the status begins with "Update Available", cmdUpdate must show and the status must
        // be green; otherwise the button is hidden and the status is red.
        const bool offered = status.startsWith(QLatin1String("Update Available"));
        QCOMPARE(child<QPushButton>(w, "cmdUpdate")->isVisible(), offered);
        QCOMPARE(statusColour(w), offered ? QColor(0, 255, 0) : QColor(255, 0, 0));
        // cmdCheck is enabled again once the check has finished.
        QVERIFY(child<QPushButton>(w, "cmdCheck")->isEnabled());
        QVERIFY(p.boxes.isEmpty());
    }

    void windowStaysResponsiveDuringTheFetch()
    {
        TestHttpServer server;
        Program p;
        point(p, server.url(QStringLiteral("/silent")), server.url(QStringLiteral("/")));
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdUpdate"), Qt::LeftButton);
        frmUpChek &w = *p.app->updater();
        // Long enough that a busy machine still looks at the window before the fetch gives up.
        w.setTimeouts(20000, 4000);
        QSignalSpy done(&w, &frmUpChek::checkFinished);
        QTest::mouseClick(child<QPushButton>(w, "cmdCheck"), Qt::LeftButton);
        // cmdCheck stays disabled for the whole fetch, so a second click cannot start another.
        QVERIFY(!child<QPushButton>(w, "cmdCheck")->isEnabled());
        // QTRY_COMPARE runs events while it waits, so the status appears while the request is
        // still outstanding.
        QTRY_COMPARE(child<QLabel>(w, "lblstat")->text(), QStringLiteral("Checking for Updates"));
        // The clock goes on ticking meanwhile.
        p.time.set(QDateTime(Today, QTime(9, 15, 0)));
        QTest::qWait(300);
        // Timer2_Timer is called directly so that the clock reads the time just set.
        p.clock().Timer2_Timer();
        QCOMPARE(child<QLabel>(p.clock(), "lblTime")->text(), QStringLiteral("9:15:00 AM"));
        // The 4 s fetch limit has not run out yet.
        QVERIFY(done.isEmpty());
        QVERIFY(done.wait(30000));
        QVERIFY(child<QPushButton>(w, "cmdCheck")->isEnabled());
    }

    void noConnectionTellsAndCloses()
    {
        // Listening takes a free port, and leaving the block frees it, so a connection to that
        // port finds nothing listening.
        quint16 closedPort;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        Program p;
        point(p, QStringLiteral("http://127.0.0.1:%1/v").arg(closedPort),
              QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdUpdate"), Qt::LeftButton);
        // A QPointer becomes null once the window is deleted, which is how the window's unloading
        // is seen.
        QPointer<frmUpChek> w = p.app->updater();
        QTest::mouseClick(child<QPushButton>(*w, "cmdCheck"), Qt::LeftButton);
        // QTRY_COMPARE keeps events running until exactly one message box is recorded.
        QTRY_COMPARE(p.boxes.size(), 1);
        QCOMPARE(p.boxes[0].title, QStringLiteral("Updater Error"));
        QCOMPARE(p.boxes[0].icon, MessageBox::Icon::Warning);
        QCOMPARE(p.boxes[0].text, QStringLiteral("Connection to Update Site Not Available, Check "
                                                 "Internet Connection, Try Later"));
        QTRY_VERIFY(w.isNull()); // closed and unloaded
        QVERIFY(!w || !w->isVisible());
        // The next opening starts fresh.
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdUpdate"), Qt::LeftButton);
        // The reopened window hides lblstat again, as on its first load.
        QVERIFY(!child<QLabel>(*p.app->updater(), "lblstat")->isVisible());
    }

    void aSecondCheckKeepsTheButtonAndTheGreen()
    {
        TestHttpServer server;
        server.bodies[QStringLiteral("/v")] = "1.2.0";
        Program p;
        point(p, server.url(QStringLiteral("/v")), server.url(QStringLiteral("/")));
        frmUpChek &w = openAndCheck(p);
        QVERIFY(child<QPushButton>(w, "cmdUpdate")->isVisible());
        // The same server now answers the next request with the new body.
        server.bodies[QStringLiteral("/v")] = "1.1.0";
        QSignalSpy done(&w, &frmUpChek::checkFinished);
        QTest::mouseClick(child<QPushButton>(w, "cmdCheck"), Qt::LeftButton);
        QVERIFY(done.wait(45000));
        QCOMPARE(child<QLabel>(w, "lblVer")->text(), QStringLiteral("1.1.0"));
        QCOMPARE(child<QLabel>(w, "lblstat")->text(), QStringLiteral("No Updates Available"));
        // A later "No Updates Available" leaves cmdUpdate shown and the status green from the
        // earlier offer; only the texts change.
        QVERIFY(child<QPushButton>(w, "cmdUpdate")->isVisible());
        QCOMPARE(statusColour(w), QColor(0, 255, 0));
    }

    void updateStartsTheUpdaterAndEnds_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::newRow("updater starts") << true;
        QTest::newRow("updater cannot start") << false;
    }
    void updateStartsTheUpdaterAndEnds()
    {
        QFETCH(bool, starts);
        TestHttpServer server;
        server.bodies[QStringLiteral("/v")] = "9.0.0";
        Program p;
        bool quit = false;
        // The quit handler replaces ending the application, so the case can see whether the update
        // ended the program.
        p.app->setQuitHandler([&] { quit = true; });
        point(p, server.url(QStringLiteral("/v")), server.url(QStringLiteral("/")));
        frmUpChek &w = openAndCheck(p);
        QString started;
        // The replaced starter records the program path and always fills in error; only its return
        // value decides the outcome.
        w.setStarter([&](const QString &program, QString *error) {
            started = program;
            *error = QStringLiteral("No such file or directory");
            return starts;
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdUpdate"), Qt::LeftButton);
        // The updater is updaterClock in the application's own directory.
        QCOMPARE(started, QCoreApplication::applicationDirPath() + QStringLiteral("/updaterClock"));
        QCOMPARE(quit, starts);
        // Only a failed start shows a box, and it says that the updater could not be started.
        QCOMPARE(p.boxes.size(), starts ? 0 : 1);
        if (!starts)
            QVERIFY(p.boxes[0].text.contains(QStringLiteral("could not be started")));
    }

    void realStarterRunsAProgram()
    {
        // The program's own starter really starts "updaterClock" from the program's folder,
        // detached, in that folder: a stand-in updater there leaves a mark.
        QTemporaryDir dir;
        const QString mark = dir.filePath(QStringLiteral("ran"));
        const QString script = dir.filePath(QStringLiteral("updaterClock"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes its working directory to the mark file, whose path is single-quoted
        // for the shell.
        f.write("#!/bin/sh\npwd > '" + mark.toLocal8Bit() + "'\n");
        f.close();
        // The permissions are owner-only and include execute, so the script can run.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Program p;
        bool quit = false;
        p.app->setQuitHandler([&] { quit = true; });
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdUpdate"), Qt::LeftButton);
        frmUpChek &w = *p.app->updater();
        // setProgramFolder points the real starter at the temporary folder instead of the
        // application's directory.
        w.setProgramFolder(dir.path());
        // cmdUpdate_Click is called directly, with no check run first.
        w.cmdUpdate_Click();
        QVERIFY(quit);
        // The script runs detached and may finish after quit, so QTRY waits for its file.
        QTRY_VERIFY(QFile::exists(mark));
        QFile ran(mark);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        // The canonical path is compared because pwd may print a path without the symbolic links
        // that the temporary folder's path can contain.
        QCOMPARE(ran.readAll().trimmed(), QFileInfo(dir.path()).canonicalFilePath().toLocal8Bit());
    }
};

// QTEST_MAIN runs each private slot as a case, once per row for data-driven ones.
QTEST_MAIN(tst_update)
#include "tst_update.moc"
