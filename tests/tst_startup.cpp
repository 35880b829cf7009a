// SPDX-License-Identifier: GPL-3.0-or-later
#include "Child.h"
#include "FakeTime.h"
#include "ProgramFixture.h"
#include "ReadsAsShown.h"

#include "about/frmAbout.h"
#include "alarm/frmAlarms.h"
#include "alarm/frmMain.h"
#include "app/RousewickApp.h"
#include "app/frmSplash.h"
#include "clock/FontColorDialog.h"
#include "clock/frmClock.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeText.h"
#include "update/frmUpChek.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace settings;

// Qt test object whose private slots each run as one test case; a slot named with _data supplies
// the rows its namesake runs once per row.
class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void firstRunSeedsEveryValueInCatalogueOrder();
    void existingSettingsAreNotSeededAgain();
    void splashShowsVersionThenHandsOverToTheClock();
    void closingTheSplashEarlyStillStartsTheProgram();
    void theNextAlarmIsKnownWhileTheSplashShows();
    void everyWindowCarriesBothIconSizes();
    void everyControlHasANameAScreenReaderCanSay();
    void everyValueReadsAsShown();
    void aboutOpensOnlyForShow_data();
    void aboutOpensOnlyForShow();
};

// Starts the program on an empty folder and checks that every default value is written, with the
// exact names and values and in a fixed order.
void tst_startup::firstRunSeedsEveryValueInCatalogueOrder()
{
    QTemporaryDir dir;
    // The hive path lies in a fresh temporary folder, so no settings exist yet and start() must
    // seed them.
    RousewickApp app({dir.filePath(QStringLiteral("rousewick/registry.reg")), nullptr});
    QStringList written;
    // Every write the hive reports is logged as "key|name" in the order it happens; a write under
    // any root other than HKEY_LOCAL_MACHINE fails the test.
    app.hive().setChangeListener([&](uint32_t root, const QString &key, const QString &name) {
        QCOMPARE(root, HKEY_LOCAL_MACHINE);
        written << key + QLatin1Char('|') + name;
    });
    app.start();

    // Written out here, not taken from the catalogue the seeding reads: a wrong default, name or
    // order there must fail this test.
    const QString main = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsMain");
    const QString clock = QStringLiteral("Software\\Quennick\\Rousewick\\SettingsClock");
    const QString font = clock + QStringLiteral("\\Font");
    const QList<std::tuple<QString, QString, QString>> seeds = {
        {main, "Left", "0"},
        {main, "Top", "0"},
        {main, "TopMost", "False"},
        {main, "Startup", "False"},
        {main, "AlarmSound", "None"},
        {main, "AlarmTime", "None"},
        {main, "SleepTimer", "10"},
        {main, "ShowAbout", "Show"},
        {clock, "Left", "0"},
        {clock, "Top", "0"},
        {clock, "TopMost", "False"},
        {font, "TimeFontName", "Black Chancery"},
        {font, "TimeFontSize", "24"},
        {font, "TimeFontColor", "512040"},
        {font, "DateFontName", "Black Chancery"},
        {font, "DateFontSize", "24"},
        {font, "DateFontColor", "512040"},
    };
    QStringList expected;
    // The expected log is built in table order and each value is read back as it was stored, so a
    // missing, extra or reordered write, or a wrong default, breaks the comparison below.
    for (const auto &[key, name, value] : seeds) {
        expected << key + QLatin1Char('|') + name;
        QCOMPARE(app.settings().ReadRegValue(HKEY_LOCAL_MACHINE, key, name), value);
    }
    QCOMPARE(written, expected);
    for (const QString &key : {main, clock, font})
        QVERIFY(app.settings().RegKeyExists(HKEY_LOCAL_MACHINE, key));
    // The splash reads ShowAbout from the settings just seeded.
    QCOMPARE(app.splash()->showAboutSetting(), QStringLiteral("Show"));

    // And it reached the file.
    RegistryHive onDisk(app.hive().filePath());
    QVERIFY(onDisk.load(QStringLiteral("x")).ok);
    QCOMPARE(onDisk.serialize(), app.hive().serialize());
}

// When a settings file already exists, start() must not seed again: a key deleted beforehand stays
// deleted.
void tst_startup::existingSettingsAreNotSeededAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    {
        // This block ends before the app opens the same path, so this hive is destroyed first.
        RegistryHive hive(path);
        modRegSettings s(hive);
        frmSplash::seedSettings(s);
        QCOMPARE(hive.deleteKey(HKEY_LOCAL_MACHINE, Catalogue::SettingsClock), ERROR_SUCCESS);
    }
    RousewickApp app({path, nullptr});
    app.start();
    QVERIFY(!app.settings().RegKeyExists(HKEY_LOCAL_MACHINE, Catalogue::SettingsClock));
    QCOMPARE(app.settings().ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsClock,
                                         QStringLiteral("Left")),
             QString());
    // The clock still comes up, on its defaults.
    app.splash()->Timer1_Timer();
    // With the clock's key gone the clock still opens, at position 0,0 and in the default font,
    // which shows that missing values fall back to defaults.
    QCOMPARE(app.clock().pos(), QPoint(0, 0));
    QCOMPARE(child<QLabel>(app.clock(), "lblTime")->font().family(),
             QStringLiteral("Black Chancery"));
}

// Checks the splash's text and size, then the two-stage timer handover to the clock.
void tst_startup::splashShowsVersionThenHandsOverToTheClock()
{
    QTemporaryDir dir;
    RousewickApp app({dir.filePath(QStringLiteral("registry.reg")), nullptr});
    app.start();
    QPointer<frmSplash> splash = app.splash();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(child<QLabel>(*splash, "lblVersion")->text(), QStringLiteral("Version 1.1.0"));
    QCOMPARE(child<QLabel>(*splash, "lblProductName")->text(), QStringLiteral("Rousewick"));
    QCOMPARE(splash->size(), QSize(493, 306));
    // Timer2 runs first; Timer1 stays idle until Timer2 has ticked once.
    QVERIFY(!child<QTimer>(*splash, "Timer1")->isActive());
    QVERIFY(child<QTimer>(*splash, "Timer2")->isActive());

    // The timer slots are called directly, so no real delay is needed.
    splash->Timer2_Timer();
    QVERIFY(child<QTimer>(*splash, "Timer1")->isActive());
    // A second Timer2 tick must not restart Timer1: its remaining time may only stay the same or
    // shrink.
    const auto remaining = child<QTimer>(*splash, "Timer1")->remainingTime();
    splash->Timer2_Timer(); // a second tick does not restart the count
    QVERIFY(child<QTimer>(*splash, "Timer1")->remainingTime() <= remaining);

    QVERIFY(!app.hasClock());
    splash->Timer1_Timer();
    // The QPointer clears once the splash is destroyed; QTRY_VERIFY keeps the event loop running
    // until then, so the destruction may be deferred.
    QTRY_VERIFY(!splash);
    QVERIFY(app.hasClock());
    QVERIFY(app.clock().isVisible());
    QCOMPARE(app.clock().size(), QSize(242, 139));
    QVERIFY(app.hasMainWindow());
    // The main window is created at handover but stays hidden.
    QVERIFY(!app.mainWindow().isVisible());
}

// A login script that asks "rousewick --next" at once is answered from the stored alarms, not
// told that none is set because the windows are not loaded yet.
void tst_startup::theNextAlarmIsKnownWhileTheSplashShows()
{
    // A fixed English US locale makes the "Mon 7:00:00 AM" formatting predictable.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    {
        RegistryHive hive(path);
        modRegSettings settings(hive);
        settings.CreateRegKey(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain);
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                               QStringLiteral("AlarmTime"), QStringLiteral("7:00:00 AM"));
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                               QStringLiteral("AlarmLabel"), QStringLiteral("Work"));
    }
    // 14 December 2026 is a Monday, and at 06:00 the stored 7:00 alarm is one hour away, hence "in
    // 1 h 0 min".
    FakeTime time(QDateTime(QDate(2026, 12, 14), QTime(6, 0)));
    RousewickApp::Options options;
    options.hivePath = path;
    options.time = &time;
    RousewickApp app(options);
    app.start();
    // At this point only the splash exists, so the answer must come from the stored settings and
    // not from the alarm windows.
    QVERIFY(app.splash() && !app.hasMainWindow());
    QCOMPARE(app.nextAlarmText(), QStringLiteral("Mon 7:00:00 AM Work (in 1 h 0 min)"));
}

void tst_startup::closingTheSplashEarlyStillStartsTheProgram()
{
    QTemporaryDir dir;
    RousewickApp app({dir.filePath(QStringLiteral("registry.reg")), nullptr});
    app.start();
    QPointer<frmSplash> splash = app.splash();
    QVERIFY(splash);
    // No icon of its own: what stands in is transparent.
    const QImage icon = splash->windowIcon().pixmap(16, 16).toImage();
    QVERIFY(!icon.isNull());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    // The window manager's close button, half a second in: the start is handed over at once,
    // not when the splash's own timers (2.5 s) would have done it.
    QTest::qWait(500);
    // Closing the splash must hand over at once: immediately afterwards the splash is gone from
    // the app and the clock exists.
    splash->close();
    QVERIFY(!app.splash());
    QVERIFY(app.hasClock());
    // The splash object itself must be destroyed within a second.
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 1000);
    QVERIFY(app.clock().isVisible());
    QVERIFY(app.hasMainWindow());
    // Its timers went with it and nothing is started twice.
    QTest::qWait(2500);
    QVERIFY(app.clock().isVisible());
}

void tst_startup::everyWindowCarriesBothIconSizes()
{
    QTemporaryDir dir;
    RousewickApp app({dir.filePath(QStringLiteral("registry.reg")), nullptr});
    app.start();
    // Calling Timer1 directly skips the splash delay and brings the other windows up.
    app.splash()->Timer1_Timer();
    QTRY_VERIFY(app.hasClock());
    // The font dialog is built on its own, with no parent, so it can be checked alongside the
    // program's windows.
    FontColorDialog font(nullptr, Qt::red);
    const QList<QWidget *> windows = {&app.clock(), &app.mainWindow(), &app.about(),
                                      &app.openUpdater(), &font};
    for (QWidget *window : windows) {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
                 qPrintable(window->objectName()));
    }
}

namespace
{

// Walks a window as a screen reader does: every control has a name of its own words (not merely
// its value), and every control that can be operated has an action. Returns what is wrong.
QStringList accessibilityFaults(QAccessibleInterface *node, const QString &path)
{
    QStringList faults;
    // A null node or an invisible one is skipped together with its whole subtree, so windows must
    // be shown before they are walked.
    if (!node || node->state().invisible)
        return faults;
    const QAccessible::Role role = node->role();
    QString name = node->text(QAccessible::Name);
    // On Linux, Qt names a drop-down by its value and points to its label instead; a screen
    // reader says the label.
    if (role == QAccessible::ComboBox)
        for (const auto &[label, relation] : node->relations(QAccessible::Label))
            name = label->text(QAccessible::Name);
    // When a node reports no Value, its whole text from the text interface stands in, so an edit
    // box is compared by its contents.
    QString value = node->text(QAccessible::Value);
    if (value.isEmpty() && node->textInterface())
        value = node->textInterface()->text(0, node->textInterface()->characterCount());
    // Each fault is tagged with a path of the form parent/role number "name", which locates it in
    // the report.
    const QString here = QStringLiteral("%1/%2 \"%3\"").arg(path).arg(int(role)).arg(name);
    static const QList<QAccessible::Role> operated = {
        QAccessible::PushButton,   QAccessible::CheckBox,   QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,    QAccessible::RadioButton,
        QAccessible::MenuItem,     QAccessible::ButtonMenu, QAccessible::Slider};
    static const QList<QAccessible::Role> shown = {QAccessible::StaticText, QAccessible::Graphic};
    // Only operated and shown roles need a name; buttons, check boxes and menu items are excused
    // from the "named by its value" check because their caption serves as their value.
    if (operated.contains(role) || shown.contains(role)) {
        if (name.trimmed().isEmpty())
            faults << here + QStringLiteral(": no name");
        else if (operated.contains(role) && name == value && role != QAccessible::MenuItem &&
                 role != QAccessible::PushButton && role != QAccessible::CheckBox)
            faults << here + QStringLiteral(": named by its value");
    }
    // A menu item with no name is a separator, and it is exempt from needing an action.
    const bool separator = role == QAccessible::MenuItem && name.isEmpty();
    // A control switched off for now (Remove with nothing removable) has nothing to do.
    if (operated.contains(role) && role != QAccessible::EditableText && !separator &&
        !node->state().disabled &&
        (!node->actionInterface() || node->actionInterface()->actionNames().isEmpty()))
        faults << here + QStringLiteral(": no action");
    // Faults found in children are added under this node's path.
    for (int i = 0; i < node->childCount(); ++i)
        faults << accessibilityFaults(node->child(i), here);
    return faults;
}

} // namespace

// Runs the screen-reader walk over the splash and every window and menu, then checks that the font
// dialog's edit boxes carry their field names.
void tst_startup::everyControlHasANameAScreenReaderCanSay()
{
    QTemporaryDir dir;
    RousewickApp app({dir.filePath(QStringLiteral("registry.reg")), nullptr});
    app.start();
    QStringList faults;
    // The splash is walked before Timer1 hands over and removes it.
    app.splash()->show();
    faults << accessibilityFaults(QAccessible::queryAccessibleInterface(app.splash()),
                                  QStringLiteral("splash"));
    app.splash()->Timer1_Timer();
    QTRY_VERIFY(app.hasClock());
    FontColorDialog font(nullptr, Qt::red);
    // The two clock menus are found by object name and walked like windows.
    QList<QWidget *> windows = {&app.clock(),
                                &app.mainWindow(),
                                &app.about(),
                                &app.openUpdater(),
                                &font,
                                child<QMenu>(app.clock(), "mnuMain"),
                                child<QMenu>(app.clock(), "hTrayMenu"),
                                &app.alarmsWindow()};
    for (QWidget *window : windows) {
        // Each window is shown first, because the walk skips anything invisible.
        window->show();
        faults << accessibilityFaults(QAccessible::queryAccessibleInterface(window),
                                      window->objectName());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The font part's boxes say what they hold.
    QStringList names;
    // The dialog's line edits must between them carry the names Font, Font style, Size and Sample.
    for (auto *edit : font.findChildren<QLineEdit *>())
        names << QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name);
    for (const char *word : {"Font", "Font style", "Size", "Sample"})
        QVERIFY2(names.contains(QLatin1String(word)), qPrintable(names.join(',')));
}

// A screen reader says each value as the screen shows it, before and after a change: the time,
// the date, the alarm as set, the sound chosen (the update window's values: tst_update; the
// change events a screen reader hears: tests/e2e/a11y.py, on the real accessibility bus).
void tst_startup::everyValueReadsAsShown()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Program supplies the clock, the setup window, a fake time source and a temporary folder.
    Program p;
    frmClock &clock = p.clock();
    clock.show();
    // One second is advanced and the clock ticks once, so the time and date labels hold text
    // before they are checked.
    p.time.advanceMs(1000);
    clock.Timer2_Timer();
    QCOMPARE(spokenName(&clock), clock.windowTitle());
    verifyReadsAsShown(child<QLabel>(clock, "lblTime"), QString(), QStringLiteral("Time"));
    verifyReadsAsShown(child<QLabel>(clock, "lblDate"), QString(), QStringLiteral("Date"));

    // Alarm Setup shows the time as it appears, not at the clock's next tick.
    frmMain &setup = p.main();
    // The time is set before the setup window is shown, and the label must already read 6:30:05 AM
    // without waiting for a clock tick.
    p.time.set(QDateTime(Today, QTime(6, 30, 5)));
    setup.show();
    QCOMPARE(child<QLabel>(setup, "lblTime1")->text(), QStringLiteral("6:30:05 AM"));
    verifyReadsAsShown(child<QLabel>(setup, "lblTime1"), QStringLiteral("Clock Time :"), QString());
    verifyReadsAsShown(child<QLabel>(setup, "lblAlarm"), QStringLiteral("Alarm Time :"), QString());
    QCOMPARE(child<QLabel>(p.main(), "lblAlarm")->text(), QStringLiteral("None"));

    // An alarm typed as "7:15" is shown with seconds and AM as "7:15:00 AM".
    p.setAlarm(QStringLiteral("7:15"));
    QCOMPARE(child<QLabel>(setup, "lblAlarm")->text(), QStringLiteral("7:15:00 AM"));
    verifyReadsAsShown(child<QLabel>(setup, "lblAlarm"), QStringLiteral("Alarm Time :"), QString());

    const QString sound = p.dir.filePath(QStringLiteral("wake up.wav"));
    // The file chooser is replaced, so clicking Select returns this path with no dialog; the label
    // then shows only the file name.
    setup.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
        return QString(sound);
    });
    QTest::mouseClick(child<QPushButton>(setup, "cmdSelect"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(setup, "lblSoundFile")->text(), QStringLiteral("wake up.wav"));
    verifyReadsAsShown(child<QLabel>(setup, "lblSoundFile"), QStringLiteral("Alarm Sound :"),
                       QString());

    // The drop-down where the time is typed says what it is for, not only what it holds.
    QAccessibleInterface *combo =
        QAccessible::queryAccessibleInterface(child<QComboBox>(setup, "Combo1"));
    QStringList comboCaptions;
    // The combo's name comes through its Label relation, and exactly one caption is expected.
    for (const auto &[label, relation] : combo->relations(QAccessible::Label))
        comboCaptions << label->text(QAccessible::Name);
    QCOMPARE(comboCaptions, QStringList{QStringLiteral("Alarm time to set")});
}

// Only the exact value "Show" opens About; the lower-case and empty values do not.
void tst_startup::aboutOpensOnlyForShow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("aboutOpens");
    QTest::newRow("Show") << "Show" << true;
    QTest::newRow("NoShow") << "NoShow" << false;
    QTest::newRow("lower case") << "show" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_startup::aboutOpensOnlyForShow()
{
    QFETCH(QString, stored);
    QFETCH(bool, aboutOpens);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    {
        // The hive is seeded normally, and then only ShowAbout is overwritten with the row's
        // value.
        RegistryHive hive(path);
        modRegSettings s(hive);
        frmSplash::seedSettings(s);
        s.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain, QStringLiteral("ShowAbout"),
                        stored);
    }
    RousewickApp app({path, nullptr});
    // The spy is attached before start(), so no aboutShown signal can be missed.
    QSignalSpy about(&app, &RousewickApp::aboutShown);
    app.start();
    app.splash()->Timer1_Timer();
    QCOMPARE(about.size(), aboutOpens ? 1 : 0);
    // The clock appears whether About opens or not.
    QVERIFY(app.clock().isVisible());
}

// QTEST_MAIN builds the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
