// SPDX-License-Identifier: GPL-3.0-or-later
// SysTray and the window hook: what reaches the notification area, and which events the
// icon's messages and the tray menu's commands become.
#include "ProgramFixture.h"

#include "desktop/WindowMessages.h"
#include "tray/SysTray.h"
#include "tray/modSystray.h"

#include <QSignalSpy>
#include <QWidget>

using namespace desktop;

// Each case builds its own SysTray on the fresh window from init, so the shell calls and forwarded
// messages it checks come from that case alone.
class tst_tray : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    // Records each call SysTray makes on the notification area, as a message and its data, in the
    // order made; cases read them back by index.
    RecordingTrayShell shell;
    QList<uint32_t> passedOn; // messages that reached the window's own procedure

private slots:
    // QtTest runs init before every case, so each case starts with a new window and empty records.
    void init()
    {
        window = std::make_unique<QWidget>();
        shell.calls.clear();
        passedOn.clear();
        // The fixed answer 7 lets a case see that the result of SendMessage came from this
        // procedure, after SysTray's hook has run.
        SetWindowProc(window.get(), [this](QWidget *, uint32_t message, uintptr_t, intptr_t) {
            passedOn << message;
            return intptr_t(7);
        });
    }

    // Each row gives a message carried in the callback's lParam, the one signal expected (none
    // when event is empty) and the button: 1 for left, 2 for right.
    void mouseMessages_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("button");
        QTest::newRow("move") << int(WM_MOUSEMOVE) << "MouseMove" << 0;
        QTest::newRow("left down") << int(WM_LBUTTONDOWN) << "MouseDown" << 1;
        QTest::newRow("left up") << int(WM_LBUTTONUP) << "MouseUp" << 1;
        QTest::newRow("left double") << int(WM_LBUTTONDBLCLK) << "MouseDblClick" << 1;
        QTest::newRow("right down") << int(WM_RBUTTONDOWN) << "MouseDown" << 2;
        QTest::newRow("right up") << int(WM_RBUTTONUP) << "MouseUp" << 2;
        QTest::newRow("right double") << int(WM_RBUTTONDBLCLK) << "MouseDblClick" << 2;
        QTest::newRow("middle down") << int(WM_MBUTTONDOWN) << "" << 0;
        // A message outside the handled ones raises no signal.
        QTest::newRow("unknown") << 0x0300 << "" << 0;
    }
    void mouseMessages()
    {
        QFETCH(int, message);
        QFETCH(QString, event);
        QFETCH(int, button);
        SysTray tray(shell, window.get());
        tray.setInTray(true);
        // There is one spy per signal, so the loop below can require that only the named signal
        // fired, and only once.
        QSignalSpy move(&tray, &SysTray::MouseMove), down(&tray, &SysTray::MouseDown),
            up(&tray, &SysTray::MouseUp), dbl(&tray, &SysTray::MouseDblClick);
        // The mouse message rides in lParam of the tray callback with wParam 0. The 7 shows that
        // the hook returns the window procedure's result.
        QCOMPARE(SendMessage(window.get(), SysTray::TrayCallbackMessage, 0, message), intptr_t(7));
        const QMap<QString, QSignalSpy *> spies{
            {"MouseMove", &move}, {"MouseDown", &down}, {"MouseUp", &up}, {"MouseDblClick", &dbl}};
        for (auto it = spies.begin(); it != spies.end(); ++it)
            QCOMPARE(it.value()->size(), it.key() == event ? 1 : 0);
        // MouseMove rows have no button check. For down, up and double-click, the first argument
        // is the button and the second is 0.
        if (!event.isEmpty() && event != QLatin1String("MouseMove")) {
            QSignalSpy *spy = spies.value(event);
            QCOMPARE(spy->first().at(0).toInt(), button);
            QCOMPARE(spy->first().at(1).toInt(), 0);
        }
        // Every message goes on to the window, after the event.
        QCOMPARE(passedOn, QList<uint32_t>{SysTray::TrayCallbackMessage});
    }

    // A wParam of 0x2000 plus n gives menu index n; for example 0x2001 gives About, index 1.
    // 0x0002 lacks the 0x2000 bit and 0x00012001 has a nonzero high word, so neither raises
    // MenuClick.
    void menuCommands_data()
    {
        QTest::addColumn<qulonglong>("wParam");
        QTest::addColumn<int>("index");
        QTest::newRow("Show Clock") << qulonglong(0x2000) << 0;
        QTest::newRow("About") << qulonglong(0x2001) << 1;
        QTest::newRow("Exit") << qulonglong(0x2002) << 2;
        QTest::newRow("without the tray bit") << qulonglong(0x0002) << -1;
        QTest::newRow("high word set") << qulonglong(0x00012001) << -1;
    }
    void menuCommands()
    {
        QFETCH(qulonglong, wParam);
        QFETCH(int, index);
        SysTray tray(shell, window.get());
        tray.setInTray(true);
        QSignalSpy menu(&tray, &SysTray::MenuClick);
        SendMessage(window.get(), WM_COMMAND, uintptr_t(wParam), 0);
        // Menu click or not, the command is still forwarded once to the window.
        QCOMPARE(menu.size(), index < 0 ? 0 : 1);
        if (index >= 0)
            QCOMPARE(menu.first().at(0).toInt(), index);
        QCOMPARE(passedOn, QList<uint32_t>{WM_COMMAND});
    }

    // Showing twice adds once, hiding a tray never shown sends nothing, and destruction deletes
    // the icon and unhooks the window procedure.
    void showingTwiceAddsOnceAndRemovingRestoresTheWindow()
    {
        {
            SysTray tray(shell, window.get());
            tray.setInTray(false); // never shown: nothing sent
            QVERIFY(shell.calls.isEmpty());
            tray.setInTray(true);
            // A second setInTray(true) while shown sends nothing more.
            tray.setInTray(true);
            QCOMPARE(shell.calls.size(), 1);
            QCOMPARE(shell.calls[0].message, NIM_ADD);
            // ActiveTray returns the tray that is shown.
            QCOMPARE(tray.ActiveTray(), &tray);
        } // released while shown: the icon goes at once
        QCOMPARE(shell.calls.size(), 2);
        // NIM_DELETE comes from the destructor at the closing brace.
        QCOMPARE(shell.calls[1].message, NIM_DELETE);
        // The window's own procedure is back in place.
        passedOn.clear();
        // With no SysTray left, the Show Clock command goes straight to the window's own
        // procedure.
        SendMessage(window.get(), WM_COMMAND, 0x2000, 0);
        QCOMPARE(passedOn, QList<uint32_t>{WM_COMMAND});
    }

    // A tip and icon set before showing are held and sent together in the NIM_ADD.
    void tipAndIconBeforeShowing()
    {
        SysTray tray(shell, window.get());
        // Before any setTrayTip, TrayTip reads as SysTray::DefaultTip.
        QCOMPARE(tray.TrayTip(), SysTray::DefaultTip);
        tray.setTrayTip(QStringLiteral("Double Click to Show Clock"));
        tray.setTrayIcon(
            TrayPicture{TrayPicture::Icon, QIcon(QStringLiteral(":/rousewick/icon.svg"))});
        QVERIFY(shell.calls.isEmpty());
        tray.setInTray(true);
        QCOMPARE(shell.calls.size(), 1);
        const NOTIFYICONDATA &add = shell.calls[0].data;
        QCOMPARE(add.cbSize, 88u);
        QCOMPARE(add.hWnd, window.get());
        QCOMPARE(add.uID, 0u);
        // All three flags appear because both a tip and an icon were set; with neither, only
        // NIF_MESSAGE goes.
        QCOMPARE(add.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
        QCOMPARE(add.uCallbackMessage, 0x0465u);
        // QByteArray reads szTip up to its first NUL, so only the text is compared, not the
        // padding after it.
        QCOMPARE(QByteArray(add.szTip.data()), QByteArray("Double Click to Show Clock"));
        QVERIFY(!add.hIcon.isNull());

        // Changes while shown go out at once; an empty tip is sent as such.
        tray.setTrayTip(QString());
        QCOMPARE(shell.calls.size(), 2);
        QCOMPARE(shell.calls[1].message, NIM_MODIFY);
        // Only NIF_TIP is set, so the icon already sent stays as it is.
        QCOMPARE(shell.calls[1].data.uFlags, NIF_TIP);
        QCOMPARE(shell.calls[1].data.szTip[0], '\0');
    }

    void emptyTipIsLeftOutAndBitmapsAreIgnored()
    {
        SysTray tray(shell, window.get());
        // An empty tip set before showing keeps NIF_TIP out of the add, whereas once shown an
        // empty tip is still sent.
        tray.setTrayTip(QString());
        tray.setTrayIcon(
            TrayPicture{TrayPicture::Bitmap, QIcon(QStringLiteral(":/rousewick/icon32.png"))});
        // A Bitmap picture is not stored, so TrayIcon stays empty.
        QVERIFY(!tray.TrayIcon());
        tray.setInTray(true);
        QCOMPARE(shell.calls[0].data.uFlags, NIF_MESSAGE);
        const TrayPicture icon{TrayPicture::Icon, QIcon(QStringLiteral(":/rousewick/icon.svg"))};
        tray.setTrayIcon(icon);
        // An Icon picture set while shown goes out at once as one more call.
        QCOMPARE(shell.calls.size(), 2);
        tray.setTrayIcon(TrayPicture{TrayPicture::Bitmap, QIcon()});
        // Neither a Bitmap picture nor nullopt sends anything, and the stored Icon stays in place.
        tray.setTrayIcon(std::nullopt);
        QCOMPARE(shell.calls.size(), 2);
        QCOMPARE(tray.TrayIcon()->Type, TrayPicture::Icon);
    }

    // tipField stores the tip as UTF-8 text of at most 127 bytes, then a NUL, then spaces to the
    // end of the field.
    void tipField_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("short") << "Clock" << QByteArray("Clock");
        QTest::newRow("127 bytes fit") << QString(127, 'a') << QByteArray(127, 'a');
        // 128 bytes are cut to 127, so the NUL sits at index 127.
        QTest::newRow("128 cut to 127") << QString(128, 'b') << QByteArray(127, 'b');
        // 63 two-byte characters are 126 bytes; the 64th would need bytes 127 and 128.
        QTest::newRow("no split character")
            << QString(70, QChar(0xe9)) << QString(63, QChar(0xe9)).toUtf8();
    }
    void tipField()
    {
        QFETCH(QString, tip);
        QFETCH(QByteArray, text);
        const auto field = SysTray::tipField(tip);
        // data() is read up to the NUL, and the loop then checks that every byte after the NUL is
        // a space.
        QCOMPARE(QByteArray(field.data()), text);
        for (size_t i = size_t(text.size()) + 1; i < field.size(); ++i)
            QCOMPARE(field[i], ' ');
    }
};

// QTEST_MAIN creates the application and runs each private slot as a case, once per row for
// data-driven ones.
QTEST_MAIN(tst_tray)
#include "tst_tray.moc"
