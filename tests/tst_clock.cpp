// SPDX-License-Identifier: GPL-3.0-or-later
#include "Child.h"
#include "FakeTime.h"

#include "alarm/frmMain.h"
#include "app/RousewickApp.h"
#include "app/frmSplash.h"
#include "clock/frmClock.h"
#include "clock/mdlBorder.h"
#include "core/MTimer.h"
#include "core/STimer.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeText.h"
#include "core/Twips.h"
#include "core/WindowEffect.h"
#include "desktop/WindowSystem.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace settings;
using namespace desktop;

namespace
{

// Builds a running app over a fresh registry file in a temporary folder and a hand-driven clock.
// Members are destroyed in reverse order, so app goes first, while the FakeTime it was given a
// pointer to and the folder holding its file still exist.
struct Fixture {
    QTemporaryDir dir;
    FakeTime time;
    std::unique_ptr<RousewickApp> app;

    // Seeds, then overrides the given clock values, then loads the clock.
    explicit Fixture(const QList<std::pair<QString, QString>> &values = {})
    {
        // The registry file sits inside the temporary folder, so each Fixture starts from its own
        // file and the folder is removed with the Fixture.
        const QString path = dir.filePath(QStringLiteral("registry.reg"));
        {
            // The hive and the settings object live only in this block, so both are gone before
            // the app opens the same path.
            RegistryHive hive(path);
            modRegSettings s(hive);
            frmSplash::seedSettings(s);
            // Each pair is written as text. Names containing "Font" go under the clock-font key
            // and the rest under the clock key: "TimeFontColor" lands in the first and "TopMost"
            // in the second.
            for (const auto &[name, text] : values) {
                const bool font = name.contains(QLatin1String("Font"));
                s.WriteRegValue(HKEY_LOCAL_MACHINE,
                                font ? Catalogue::SettingsClockFont : Catalogue::SettingsClock,
                                name, text);
            }
        }
        // The app reads the seeded file and takes its time from the fake clock, so a test sets the
        // time by hand instead of reading the machine's clock.
        app = std::make_unique<RousewickApp>(RousewickApp::Options{path, &time});
        app->hive().load(QStringLiteral("x"));
        app->mainWindow();
    }
    frmClock &clock() { return app->clock(); }
};

// Delivers a mouse event straight to the widget through sendEvent, so it is handled before the
// call returns and the window never has to be exposed. button is the button that changes, held is
// the button state after the event, and moves pass NoButton with the buttons still down.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // The global position is derived from the widget's own mapping, so handlers that work in
    // screen coordinates see where the pointer really is.
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class tst_clock : public QObject
{
    Q_OBJECT
private slots:
    // Pins US English so the expected texts such as "7:05:09 PM" and "12/13/26" do not depend on
    // the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void timeTextFollowsTheLocale_data();
    void timeTextFollowsTheLocale();
    void seededLoadGivesTheDefaultFace();
    void loadAppliesStoredValues();
    void valuesThatDoNotConvertFallBack_data();
    void valuesThatDoNotConvertFallBack();
    void tickWritesTimeAndDateFromTheTimeSource();
    void tickSleepsWhileNobodySeesTheTime();
    void dragKeepsTheGrabbedPointUnderThePointer();
    void menuOpensOnRightReleaseOnly();
    void resizeFlipsTheTaskbarFlag();
    void saveWritesPositionAndFonts();
    void trimBorderKeepsTheClientArea_data();
    void trimBorderKeepsTheClientArea();
    void minuteTimerCountsWallClockTime();
    void secondTimerRepeatsWhileEnabled();
    void effectRunsOnVisibleWindowsOnly();
    void pixelsSurviveTheTripThroughTwips();
};

// Midnight must read 12 AM and noon 12 PM. German pads the hour to two digits, and the C locale
// gives a 24-hour time with no marker.
void tst_clock::timeTextFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("US evening") << us << QTime(19, 5, 9) << "7:05:09 PM";
    QTest::newRow("US midnight") << us << QTime(0, 0, 0) << "12:00:00 AM";
    QTest::newRow("US noon") << us << QTime(12, 0, 0) << "12:00:00 PM";
    QTest::newRow("German") << de << QTime(7, 5, 9) << "07:05:09";
    QTest::newRow("C") << QLocale::c() << QTime(19, 5, 9) << "19:05:09";
}

void tst_clock::timeTextFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(TimeText::timeOfDay(time, locale), expected);
}

// With nothing stored, the clock comes up at the origin, 242 by 139, frameless and not on top.
// Both lines are in the default face and green, and the shape mask covers the whole window.
void tst_clock::seededLoadGivesTheDefaultFace()
{
    Fixture f;
    frmClock &c = f.clock();
    QVERIFY(c.isVisible());
    QCOMPARE(c.pos(), QPoint(0, 0));
    QCOMPARE(c.size(), QSize(242, 139));
    QVERIFY(c.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!WindowSystem::staysOnTop(&c));
    for (QLabel *l : {child<QLabel>(c, "lblTime"), child<QLabel>(c, "lblDate")}) {
        QCOMPARE(l->font().family(), QStringLiteral("Black Chancery"));
        QCOMPARE(l->font().pointSizeF(), 24.0);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(40, 208, 7));
    }
    QCOMPARE(c.mask().boundingRect(), QRect(0, 0, 242, 139));
    QStringList entries;
    for (QAction *a : c.findChild<QMenu *>(QStringLiteral("mnuMain"))->actions())
        entries << a->text();
    QCOMPARE(entries,
             (QStringList{"Font", "Settings", "Alarms...", "Always on Top", "Minimize to Tray",
                          "Snooze", "Shut Off Alarm", "Help", "Exit"}));
    QVERIFY(!child<QAction>(c, "mnuOnTop")->isChecked());
}

void tst_clock::loadAppliesStoredValues()
{
    // Position values are in twips and colours are numbers. Top is given as a fraction to check
    // how it is rounded when read.
    Fixture f({{"Left", "1500"},
               {"Top", "302.5"},
               {"TopMost", "True"},
               {"TimeFontName", "DejaVu Serif"},
               {"TimeFontSize", "18.75"},
               {"TimeFontColor", "255"},
               {"DateFontName", "DejaVu Sans"},
               {"DateFontSize", "12"},
               {"DateFontColor", "16711680"}});
    frmClock &c = f.clock();
    QCOMPARE(c.storedPlace().x(), 1500);
    QCOMPARE(c.storedPlace().y(), 302); // halves to even
    // 1500 twips / 15 = 100 px, and 302 / 15 ≈ 20.13 rounds to 20 px.
    QCOMPARE(c.pos(), QPoint(100, 20));
    QVERIFY(c.topMost());
    QVERIFY(WindowSystem::staysOnTop(&c));
    QVERIFY(!child<QAction>(c, "mnuOnTop")->isChecked()); // the check mark is not restored
    QCOMPARE(child<QLabel>(c, "lblTime")->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(child<QLabel>(c, "lblTime")->font().pointSizeF(), 18.75);
    // 255 is 0x0000FF. Its low byte is taken as red, so the stored number keeps red in the low
    // byte and blue in the high byte.
    QCOMPARE(child<QLabel>(c, "lblTime")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(child<QLabel>(c, "lblDate")->font().family(), QStringLiteral("DejaVu Sans"));
    // 16711680 is 0xFF0000, and its high byte comes out as blue.
    QCOMPARE(child<QLabel>(c, "lblDate")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// Each row stores one value that cannot be read as its kind: empty text, a word, "yes" for a flag,
// or a zero size.
void tst_clock::valuesThatDoNotConvertFallBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty left") << "Left"
                                << "";
    QTest::newRow("word for top") << "Top"
                                  << "high";
    QTest::newRow("on-top yes") << "TopMost"
                                << "yes";
    QTest::newRow("empty colour") << "TimeFontColor"
                                  << "";
    QTest::newRow("colour word") << "DateFontColor"
                                 << "green";
    QTest::newRow("size word") << "TimeFontSize"
                               << "big";
    QTest::newRow("size zero") << "DateFontSize"
                               << "0";
    QTest::newRow("empty face") << "TimeFontName"
                                << "";
}

void tst_clock::valuesThatDoNotConvertFallBack()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    // Only the named value is overridden, so every check below expecting the seeded default shows
    // that the bad value fell back rather than being read as zero or empty.
    Fixture f({{name, stored}});
    frmClock &c = f.clock();
    QCOMPARE(c.pos(), QPoint(0, 0));
    QVERIFY(!c.topMost());
    QCOMPARE(c.fontText(QStringLiteral("TimeFontName")), QStringLiteral("Black Chancery"));
    QCOMPARE(c.fontText(QStringLiteral("TimeFontSize")), QStringLiteral("24"));
    QCOMPARE(c.fontText(QStringLiteral("DateFontSize")), QStringLiteral("24"));
    QCOMPARE(child<QLabel>(c, "lblTime")->palette().color(QPalette::WindowText),
             QColor(40, 208, 7));
    QCOMPARE(child<QLabel>(c, "lblDate")->palette().color(QPalette::WindowText),
             QColor(40, 208, 7));
}

void tst_clock::tickWritesTimeAndDateFromTheTimeSource()
{
    Fixture f;
    frmClock &c = f.clock();
    c.show();
    // The tick comes just inside the next second, aimed anew from the clock each time.
    f.time.set(QDateTime(QDate(2026, 12, 13), QTime(19, 5, 9, 400)));
    c.Timer2_Timer();
    QVERIFY(child<QTimer>(c, "Timer2")->isActive() && child<QTimer>(c, "Timer2")->isSingleShot());
    QCOMPARE(child<QTimer>(c, "Timer2")->timerType(), Qt::PreciseTimer);
    QCOMPARE(child<QTimer>(c, "Timer2")->interval(), 602);
    QCOMPARE(child<QLabel>(c, "lblTime")->text(), QStringLiteral("7:05:09 PM"));
    // The US short date gives a two-digit year.
    QCOMPARE(child<QLabel>(c, "lblDate")->text(), QStringLiteral("12/13/26"));
    // The set-up window's time line is written by the same tick.
    QCOMPARE(child<QLabel>(f.app->mainWindow(), "lblTime1")->text(), QStringLiteral("7:05:09 PM"));
    // Five hours on from 19:05:09 crosses midnight, so both the time and the date must roll over.
    f.time.advanceMs(qint64(5) * 3600 * 1000);
    c.Timer2_Timer();
    QCOMPARE(child<QLabel>(c, "lblTime")->text(), QStringLiteral("12:05:09 AM"));
    QCOMPARE(child<QLabel>(c, "lblDate")->text(), QStringLiteral("12/14/26"));
}

// Nothing is written while nobody can see the time: the clock hidden in the tray or minimised,
// the set-up window hidden. Showing either writes the current time at once.
void tst_clock::tickSleepsWhileNobodySeesTheTime()
{
    // The first tick runs with the clock shown, so Timer2 is running before the windows are
    // hidden.
    Fixture f;
    frmClock &c = f.clock();
    frmMain &setup = f.app->mainWindow();
    c.show();
    c.Timer2_Timer();
    QVERIFY(child<QTimer>(c, "Timer2")->isActive());
    c.hide();
    setup.hide();
    c.Timer2_Timer();
    // With both windows hidden, the tick does not rearm its single-shot timer.
    QVERIFY(!child<QTimer>(c, "Timer2")->isActive()); // asleep
    // Advancing one hour from 19:05:09 makes the next written time 8:05:09 PM.
    f.time.advanceMs(qint64(3600) * 1000);
    setup.show();
    QCOMPARE(child<QLabel>(setup, "lblTime1")->text(),
             QStringLiteral("8:05:09 PM")); // before it is drawn
    QVERIFY(child<QTimer>(c, "Timer2")->isActive());
    setup.hide();
    // Minimised counts as unseen just as hidden does.
    c.showMinimized();
    c.Timer2_Timer();
    QVERIFY(!child<QTimer>(c, "Timer2")->isActive());
    f.time.advanceMs(qint64(60) * 1000);
    c.showNormal();
    // Waits, because restoring from minimised can finish through the event loop before the clock
    // writes the time.
    QTRY_COMPARE(child<QLabel>(c, "lblTime")->text(), QStringLiteral("8:06:09 PM"));
    QVERIFY(child<QTimer>(c, "Timer2")->isActive());
}

void tst_clock::dragKeepsTheGrabbedPointUnderThePointer()
{
    Fixture f;
    frmClock &c = f.clock();
    // Moving to (200,100) gives the pixel sums below a known start.
    c.move(200, 100);
    const QPoint grabbed(10, 120); // background below the date line
    QVERIFY(c.childAt(grabbed) == nullptr);
    const QPoint globalGrab = c.mapToGlobal(grabbed);
    sendMouse(&c, QEvent::MouseButtonPress, grabbed, Qt::LeftButton, Qt::LeftButton);
    // The grab point is kept in twips: 10 px × 15 = 150 and 120 px × 15 = 1800.
    QCOMPARE(c.dragHold().x(), 150);
    QCOMPARE(c.dragHold().y(), 1800);
    // The pointer moves 37 right and 21 up; the window follows.
    sendMouse(&c, QEvent::MouseMove, grabbed + QPoint(37, -21), Qt::NoButton, Qt::LeftButton);
    // (200 + 37, 100 − 21) = (237, 79).
    QCOMPARE(c.pos(), QPoint(237, 79));
    QCOMPARE(c.mapToGlobal(grabbed), globalGrab + QPoint(37, -21));
    // Another button held with the left one: no move.
    sendMouse(&c, QEvent::MouseMove, grabbed + QPoint(50, 50), Qt::NoButton,
              Qt::LeftButton | Qt::RightButton);
    // The window moves only while the left button is the only one held.
    QCOMPARE(c.pos(), QPoint(237, 79));

    // Beside the text of a line (its label is only as wide as the text) the clock drags too.
    c.Timer2_Timer();
    // A tick first writes text into both lines, so each label is sized to its text and centred.
    // The point two pixels in from the left is then background, and a press there drags like any
    // other background.
    for (QLabel *line : {child<QLabel>(c, "lblTime"), child<QLabel>(c, "lblDate")}) {
        QCOMPARE(line->size(), line->sizeHint());
        QVERIFY(qAbs(line->geometry().center().x() - c.width() / 2) <= 1);
        const QPoint beside(2, line->geometry().center().y());
        QVERIFY(line->x() > beside.x());
        QVERIFY(c.childAt(beside) == nullptr);
        const QPoint before = c.pos();
        sendMouse(&c, QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&c, QEvent::MouseMove, beside + QPoint(5, 5), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(c.pos(), before + QPoint(5, 5));
    }

    // Pressing and dragging on the text of a line does nothing.
    const QPoint onText = child<QLabel>(c, "lblTime")->rect().center();
    sendMouse(child<QLabel>(c, "lblTime"), QEvent::MouseButtonPress, onText, Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(child<QLabel>(c, "lblTime"), QEvent::MouseMove, onText + QPoint(30, 30), Qt::NoButton,
              Qt::LeftButton);
    // The two 5-pixel drags beside the lines moved the clock from (237, 79) to (247, 89). Pressing
    // and dragging on the label leaves it there.
    QCOMPARE(c.pos(), QPoint(247, 89));
}

// Checks the window background and both labels in turn. A left click and a right press must not
// raise the menu request; only the right release does, carrying the pointer's global position.
void tst_clock::menuOpensOnRightReleaseOnly()
{
    Fixture f;
    frmClock &c = f.clock();
    QSignalSpy menu(&c, &frmClock::menuRequested);
    for (QWidget *target :
         {static_cast<QWidget *>(&c), static_cast<QWidget *>(child<QLabel>(c, "lblTime")),
          static_cast<QWidget *>(child<QLabel>(c, "lblDate"))}) {
        // (5,130) is background near the bottom edge, below both text lines.
        const QPoint p = target == &c ? QPoint(5, 130) : target->rect().center();
        sendMouse(target, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        sendMouse(target, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
        QCOMPARE(menu.size(), 0); // not on the press
        sendMouse(target, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
        QCOMPARE(menu.size(), 1);
        // takeFirst empties the spy, so the next target's counts start again from zero.
        QCOMPARE(menu.takeFirst().at(0).toPoint(), target->mapToGlobal(p));
        // Closes the main menu in case the request showed it, so each target starts with it
        // closed.
        child<QMenu>(c, "mnuMain")->hide();
    }
}

// A resize event whose old and new sizes are equal still toggles the taskbar flag. A second one
// toggles it back, so the flag alternates per event rather than following the size.
void tst_clock::resizeFlipsTheTaskbarFlag()
{
    Fixture f;
    frmClock &c = f.clock();
    const bool before = f.app->taskVisible();
    QResizeEvent event(c.size(), c.size());
    QCoreApplication::sendEvent(&c, &event);
    QCOMPARE(f.app->taskVisible(), !before);
    QCOMPARE(WindowSystem::listedInTaskbar(&c), !before);
    QCoreApplication::sendEvent(&c, &event);
    QCOMPARE(f.app->taskVisible(), before);
}

// The position is written back in twips: 33 × 15 = 495 and 44 × 15 = 660. A font size set as text
// is stored exactly as given.
void tst_clock::saveWritesPositionAndFonts()
{
    Fixture f;
    frmClock &c = f.clock();
    c.move(33, 44);
    c.setTopMost(true);
    c.setFontText(QStringLiteral("TimeFontSize"), QStringLiteral("21.75"));
    c.SaveClockSettings();
    modRegSettings &s = f.app->settings();
    const auto clockValue = [&](const char *name) {
        return s.ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsClock, QLatin1String(name));
    };
    QCOMPARE(clockValue("Left"), QStringLiteral("495"));
    QCOMPARE(clockValue("Top"), QStringLiteral("660"));
    QCOMPARE(clockValue("TopMost"), QStringLiteral("True"));
    QCOMPARE(s.ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsClockFont,
                            QStringLiteral("TimeFontSize")),
             QStringLiteral("21.75"));
}

// Sizes go in as twips and come out as pixels. The borderless row gives 3630/15 = 242 and 2085/15
// = 139, the default clock size.
void tst_clock::trimBorderKeepsTheClientArea_data()
{
    QTest::addColumn<QSizeF>("outer");
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QRect>("expected"); // left, top, right, bottom as x, y, width, height
    QTest::newRow("borderless clock")
        << QSizeF(3630, 2085) << QSizeF(3630, 2085) << QRect(0, 0, 242, 139);
    // 6 px side borders, a 24 px title bar and the same 6 px at the bottom.
    QTest::newRow("bordered window")
        << QSizeF(4000, 3000) << QSizeF(3820, 2550) << QRect(6, 24, 261, 194);
}

void tst_clock::trimBorderKeepsTheClientArea()
{
    QFETCH(QSizeF, outer);
    QFETCH(QSizeF, client);
    QFETCH(QRect, expected);
    const auto r = mdlBorder::clientRegion(outer.width(), outer.height(), client.width(),
                                           client.height(), 15, 15);
    QCOMPARE((mdlBorder::Region{r.left, r.top, r.right, r.bottom}),
             (mdlBorder::Region{expected.x(), expected.y(), expected.width(), expected.height()}));
}

// A timer that is off never ticks, however much wall-clock time has passed.
void tst_clock::minuteTimerCountsWallClockTime()
{
    FakeTime time;
    MTimer timer(time);
    QSignalSpy ticks(&timer, &MTimer::Tick);
    timer.checkDue();
    QCOMPARE(ticks.size(), 0); // off: no tick whatever the time
    // 32767, the largest int16_t, reads back unchanged.
    timer.setInterval(32767);
    QCOMPARE(timer.Interval(), int16_t(32767));
    timer.setInterval(10);
    timer.setEnabled(true);
    // Nine minutes 59 seconds is one second short of the ten-minute interval.
    time.advanceMs(9 * 60 * 1000 + 59 * 1000);
    timer.checkDue();
    QCOMPARE(ticks.size(), 0);
    // The machine slept through the rest: the wall clock decides, not the time awake.
    time.advanceMs(qint64(3) * 3600 * 1000);
    timer.checkDue();
    // Three hours past the due time still yields a single tick, not one per missed interval.
    QCOMPARE(ticks.size(), 1);
    timer.setEnabled(false);
    time.advanceMs(qint64(3600) * 1000);
    timer.checkDue();
    QCOMPARE(ticks.size(), 1);
}

// Intervals are whole seconds, counted from the moment of enabling.
void tst_clock::secondTimerRepeatsWhileEnabled()
{
    FakeTime time;
    STimer timer(time);
    timer.setInterval(2);
    QSignalSpy ticks(&timer, &STimer::Tick);
    time.advanceMs(5000);
    timer.checkDue();
    // The five seconds spent off do not count: 1999 ms after enabling there is still no tick.
    QCOMPARE(ticks.size(), 0); // off: nothing
    timer.setEnabled(true);
    time.advanceMs(1999);
    timer.checkDue();
    QCOMPARE(ticks.size(), 0);
    timer.setEnabled(true); // switching on again does not restart the count
    time.advanceMs(1);
    timer.checkDue();
    // 1999 + 1 = 2000 ms since the first enable, so re-enabling did not reset the count.
    QCOMPARE(ticks.size(), 1);
    time.advanceMs(2000);
    timer.checkDue();
    QCOMPARE(ticks.size(), 2);
    // The clock set back an hour: the count goes on from the new time, it does not stall.
    time.advanceMs(qint64(-3600) * 1000);
    // This check after the jump back resets the count to the new time, so 2000 ms later the third
    // tick fires instead of waiting out the lost hour.
    timer.checkDue();
    time.advanceMs(2000);
    timer.checkDue();
    QCOMPARE(ticks.size(), 3);
    timer.setInterval(0); // below 1 counts as 1 second
    time.advanceMs(999);
    timer.checkDue();
    QCOMPARE(ticks.size(), 3);
    time.advanceMs(1);
    timer.checkDue();
    QCOMPARE(ticks.size(), 4);
    timer.setEnabled(false);
    time.advanceMs(10000);
    timer.checkDue();
    QCOMPARE(ticks.size(), 4);
}

// PlayEffect takes a window, an effect number, an option and a callback to run once the effect is
// over.
void tst_clock::effectRunsOnVisibleWindowsOnly()
{
    // A hidden window: nothing to see, and what comes after runs at once.
    QWidget hidden;
    bool after = false;
    // For a hidden window the callback runs before PlayEffect returns, and the window stays
    // hidden.
    WindowEffect::PlayEffect(&hidden, 1, true, [&] { after = true; });
    QVERIFY(after);
    QVERIFY(!hidden.isVisible());

    // A visible window really dips, twice for effect 3, without holding up the caller, and gets
    // its own opacity back before what comes after runs.
    QWidget shown;
    shown.setWindowOpacity(0.6); // 153/255: exact in the 8 bits Qt keeps
    shown.show();
    QList<qreal> seen;
    QTimer sampler;
    // Samples the opacity every 5 ms while the effect runs, to see how deep it dips and how high
    // it rises.
    connect(&sampler, &QTimer::timeout, [&] { seen << shown.windowOpacity(); });
    sampler.start(5);
    QElapsedTimer t;
    t.start();
    qreal opacityAfter = -1;
    qint64 endedAt = -1;
    WindowEffect::PlayEffect(&shown, 3, std::nullopt, [&] {
        opacityAfter = shown.windowOpacity();
        endedAt = t.elapsed();
    });
    // Returning within 50 ms while endedAt is still −1 shows the effect runs on the event loop,
    // not inside the call.
    QVERIFY(t.elapsed() < 50);
    QCOMPARE(endedAt, -1);
    QTRY_VERIFY(endedAt >= 0);
    sampler.stop();
    // The callback fires no earlier than the effect's duration, with 20 ms allowed.
    QVERIFY(endedAt >= WindowEffect::DurationMs - 20);
    QCOMPARE(opacityAfter, 0.6);
    QCOMPARE(shown.windowOpacity(), 0.6);
    QVERIFY2(!seen.isEmpty() && *std::min_element(seen.begin(), seen.end()) < 0.3,
             "the window never dipped");
    QVERIFY2(*std::max_element(seen.begin(), seen.end()) <= 0.6,
             "the effect went above the window's own opacity");

    // A second effect while one runs: the first completes, and the window keeps its opacity.
    int done = 0;
    WindowEffect::PlayEffect(&shown, 1, std::nullopt, [&] { ++done; });
    QTest::qWait(50);
    WindowEffect::PlayEffect(&shown, 1, std::nullopt, [&] { ++done; });
    // No event loop runs between the two calls, so starting the second effect finished the first
    // and ran its callback at once.
    QCOMPARE(done, 1);
    QTRY_COMPARE(done, 2);
    QCOMPARE(shown.windowOpacity(), 0.6);

    // A window that goes away during its effect: what was to follow does not run.
    auto *doomed = new QWidget;
    doomed->show();
    bool ranForDoomed = false;
    WindowEffect::PlayEffect(doomed, 1, std::nullopt, [&] { ranForDoomed = true; });
    // Deleting the window mid-effect must drop its callback. The wait outlasts the effect so a
    // late call would be seen.
    delete doomed;
    QTest::qWait(WindowEffect::DurationMs + 50);
    QVERIFY(!ranForDoomed);
}

// A window's place is saved in twips and read back in pixels at every start: any whole pixel,
// negative ones included (a clock partly off the left or top edge), must come back unchanged,
// or the clock creeps a pixel at each start.
void tst_clock::pixelsSurviveTheTripThroughTwips()
{
    // Every pixel from −4000 to 4000, multiplied out to twips, must convert back to itself.
    for (int pixel = -4000; pixel <= 4000; ++pixel)
        QCOMPARE(Twips::toPixels(pixel * Twips::PerPixel), pixel);
    // −3000 twips is exactly −200 px at 15 twips a pixel.
    QCOMPARE(Twips::toPixels(-3000), -200);
    QCOMPARE(Twips::toPixels(7), 0); // halves and below round as before on the positive side
    QCOMPARE(Twips::toPixels(8), 1);
    // Negative values round as the mirror of positive ones: −7/15 ≈ −0.47 goes to 0 and −8/15 ≈
    // −0.53 to −1.
    QCOMPARE(Twips::toPixels(-7), 0);
    QCOMPARE(Twips::toPixels(-8), -1);
}

QTEST_MAIN(tst_clock)
#include "tst_clock.moc"
