// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "alarm/AlarmRules.h"
#include "alarm/SoundDialog.h"
#include "audio/MusicModule.h"
#include "core/Look.h"
#include "core/MessageBox.h"
#include "core/SettingText.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "core/WindowEffect.h"
#include "core/modRegSettings.h"
#include "desktop/WindowSystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>

using settings::HKEY_LOCAL_MACHINE;

namespace
{

// The skinned buttons: a raised, rounded face that darkens when pressed and lights on hover.
const char *const ButtonStyle = R"(
QPushButton {
    color: #e8ffe8; font-family: Tahoma; font-size: 9.75pt;
    border: 1px solid #3c7a3c; border-radius: 7px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4c8f4c, stop:0.5 #2d662d, stop:1 #1e4a1e);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #62b062, stop:0.5 #3b803b, stop:1 #285e28); }
QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1e4a1e, stop:1 #2d662d); }
QPushButton:disabled { color: #7a8a7a; background: #2a2a2a; border-color: #444; }
)";

} // namespace

frmMain::frmMain(SetupHost &host)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      MTimer1(host.time()), m_app(host), m_alarms(host.alarms()), m_chooseFile(SoundDialog::choose)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Alarm Setup"));
    setWindowIcon(Look::programIcon());
    setFixedSize(Twips::toPixels(QSize(5910, 5310)));
    setFont(Look::tahoma(8.25));
    Look::blackBackground(this);
    buildControls();

    MTimer1.setObjectName(QStringLiteral("MTimer1"));
    // The sound shown is the alarm's, whoever changed it (a ring with no sound chosen makes
    // the default sound the choice).
    connect(&m_alarms, &AlarmList::changed, this, [this] {
        lblSoundFile->setText(MusicModule::GetFileNamePart(alarm().sound));
        showNextOfAll();
    });
    connect(&m_alarms, &AlarmList::firstEdited, this, &frmMain::applyFromAlarms);
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    struct LabelSpec {
        QLabel *frmMain::*member;
        const char *name;
        const char *text;
        QRect twips;
        double points;
        bool bold;
        Qt::Alignment align;
    };
    // clang-format off
    static const LabelSpec labels[] = {
        {&frmMain::Label1, "Label1", QT_TR_NOOP("Clock Time :"), {120, 240, 1695, 255}, 12, false, Qt::AlignRight},
        {&frmMain::lblTime1, "lblTime1", "", {1920, 240, 3855, 375}, 14.25, true, Qt::AlignHCenter},
        {&frmMain::Label2, "Label2", QT_TR_NOOP("Alarm Time :"), {240, 840, 1575, 255}, 12, false, Qt::AlignRight},
        {&frmMain::lblAlarm, "lblAlarm", "", {1920, 840, 3855, 375}, 14.25, true, Qt::AlignHCenter},
        {&frmMain::Label3, "Label3", QT_TR_NOOP("Alarm Sound :"), {120, 1440, 1695, 375}, 12, false, Qt::AlignRight},
        {&frmMain::lblSoundFile, "lblSoundFile", "", {1920, 1440, 3855, 375}, 9.75, false, Qt::AlignHCenter},
        {&frmMain::Label4, "Label4", QT_TR_NOOP("Sleep Interval :"), {120, 2040, 1695, 375}, 12, false, Qt::AlignRight},
        {&frmMain::Label5, "Label5", QT_TR_NOOP("Minute(s)"), {2880, 2040, 1095, 375}, 12, false, Qt::AlignLeft},
    };
    // clang-format on
    for (const LabelSpec &spec : labels) {
        QLabel *l = Look::label(this, spec.name, spec.twips, Look::Green, spec.align);
        l->setText(*spec.text ? tr(spec.text) : QString());
        l->setFont(Look::tahoma(spec.points, spec.bold));
        Look::greenOnBlack(l);
        this->*spec.member = l;
    }

    // Under the alarm time, only while the computer cannot be woken for it.
    lblWake = Look::label(this, "lblWake", {120, 1230, 5670, 195}, Look::Green, Qt::AlignHCenter);
    lblWake->setFont(Look::tahoma(7));
    Look::greenOnBlack(lblWake);
    lblWake->hide();

    // The next of every alarm, this window's and the Alarms window's: others may be on.
    lblNext = Look::label(this, "lblNext", {120, 2430, 5670, 195}, Look::Green, Qt::AlignHCenter);
    lblNext->setFont(Look::tahoma(7));
    Look::greenOnBlack(lblNext);

    txtSleep = new QLineEdit(this);
    txtSleep->setObjectName(QStringLiteral("txtSleep"));
    txtSleep->setAlignment(Qt::AlignCenter);
    txtSleep->setFont(Look::tahoma(9.75));
    txtSleep->setGeometry(Twips::toPixels(QRect(1920, 2040, 735, 375)));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(Look::tahoma(12, true));
    Combo1->setGeometry(Twips::toPixels(QRect(720, 2640, 2895, 405)));
    Combo1->setEditText(tr("Choose Alarm Time"));
    Look::greenOnBlack(Combo1);
    // A green edge and arrow on black; disabled (while "Disable Alarm" is ticked) a darker
    // green, dotted edge, still readable.
    Combo1->setStyleSheet(QStringLiteral(
        "QComboBox { color: rgb(0,255,0); background: black; border: 1px solid rgb(0,255,0);"
        " padding-left: 3px; }"
        "QComboBox:disabled { color: rgb(0,140,0); border: 1px dotted rgb(0,140,0); }"
        "QComboBox::drop-down { width: 16px; border-left: 1px solid rgb(0,255,0); }"
        "QComboBox::drop-down:disabled { border-left: 1px dotted rgb(0,140,0); }"
        "QComboBox::down-arrow { image: url(:/rousewick/down.svg); }"
        "QComboBox::down-arrow:disabled { image: url(:/rousewick/down-disabled.svg); }"
        "QComboBox QAbstractItemView { color: rgb(0,255,0); background: black;"
        " selection-color: black; selection-background-color: rgb(0,255,0); }"));

    buildButtons();

    // What a screen reader says: a value label its value (its text, as it changes), labelled by
    // the caption beside it; a control that is operated the words of its caption.
    Label1->setBuddy(lblTime1);
    Label2->setBuddy(lblAlarm);
    Label3->setBuddy(lblSoundFile);
    txtSleep->setAccessibleName(tr("Sleep interval in minutes"));
    Label4->setBuddy(txtSleep);
    Combo1->setAccessibleName(tr("Alarm time to set"));
    Combo1->lineEdit()->setAccessibleName(Combo1->accessibleName());
    // On Linux a drop-down's name is its value, and a screen reader says the label that points
    // to it. "Alarm Time :" labels the alarm as set; this caption is the drop-down's alone, and
    // is never shown.
    auto *comboCaption = new QLabel(Combo1->accessibleName(), this);
    comboCaption->setObjectName(QStringLiteral("Combo1Caption"));
    comboCaption->hide();
    comboCaption->setBuddy(Combo1);

    buildCheckBoxes();
}

// "Disable Alarm" and "Load Clock on Windows Startup", green on black.
void frmMain::buildCheckBoxes()
{
    const auto check = [this](const char *name, const QString &text, QRect twips) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(Twips::toPixels(twips));
        Look::greenOnBlack(c);
        // A box that shows it can be ticked: green edge on black, a green mark when ticked.
        c->setStyleSheet(
            QStringLiteral("QCheckBox { color: rgb(0,255,0); background: black; spacing: 4px; }"
                           "QCheckBox::indicator { width: 11px; height: 11px; background: black;"
                           " border: 1px solid rgb(0,255,0); }"
                           "QCheckBox::indicator:checked { image: url(:/rousewick/check.svg); }"));
        return c;
    };
    Check2 = check("Check2", tr("Disable Alarm"), {120, 4440, 1455, 255});
    Check1 = check("Check1", tr("Load Clock on Windows Startup"), {120, 4920, 2775, 255});
    Check1->setFont(Look::msSansSerif());
    // On the change of state, not the click: a screen reader's toggle action sends no click,
    // and the box must act the same however it was ticked.
    connect(Check1, &QCheckBox::toggled, this, &frmMain::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &frmMain::Check2_Click);
}

// The column of skinned buttons on the right, each with its tip and its handler.
void frmMain::buildButtons()
{
    struct ButtonSpec {
        QPushButton *frmMain::*member;
        const char *name;
        const char *text;
        int top; // twips
        const char *tip;
        void (frmMain::*click)();
    };
    static const ButtonSpec buttons[] = {
        {&frmMain::cmdSet, "cmdSet", QT_TR_NOOP("Set Alarm"), 3000,
         QT_TR_NOOP("Click to Set Wake Up Time after Choosing Alarm Time."),
         &frmMain::cmdSet_Click},
        {&frmMain::cmdSelect, "cmdSelect", QT_TR_NOOP("Select Sound"), 3480,
         QT_TR_NOOP(
             "Browse to Select Sound for Alarm. If No Selection is Made, Default Sound is Used."),
         &frmMain::cmdSelect_Click},
        {&frmMain::cmdSleep, "cmdSleep", QT_TR_NOOP("Set Sleep Timer"), 3960,
         QT_TR_NOOP("Click to Set Sleep Timer after Choosing Timer Interval."),
         &frmMain::cmdSleep_Click},
        {&frmMain::cmdDone, "cmdDone", QT_TR_NOOP("Accept Settings"), 4440,
         QT_TR_NOOP("Click to Save Settings and Exit this Window."), &frmMain::cmdDone_Click},
        {&frmMain::cmdUpdate, "cmdUpdate", QT_TR_NOOP("Check for Update"), 4920,
         QT_TR_NOOP("Click to Check for Program Update. Must Be Connected to the Internet."),
         &frmMain::cmdUpdate_Click},
    };
    for (const ButtonSpec &spec : buttons) {
        auto *b = new QPushButton(tr(spec.text), this);
        b->setObjectName(QLatin1String(spec.name));
        b->setToolTip(tr(spec.tip));
        b->setStyleSheet(QLatin1String(ButtonStyle));
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(Twips::toPixels(QRect(4080, spec.top, 1695, 315)));
        connect(b, &QPushButton::clicked, this, spec.click);
        this->*spec.member = b;
    }
}

void frmMain::Form_Load()
{
    m_app.stopSound();
    LoadAlarmSettings();
    move(Twips::toPixels(MainLeft), Twips::toPixels(MainTop));
    ApplyTopMost();
    // A stored time in any form a person types reads as the clock shows it.
    const auto stored = AlarmRules::readTypedTime(AcceptedAlarmTime);
    if (stored)
        AcceptedAlarmTime = TimeText::timeOfDay(*stored);
    lblAlarm->setText(AcceptedAlarmTime);
    Combo1->setEditText(AcceptedAlarmTime);
    txtSleep->setText(QString::number(StoredSleepMinutes));
    m_unsetText = AcceptedAlarmTime;
    // The window shows the stored alarm as set, so it is: a restart, an update or a crash
    // must not leave tomorrow's alarm silent behind a window that says it will ring.
    m_alarms.setFirst(stored.has_value(), stored.value_or(QTime()), StoredSoundPath,
                      StoredSleepMinutes);
    lblSoundFile->setText(MusicModule::GetFileNamePart(StoredSoundPath));
    showWakeNote(m_app.wakeNote());
    FillAlarmHours();
    m_app.clockWindow().show();
    hide();
}

const Alarm &frmMain::alarm() const
{
    return m_alarms.first();
}

QString frmMain::alarmTimeText() const
{
    return alarm().time.isValid() ? TimeText::timeOfDay(alarm().time) : m_unsetText;
}

int16_t frmMain::sleepMinutes() const
{
    return int16_t(alarm().snoozeMinutes);
}

void frmMain::commit(bool enabled, const QTime &time)
{
    const Alarm &a = alarm();
    m_alarms.setFirst(enabled, time, a.sound, a.snoozeMinutes);
}

void frmMain::LoadAlarmSettings()
{
    using Catalogue::readOrSeeded;
    using Catalogue::SettingsMain;
    using SettingText::isBool;
    using SettingText::isInt32;
    const modRegSettings &s = m_app.settings();
    MainLeft = *SettingText::toInt32(readOrSeeded(s, SettingsMain, "Left", isInt32));
    MainTop = *SettingText::toInt32(readOrSeeded(s, SettingsMain, "Top", isInt32));
    TopMost = *SettingText::toBool(readOrSeeded(s, SettingsMain, "TopMost", isBool));
    Startup = *SettingText::toBool(readOrSeeded(s, SettingsMain, "Startup", isBool));
    StoredSoundPath =
        s.ReadRegValue(HKEY_LOCAL_MACHINE, SettingsMain, QStringLiteral("AlarmSound"));
    AcceptedAlarmTime =
        s.ReadRegValue(HKEY_LOCAL_MACHINE, SettingsMain, QStringLiteral("AlarmTime"));
    // A snooze of no minutes would end as it starts: such a value counts as not converting.
    const auto wholeMinutes = [](const QString &t) {
        const auto minutes = SettingText::toInt16(t);
        return minutes && *minutes >= 1;
    };
    StoredSleepMinutes =
        *SettingText::toInt16(readOrSeeded(s, SettingsMain, "SleepTimer", wholeMinutes));
}

void frmMain::SaveAlarmSettings()
{
    modRegSettings &s = m_app.settings();
    const auto batch = s.batch();
    const auto write = [&s](const char *name, const QString &text) {
        s.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain, QLatin1String(name), text);
    };
    write("Left", QString::number(x() * Twips::PerPixel));
    write("Top", QString::number(y() * Twips::PerPixel));
    write("TopMost", SettingText::fromBool(TopMost));
    write("Startup", SettingText::fromBool(Startup));
    write("AlarmSound", alarm().sound);
    write("AlarmTime", AcceptedAlarmTime);
    write("SleepTimer", QString::number(alarm().snoozeMinutes));
}

void frmMain::ApplyTopMost()
{
    // Loaded hidden, the window takes only the hint: it is never mapped before it is shown.
    if (isVisible())
        desktop::WindowSystem::setStaysOnTop(this, TopMost);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, TopMost);
}

void frmMain::FillAlarmHours()
{
    // The same rendering as the clock and the trigger, so a picked hour rings in any locale.
    for (int h = 0; h < 24; ++h)
        Combo1->addItem(TimeText::timeOfDay(QTime(h, 0, 0)));
    Combo1->setEditText(AcceptedAlarmTime);
}

void frmMain::cmdSet_Click()
{
    // What a person types is read as the time they mean, and shown as the clock shows it, so
    // the alarm rings at that second; a text that is no time changes nothing.
    const auto time = AlarmRules::readTypedTime(Combo1->currentText());
    if (!time) {
        const QString now =
            alarm().armed() ? tr("stays set for %1.").arg(alarmTimeText()) : tr("is not set.");
        MessageBox::show(this, MessageBox::Icon::Warning, Version::Title,
                         tr("\"%1\" is not a time of day. Type the alarm time as "
                            "the clock shows it, such as %2, or as 7:30 or 19:30, "
                            "or pick an hour from the list. The alarm %3")
                             .arg(Combo1->currentText(), TimeText::timeOfDay(QTime(7, 0)), now));
        return;
    }
    commit(true, *time);
    Combo1->setEditText(alarmTimeText());
    lblAlarm->setText(alarmTimeText());
    if (!m_app.soundOutputAvailable())
        MessageBox::show(this, MessageBox::Icon::Warning, Version::Title,
                         tr("No sound device is available, so the alarm cannot be "
                            "heard. It will still show itself at %1.")
                             .arg(alarmTimeText()));
}

void frmMain::cmdSelect_Click()
{
    // No choice while the dialog is open: an alarm that rings meanwhile plays the default.
    chooseSound(QString());
    m_dialogFileName = m_chooseFile(this, tr("Select Audio File for AlarmSound"),
                                    tr("Audio Files (*.wav *.mp3)"), m_dialogFileName);
    chooseSound(m_dialogFileName);
    // Back from the dialog, the keys come here again (some desktops leave the focus nowhere).
    activateWindow();
}

void frmMain::cmdSleep_Click()
{
    const auto minutes = SettingText::toInt16(txtSleep->text());
    const bool whole = minutes && SettingText::toNumber(txtSleep->text()) == double(*minutes);
    if (!whole || *minutes < 1) {
        MessageBox::show(this, MessageBox::Icon::Warning, Version::Title,
                         tr("The sleep interval must be a whole number of minutes "
                            "from 1 to 32767. It stays at %1.")
                             .arg(sleepMinutes()));
        txtSleep->setText(QString::number(sleepMinutes()));
        return;
    }
    const Alarm &a = alarm();
    m_alarms.setFirst(a.enabled, a.time, a.sound, *minutes);
}

// What "Accept Settings" stores as the alarm time: the time as shown, or "Disabled" whatever the
// language the label speaks.
QString frmMain::shownAlarmSetting() const
{
    return Check2->isChecked() ? QStringLiteral("Disabled") : lblAlarm->text();
}

void frmMain::Check2_Click()
{
    const bool disabled = Check2->isChecked();
    lblAlarm->setText(disabled ? tr("Disabled") : alarmTimeText());
    cmdSet->setEnabled(!disabled);
    Combo1->setEnabled(!disabled);
    commit(!disabled && alarm().time.isValid(), alarm().time);
}

void frmMain::cmdDone_Click()
{
    AcceptedAlarmTime = shownAlarmSetting();
    lblSoundFile->setText(MusicModule::GetFileNamePart(alarm().sound));
    SaveAlarmSettings();
    m_app.alarmSettingsAccepted();
    WindowEffect::PlayEffect(this, 1, std::nullopt, [this] {
        hide();
        m_app.clockWindow().show();
    });
}

void frmMain::cmdUpdate_Click()
{
    m_app.showUpdater();
}

void frmMain::Check1_Click()
{
    Startup = Check1->isChecked();
    ApplyStartupEntry();
}

void frmMain::ApplyStartupEntry()
{
    modRegSettings &s = m_app.settings();
    const auto batch = s.batch();
    s.CreateRegKey(HKEY_LOCAL_MACHINE, Catalogue::RunNameKey);
    // Writing the value also keeps the desktop's autostart entry in step (see RousewickApp).
    s.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::RunKey, Catalogue::RunValueName,
                    Startup ? QCoreApplication::applicationFilePath() : Catalogue::NonRun);
    SaveAlarmSettings();
}

void frmMain::chooseSound(const QString &path)
{
    const Alarm &a = alarm();
    m_alarms.setFirst(a.enabled, a.time, path, a.snoozeMinutes);
    lblSoundFile->setText(MusicModule::GetFileNamePart(path));
}

// The list holds the values already; the window shows them as its own controls would have set
// them, and saves.
void frmMain::applyFromAlarms()
{
    const Alarm &a = alarm();
    txtSleep->setText(QString::number(a.snoozeMinutes));
    lblSoundFile->setText(MusicModule::GetFileNamePart(a.sound));
    if (a.time.isValid())
        Combo1->setEditText(alarmTimeText());
    const bool shownArmed = !Check2->isChecked() && a.time.isValid();
    if (a.enabled != shownArmed)
        Check2->setChecked(!a.enabled); // as the box does: "Disabled", or armed on its time
    else if (!Check2->isChecked())
        lblAlarm->setText(alarmTimeText());
    AcceptedAlarmTime = shownAlarmSetting();
    SaveAlarmSettings();
}

void frmMain::showWakeNote(const QString &note)
{
    const QString whole =
        note.isEmpty() ? QString()
                       : note + QLatin1Char(' ') + tr("Keep it awake until the alarm rings.");
    lblWake->setText(lblWake->fontMetrics().elidedText(note, Qt::ElideRight, lblWake->width()));
    lblWake->setToolTip(whole);
    lblWake->setAccessibleName(whole); // whole, where the screen shows it cut short
    lblWake->setVisible(!note.isEmpty());
}

void frmMain::showClockTime(const QString &text)
{
    lblTime1->setText(text);
    if (isVisible())
        showNextOfAll(); // "in … min" counts down
}

void frmMain::showNextOfAll()
{
    const QDateTime now = m_app.time().now();
    const QString next = m_alarms.nextText(now);
    const QString text = m_alarms.next(now, now.timeZone()) ? tr("All alarms: next %1").arg(next)
                                                            : tr("All alarms: %1").arg(next);
    lblNext->setText(lblNext->fontMetrics().elidedText(text, Qt::ElideRight, lblNext->width()));
    lblNext->setToolTip(text);
    lblNext->setAccessibleName(text); // whole, where the screen shows it cut short
}

// The clock's tick sleeps while nobody sees the time, and comes up to a second after the window
// shows: the time is written before the window is first drawn.
void frmMain::showEvent(QShowEvent *event)
{
    showClockTime(TimeText::timeOfDay(m_app.time().now().time()));
    QWidget::showEvent(event);
}

void frmMain::stopTimersForClockUnload()
{
    MTimer1.setEnabled(false);
}

void frmMain::showNotice(const QString &text, bool urgent, const QString &key)
{
    if (urgent) {
        QWidget &clock = m_app.clockWindow();
        clock.show();
        clock.raise();
        clock.activateWindow();
    }
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
    // A notice that is not urgent but follows others on its matter is good news.
    const MessageBox::Icon icon = urgent          ? MessageBox::Icon::Critical
                                  : key.isEmpty() ? MessageBox::Icon::Warning
                                                  : MessageBox::Icon::Information;
    MessageBox::notify(nullptr, icon, Version::Title, text, key);
}

// Enter presses the focused button, as Space does; in the time box it sets the alarm, in the
// sleep box the sleep timer. (Outside a dialog Qt's buttons take Space only.)
void frmMain::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget *focus = focusWidget();
    if (auto *button = qobject_cast<QPushButton *>(focus))
        button->animateClick();
    else if (focus && (focus == Combo1 || Combo1->isAncestorOf(focus)))
        cmdSet->animateClick();
    else if (focus == txtSleep)
        cmdSleep->animateClick();
    else
        QWidget::keyPressEvent(event);
}

void frmMain::mousePressEvent(QMouseEvent *event)
{
    Twips::dragPress(event, DragX, DragY);
}

void frmMain::mouseMoveEvent(QMouseEvent *event)
{
    Twips::dragMove(this, event, DragX, DragY);
}
