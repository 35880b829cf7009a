// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAlarms.h"

#include "alarm/SoundDialog.h"
#include "audio/MusicModule.h"
#include "core/Look.h"
#include "core/MessageBox.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"
#include "core/Version.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Green on black throughout; focus is drawn as a thicker pale border, and disabled fields are
// dimmed with a dotted border.
const char *const Style = R"(
QWidget { color: rgb(0,255,0); background: black; }
QListWidget, QLineEdit, QComboBox, QSpinBox { border: 1px solid rgb(0,255,0); }
QListWidget::item:selected { color: black; background: rgb(0,255,0); }
QComboBox QAbstractItemView { selection-color: black; selection-background-color: rgb(0,255,0); }
QPushButton { color: #e8ffe8; border: 1px solid #3c7a3c; border-radius: 7px; padding: 3px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4c8f4c, stop:0.5 #2d662d, stop:1 #1e4a1e); }
QPushButton:checked, QPushButton:pressed { background: #1e4a1e; }
QPushButton:focus, QCheckBox:focus, QListWidget:focus, QLineEdit:focus, QComboBox:focus,
QSpinBox:focus { border: 2px solid #e8ffe8; }
QPushButton:disabled, QCheckBox:disabled { color: #7a8a7a; }
QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled { color: #3f6f3f; border: 1px dotted #3f6f3f; }
QLabel:disabled { color: #3f6f3f; }
QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid rgb(0,255,0); }
QCheckBox::indicator:checked { image: url(:/rousewick/check.svg); }
)";

// English, Monday first, used only for object names, so those stay the same in every locale; index
// d is the day that Days::of(d + 1) and dayName(d + 1) take.
const char *const DayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};

// A caption that names the control beside it for a screen reader too.
QLabel *caption(QWidget *parent, const QString &text, QWidget *control)
{
    // The buddy makes the caption's text name the control, and its shortcut move focus there.
    auto *label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

} // namespace

// Every change to the list, from this window or from elsewhere, rebuilds the rows and reloads the
// editor, so the controls always show what the list holds. m_chooseFile starts as
// SoundDialog::choose and is the only way selectSound asks for a file.
frmAlarms::frmAlarms(AlarmList &alarms, const TimeSource &time)
    : QWidget(nullptr, Qt::Window), m_alarms(alarms), m_time(time),
      m_chooseFile(SoundDialog::choose)
{
    setObjectName(QStringLiteral("frmAlarms"));
    setWindowTitle(tr("Rousewick Alarms"));
    setWindowIcon(Look::programIcon());
    setFont(Look::tahoma(9));
    Look::blackBackground(this);
    setStyleSheet(QLatin1String(Style));
    build();
    connect(&m_alarms, &AlarmList::changed, this, [this] {
        refreshList();
        showAlarm();
    });
    refreshList();
    showAlarm();
}

void frmAlarms::build()
{
    // The captions are made with their controls and only placed by layOut; every control must
    // exist before layOut and wire touch it.
    Captions c;
    buildControls(c);
    buildRingingControls(c);
    layOut(c);
    wire();
}

void frmAlarms::buildControls(Captions &c)
{
    lstAlarms = new QListWidget(this);
    lstAlarms->setObjectName(QStringLiteral("lstAlarms"));
    lstAlarms->setAccessibleName(tr("Alarms"));
    lstAlarms->setMinimumHeight(110);
    // autoDefault off keeps Enter in a field from pressing a button; keyPressEvent decides what
    // Enter does.
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdAdd = button("cmdAdd", tr("Add Alarm"));
    cmdRemove = button("cmdRemove", tr("Remove Alarm"));
    cmdSkip = button("cmdSkip", tr("Skip Next"));
    // Checked mirrors whether the alarm has a skip date (showAlarm sets it), and clicked(bool)
    // hands the new state to skipNext.
    cmdSkip->setCheckable(true);
    cmdSkip->setToolTip(tr("Leaves out the alarm's next ring only; press again to "
                           "have it ring after all."));

    chkOn = new QCheckBox(tr("On"), this);
    chkOn->setObjectName(QStringLiteral("chkOn"));
    cboTime = new QComboBox(this);
    cboTime->setObjectName(QStringLiteral("cboTime"));
    cboTime->setEditable(true);
    // Typed times are not added as items; applyTime reads the text itself.
    cboTime->setInsertPolicy(QComboBox::NoInsert);
    // One choice per whole hour, in the clock's own time format.
    for (int h = 0; h < 24; ++h)
        cboTime->addItem(TimeText::timeOfDay(QTime(h, 0)));
    cboTime->setAccessibleName(tr("Alarm time to set"));
    cboTime->lineEdit()->setAccessibleName(cboTime->accessibleName());
    auto *timeCaption = caption(this, tr("Alarm time to set"), cboTime);
    timeCaption->hide(); // said by a screen reader: a drop-down's own name is its value
    c.time = new QLabel(tr("Time :"), this);

    for (int d = 0; d < 7; ++d) {
        // Qt counts Monday as 1, so chkDays[0] is Monday in every locale; only the tab order and
        // the layout follow the locale.
        chkDays[size_t(d)] = new QCheckBox(QLocale().dayName(d + 1), this);
        chkDays[size_t(d)]->setObjectName(QStringLiteral("chk") + QLatin1String(DayNames[d]));
    }
    // Tab and the eye go through the days in the week of the user's locale (Sunday first in
    // the United States, Monday first in most of Europe).
    const int firstDay = int(QLocale().firstDayOfWeek()) - 1; // Monday 0
    // Chains each box to the next in the locale's week. Sunday first gives firstDay 6: i = 1 links
    // 6 to 0 (Sunday to Monday), and i = 6 links 4 to 5 (Friday to Saturday).
    for (int i = 1; i < 7; ++i)
        setTabOrder(chkDays[size_t((firstDay + i - 1) % 7)], chkDays[size_t((firstDay + i) % 7)]);
    cmdEveryDay = button("cmdEveryDay", tr("Every Day"));
    cmdWeekdays = button("cmdWeekdays", tr("Weekdays"));
    cmdWeekend = button("cmdWeekend", tr("Weekend"));
    chkOnce = new QCheckBox(tr("Once"), this);
    chkOnce->setObjectName(QStringLiteral("chkOnce"));
    chkOnce->setToolTip(tr("Rings at the next such time, then switches itself off."));

    txtLabel = new QLineEdit(this);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    txtLabel->setAccessibleName(tr("Label"));
    txtLabel->setMaxLength(60);
    c.label = caption(this, tr("Label :"), txtLabel);
    cmdSound = button("cmdSound", tr("Select Sound"));
    lblSound = new QLabel(this);
    lblSound->setObjectName(QStringLiteral("lblSound"));
    c.sound = caption(this, tr("Sound :"), lblSound);
    spnSnooze = new QSpinBox(this);
    spnSnooze->setObjectName(QStringLiteral("spnSnooze"));
    // A snooze is at least one minute.
    spnSnooze->setRange(1, 32767);
    spnSnooze->setSuffix(QLatin1Char(' ') + tr("min"));
    spnSnooze->setAccessibleName(tr("Snooze minutes"));
    c.snooze = caption(this, tr("Snooze :"), spnSnooze);
    spnSnoozeLimit = new QSpinBox(this);
    spnSnoozeLimit->setObjectName(QStringLiteral("spnSnoozeLimit"));
    // -1 is the minimum, so the spin box shows "No limit" in its place.
    spnSnoozeLimit->setRange(-1, Alarm::MaxSnoozeLimit);
    spnSnoozeLimit->setSpecialValueText(tr("No limit"));
    spnSnoozeLimit->setAccessibleName(tr("Snoozes allowed"));
    spnSnoozeLimit->setToolTip(tr("How many times Snooze may be pressed for one "
                                  "ringing; then only Stop silences the alarm."));
    c.limit = caption(this, tr("Snoozes allowed :"), spnSnoozeLimit);

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    Look::setColour(lblProblem, QPalette::WindowText, QColor(255, 128, 0));
}

// How the alarm rings: its rise, its ringing time and the snoozes it gives itself.
void frmAlarms::buildRingingControls(Captions &c)
{
    // A drop-down of fixed choices, named for a screen reader and captioned.
    const auto choices = [this](const char *name, const QString &said, const QString &tip,
                                const auto &values, const QString &unit) {
        // The values come from the alarm's fixed choices; each goes through showChoice, so a
        // stored value outside them gets the same wording later.
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(said);
        box->setToolTip(tip);
        // showChoice also makes each added value current; showAlarm picks the alarm's value
        // afterwards.
        for (const int value : values)
            showChoice(box, value, unit);
        return box;
    };
    cboRise = choices("cboRise", tr("Gentle rise"),
                      tr("Starts quiet and rises to full volume over this time, "
                         "again after each snooze."),
                      Alarm::RiseChoices, QStringLiteral("s"));
    c.rise = caption(this, tr("Gentle rise :"), cboRise);
    cboRingLimit = choices("cboRingLimit", tr("Stop ringing after"),
                           tr("Unanswered this long, the alarm snoozes itself; after "
                              "its last snooze it stops and tells you it was missed."),
                           Alarm::RingChoices, QStringLiteral("min"));
    c.ring = caption(this, tr("Stop ringing after :"), cboRingLimit);
    spnVolume = new QSpinBox(this);
    spnVolume->setObjectName(QStringLiteral("spnVolume"));
    spnVolume->setRange(0, 100);
    spnVolume->setSuffix(QStringLiteral(" %"));
    spnVolume->setAccessibleName(tr("Volume"));
    spnVolume->setToolTip(tr("How loud the alarm's sound plays; a gentle rise rises "
                             "to it."));
    c.volume = caption(this, tr("Volume :"), spnVolume);
    spnAutoSnoozes = new QSpinBox(this);
    spnAutoSnoozes->setObjectName(QStringLiteral("spnAutoSnoozes"));
    // Zero means the alarm never snoozes itself.
    spnAutoSnoozes->setRange(0, Alarm::MaxAutoSnoozes);
    spnAutoSnoozes->setAccessibleName(tr("Snoozes by itself"));
    // Last, so Tab reaches it last.
    lblSaved = new QLabel(tr("Changes are saved as you make them."), this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    c.autoSnoozes = caption(this, tr("Snoozes by itself :"), spnAutoSnoozes);
}

void frmAlarms::layOut(const Captions &c)
{
    auto *buttons = new QHBoxLayout;
    for (QWidget *w : {cmdAdd, cmdRemove, cmdSkip})
        buttons->addWidget(w);
    buttons->addStretch();
    auto *editor = new QGridLayout;
    editor->addWidget(chkOn, 0, 0);
    editor->addWidget(c.time, 0, 1, Qt::AlignRight);
    editor->addWidget(cboTime, 0, 2, 1, 2);
    auto *days = new QGridLayout;
    // Days go in the locale's week, four to a row. Sunday first: row 0 holds Sunday to Wednesday,
    // row 1 Thursday to Saturday.
    const int firstDay = int(QLocale().firstDayOfWeek()) - 1; // Monday 0
    for (int i = 0; i < 7; ++i)
        days->addWidget(chkDays[size_t((firstDay + i) % 7)], i / 4, i % 4);
    editor->addLayout(days, 1, 0, 1, 4);
    auto *presets = new QHBoxLayout;
    // The type is spelled out because a braced list of QPushButton and QCheckBox pointers cannot
    // be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{cmdEveryDay, cmdWeekdays, cmdWeekend, chkOnce})
        presets->addWidget(w);
    presets->addStretch();
    editor->addLayout(presets, 2, 0, 1, 4);
    editor->addWidget(c.label, 3, 0, Qt::AlignRight);
    editor->addWidget(txtLabel, 3, 1, 1, 3);
    editor->addWidget(c.sound, 4, 0, Qt::AlignRight);
    editor->addWidget(lblSound, 4, 1, 1, 2);
    editor->addWidget(cmdSound, 4, 3);
    editor->addWidget(c.snooze, 5, 0, Qt::AlignRight);
    editor->addWidget(spnSnooze, 5, 1);
    editor->addWidget(c.limit, 5, 2, Qt::AlignRight);
    editor->addWidget(spnSnoozeLimit, 5, 3);
    editor->addWidget(c.rise, 6, 0, Qt::AlignRight);
    editor->addWidget(cboRise, 6, 1);
    editor->addWidget(c.volume, 6, 2, Qt::AlignRight);
    editor->addWidget(spnVolume, 6, 3);
    editor->addWidget(c.ring, 7, 0, Qt::AlignRight);
    editor->addWidget(cboRingLimit, 7, 1);
    editor->addWidget(c.autoSnoozes, 7, 2, Qt::AlignRight);
    editor->addWidget(spnAutoSnoozes, 7, 3);
    auto *closing = new QHBoxLayout;
    closing->addWidget(lblSaved);
    closing->addStretch();
    closing->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstAlarms);
    layout->addLayout(buttons);
    layout->addLayout(editor);
    layout->addWidget(lblProblem);
    layout->addLayout(closing);
    // Fits a 1024 x 600 screen with room for a panel.
    setMaximumSize(1000, 540);
    resize(520, 530);
}

void frmAlarms::wire()
{
    // Ignored while refreshList rebuilds the rows and for row -1 from a cleared list; rows are
    // added in list order, so a row is its alarm's index.
    connect(lstAlarms, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_loading || row < 0 || row >= m_alarms.alarms().size())
            return;
        m_current = m_alarms.alarms()[row].id;
        showAlarm();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmAlarms::addAlarm);
    connect(cmdRemove, &QPushButton::clicked, this, &frmAlarms::removeAlarm);
    connect(cmdSkip, &QPushButton::clicked, this, &frmAlarms::skipNext);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(chkOn, &QCheckBox::toggled, this, &frmAlarms::apply);
    // Both this and activated can fire for one edit; applyTime does nothing when the time read is
    // the stored one.
    connect(cboTime->lineEdit(), &QLineEdit::editingFinished, this, &frmAlarms::applyTime);
    connect(cboTime, &QComboBox::activated, this, &frmAlarms::applyTime);
    for (QCheckBox *day : chkDays)
        connect(day, &QCheckBox::toggled, this, &frmAlarms::dayToggled);
    connect(chkOnce, &QCheckBox::toggled, this, &frmAlarms::onceToggled);
    connect(cmdEveryDay, &QPushButton::clicked, this, [this] { setDays(AlarmRules::Days::Every); });
    connect(cmdWeekdays, &QPushButton::clicked, this,
            [this] { setDays(AlarmRules::Days::Weekdays); });
    connect(cmdWeekend, &QPushButton::clicked, this,
            [this] { setDays(AlarmRules::Days::Weekend); });
    connect(txtLabel, &QLineEdit::editingFinished, this, &frmAlarms::apply);
    connect(cmdSound, &QPushButton::clicked, this, &frmAlarms::selectSound);
    // Every step of a spin box is stored at once, as the window promises.
    connect(spnSnooze, &QSpinBox::valueChanged, this, &frmAlarms::apply);
    connect(spnSnoozeLimit, &QSpinBox::valueChanged, this, &frmAlarms::apply);
    connect(cboRise, &QComboBox::currentIndexChanged, this, &frmAlarms::apply);
    connect(cboRingLimit, &QComboBox::currentIndexChanged, this, &frmAlarms::apply);
    connect(spnAutoSnoozes, &QSpinBox::valueChanged, this, &frmAlarms::apply);
    connect(spnVolume, &QSpinBox::valueChanged, this, &frmAlarms::apply);
}

// Finds the item whose data is `value`; a value missing from the choices is added first. Seconds:
// 0 reads "Off", 120 reads as 2 minutes, 90 as "90 seconds"; minutes: 0 reads "Never". Changing
// the index calls apply unless m_loading is set.
void frmAlarms::showChoice(QComboBox *box, int value, const QString &unit)
{
    int at = box->findData(value);
    if (at < 0) {
        QString text;
        if (value == 0)
            text = unit == QLatin1String("s") ? tr("Off") : tr("Never");
        else if (unit == QLatin1String("s") && value % 60 == 0)
            text = AlarmRules::minutesText(value / 60);
        else if (unit == QLatin1String("s"))
            text = tr("%n seconds", nullptr, value);
        else
            text = AlarmRules::minutesText(value);
        box->addItem(text, value);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

QString frmAlarms::rowText(const Alarm &a) const
{
    // The first alarm with no time gets a sentence instead of a row of fields.
    if (a.id == 0 && !a.time.isValid())
        return tr("Alarm Setup's alarm: not set");
    QStringList parts = {a.time.isValid() ? TimeText::timeOfDay(a.time) : QStringLiteral("--"),
                         AlarmRules::shortDays(a.days)};
    if (!a.label.isEmpty())
        parts << a.label;
    parts << (a.armed() ? tr("On") : tr("Off"));
    if (a.skipDate.isValid())
        parts << tr("(skips %1)").arg(QLocale().toString(a.skipDate, QStringLiteral("ddd d MMM")));
    if (!a.problem.isEmpty())
        parts << tr("(a stored value does not read)");
    // For example the time, the days, the label and "On", three spaces apart.
    return parts.join(QStringLiteral("   "));
}

void frmAlarms::refreshList()
{
    // Keeps currentRowChanged from moving m_current while rows are cleared and added again.
    m_loading = true;
    lstAlarms->clear();
    int row = 0;
    for (qsizetype i = 0; i < m_alarms.alarms().size(); ++i) {
        lstAlarms->addItem(rowText(m_alarms.alarms()[i]));
        if (m_alarms.alarms()[i].id == m_current)
            row = int(i);
    }
    // A current id no longer in the list falls back to the first alarm, which is row 0; constFirst
    // needs the list to hold an alarm.
    if (!m_alarms.find(m_current))
        m_current = m_alarms.alarms().constFirst().id;
    lstAlarms->setCurrentRow(row);
    m_loading = false;
}

void frmAlarms::select(int id)
{
    // Unknown ids leave the selection as it is.
    if (!m_alarms.find(id))
        return;
    m_current = id;
    refreshList();
    showAlarm();
}

void frmAlarms::focusList()
{
    lstAlarms->setFocus(Qt::ActiveWindowFocusReason);
}

void frmAlarms::showAlarm()
{
    const Alarm *a = m_alarms.find(m_current);
    if (!a)
        return;
    // Stops apply and the toggle handlers from storing the values being loaded into the controls.
    m_loading = true;
    // An alarm with a stored value that does not read shows as off, even when it is enabled.
    chkOn->setChecked(a->enabled && a->problem.isEmpty());
    cboTime->setEditText(a->time.isValid() ? TimeText::timeOfDay(a->time) : QString());
    const bool once = a->days == AlarmRules::Days::Once;
    chkOnce->setChecked(once);
    for (int d = 0; d < 7; ++d)
        chkDays[size_t(d)]->setChecked(!once && (a->days & AlarmRules::Days::of(d + 1)));
    txtLabel->setText(a->label);
    // "" and "None" both stand for the program's own sound; otherwise only the file name is shown.
    lblSound->setText(a->sound.isEmpty() || a->sound == QLatin1String("None")
                          ? tr("Rousewick's own")
                          : MusicModule::GetFileNamePart(a->sound));
    spnSnooze->setValue(a->snoozeMinutes);
    spnSnoozeLimit->setValue(a->snoozeLimit);
    showChoice(cboRise, a->riseSeconds, QStringLiteral("s"));
    showChoice(cboRingLimit, a->ringMinutes, QStringLiteral("min"));
    spnAutoSnoozes->setValue(a->autoSnoozes);
    spnVolume->setValue(a->volume);
    // Snoozes by itself only happen when ringing has a time limit.
    spnAutoSnoozes->setEnabled(a->ringMinutes > 0);
    // The first alarm, id 0, can only be switched off, never removed.
    cmdRemove->setEnabled(a->id != 0);
    // Why it is greyed, where a pointer and a screen reader find it.
    const QString stays = a->id == 0 ? tr("Alarm Setup's alarm stays in the list; "
                                          "switch it off instead.")
                                     : QString();
    cmdRemove->setToolTip(stays);
    cmdRemove->setAccessibleDescription(stays);
    lstAlarms->setToolTip(stays);
    cmdSkip->setChecked(a->skipDate.isValid());
    // Only an armed alarm has a next ring to skip.
    cmdSkip->setEnabled(a->armed());
    lblProblem->setText(a->problem);
    lblProblem->setVisible(!a->problem.isEmpty());
    m_loading = false;
}

void frmAlarms::apply()
{
    const Alarm *found = m_alarms.find(m_current);
    if (m_loading || !found)
        return;
    // Copies the stored alarm and overwrites the editor's fields; time, sound and skip date keep
    // their stored values, as their own handlers set them.
    Alarm a = *found;
    a.enabled = chkOn->isChecked();
    if (chkOnce->isChecked()) {
        a.days = AlarmRules::Days::Once;
    } else {
        int days = 0;
        for (int d = 0; d < 7; ++d)
            if (chkDays[size_t(d)]->isChecked())
                days |= AlarmRules::Days::of(d + 1);
        // No day ticked reads as once, as the "Once" box says.
        a.days = days;
    }
    a.label = txtLabel->text();
    a.snoozeMinutes = spnSnooze->value();
    a.snoozeLimit = spnSnoozeLimit->value();
    a.riseSeconds = cboRise->currentData().toInt();
    a.ringMinutes = cboRingLimit->currentData().toInt();
    a.autoSnoozes = spnAutoSnoozes->value();
    a.volume = spnVolume->value();
    // Stored only when the alarm has a time or a value that does not read; otherwise the edit is
    // not stored.
    if (a.time.isValid() || !a.problem.isEmpty())
        m_alarms.update(a);
}

// The time as typed in Alarm Setup: read the same way, and refused the same way.
void frmAlarms::applyTime()
{
    const Alarm *found = m_alarms.find(m_current);
    if (m_loading || !found)
        return;
    // An empty result means the text is not a time of day.
    const auto time = AlarmRules::readTypedTime(cboTime->currentText());
    if (!time) {
        MessageBox::show(
            this, MessageBox::Icon::Warning, Version::Title,
            tr("\"%1\" is not a time of day. Type the alarm time as the "
               "clock shows it, such as %2, or as 7:30 or 19:30, or "
               "pick an hour from the list. The alarm stays at %3.")
                .arg(cboTime->currentText(), TimeText::timeOfDay(QTime(7, 0)),
                     found->time.isValid() ? TimeText::timeOfDay(found->time) : tr("no time")));
        // Puts the stored time back, with m_loading set so the restored text is not taken as a new
        // edit.
        m_loading = true;
        cboTime->setEditText(found->time.isValid() ? TimeText::timeOfDay(found->time) : QString());
        m_loading = false;
        return;
    }
    // The same time again does nothing, so Enter, editingFinished and activated together store
    // once.
    if (*time == found->time)
        return;
    Alarm a = *found;
    a.time = *time;
    a.skipDate = QDate(); // a new time: nothing left out of it
    m_alarms.update(a);
}

// Ticks the boxes with m_loading set, so dayToggled does not store a half-ticked week box by box;
// a single apply then stores the whole set, with Once cleared.
void frmAlarms::setDays(int days)
{
    m_loading = true;
    chkOnce->setChecked(false);
    for (int d = 0; d < 7; ++d)
        chkDays[size_t(d)]->setChecked(days & AlarmRules::Days::of(d + 1));
    m_loading = false;
    apply();
}

// A day ticked makes the alarm ring on its days: no longer once. The last day unticked makes it
// a once alarm, and "Once" shows it.
void frmAlarms::dayToggled(bool on)
{
    // Also returns for the box changes made by setDays and onceToggled.
    if (m_loading)
        return;
    m_loading = true;
    bool any = false;
    for (const QCheckBox *day : chkDays)
        any = any || day->isChecked();
    // Ticking a day always clears Once; unticking clears or sets it only when no day is left, so
    // unticking one of several changes nothing. m_loading keeps onceToggled from reacting.
    if (on || !any)
        chkOnce->setChecked(!any);
    m_loading = false;
    apply();
}

// "Once" ticked: the days go; unticked with no day ticked, the alarm is still once (it has no
// day to ring on), and the box says so.
void frmAlarms::onceToggled(bool on)
{
    if (m_loading)
        return;
    m_loading = true;
    // Unticking the days under m_loading keeps dayToggled from setting Once again box by box.
    if (on)
        for (QCheckBox *day : chkDays)
            day->setChecked(false);
    else if (std::none_of(chkDays.begin(), chkDays.end(),
                          [](const QCheckBox *day) { return day->isChecked(); }))
        chkOnce->setChecked(true);
    m_loading = false;
    apply();
}

void frmAlarms::addAlarm()
{
    // add returns the new alarm's id; the time box gets focus, as it is what the new alarm needs
    // first.
    select(m_alarms.add());
    cboTime->setFocus();
}

void frmAlarms::removeAlarm()
{
    // The first alarm stays in the list.
    if (m_current == 0)
        return;
    m_alarms.remove(m_current);
    // The editor moves to alarm 0; refreshList falls back to the first alarm if it cannot find it.
    m_current = 0;
    refreshList();
    showAlarm();
    lstAlarms->setFocus();
}

void frmAlarms::skipNext(bool skip)
{
    // The current time lets the list tell which ring is the next one; its change signal then
    // updates the button and the row.
    if (skip)
        m_alarms.skipNext(m_current, m_time.now());
    else
        m_alarms.unskip(m_current);
}

void frmAlarms::selectSound()
{
    const Alarm *found = m_alarms.find(m_current);
    if (!found)
        return;
    // A cancel returns the stored sound, so it ends at the check below without storing anything.
    const QString path = m_chooseFile(this, tr("Select Audio File for the Alarm"),
                                      tr("Audio Files (*.wav *.mp3 *.ogg *.flac)"), found->sound);
    // Takes the focus back for this window once the modal dialog has closed.
    activateWindow();
    if (path == found->sound)
        return;
    Alarm a = *m_alarms.find(m_current);
    a.sound = path;
    m_alarms.update(a);
}

// Esc closes the window; Enter in the time box sets the time typed.
void frmAlarms::keyPressEvent(QKeyEvent *event)
{
    // Enter in the time box stores the typed time without waiting for the box to lose focus; Enter
    // on a focused button clicks it visibly, since no button is a default; any other key goes to
    // QWidget.
    if (event->key() == Qt::Key_Escape)
        close();
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
             (focusWidget() == cboTime || cboTime->isAncestorOf(focusWidget())))
        applyTime();
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
             qobject_cast<QPushButton *>(focusWidget()))
        static_cast<QPushButton *>(focusWidget())->animateClick();
    else
        QWidget::keyPressEvent(event);
}
