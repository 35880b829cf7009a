// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmList.h"
#include "alarm/SetupHost.h"

#include "core/MTimer.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The alarm set-up window: alarm time, sound, snooze length, start at login, disable. It owns
// the alarm's time and sound, loads and saves them, and has the program arm the alarm on them.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(SetupHost &host);
    ~frmMain() override;

    void Form_Load();
    void LoadAlarmSettings();
    void SaveAlarmSettings();
    void ApplyTopMost();
    void ApplyStartupEntry();
    void FillAlarmHours();

    void cmdSet_Click();
    void cmdSelect_Click();
    void cmdSleep_Click();
    void cmdDone_Click();
    void cmdUpdate_Click();
    void Check1_Click();
    void Check2_Click();

    // The clock window's unload switches this window's idle timer off.
    void stopTimersForClockUnload();

    // The alarm time, as the clock renders it (or, with none set, as stored: "Disabled",
    // "None", "").
    QString alarmTimeText() const;
    QString shownAlarmSetting() const;
    // The alarm's own values (on, time, sound, snooze) as changed in the Alarms window: shown
    // here as "Set Alarm", "Disable Alarm", "Select Sound" and "Set Sleep Timer" show them, and
    // saved.
    void applyFromAlarms();
    // Why the computer cannot be woken for the alarm, as a line under the alarm time; none
    // when it can be.
    void showWakeNote(const QString &note);
    // The clock's time, as the clock shows it, on each tick.
    void showClockTime(const QString &text);
    // Something about the alarm the user must be told (the engine's notices).
    void showNotice(const QString &text, bool urgent, const QString &key);

    // Asks for a sound file: (title, filter, the name the dialog holds) -> the dialog's file
    // name afterwards. Tests replace it.
    using FileChooser =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // The snooze's length in minutes, as set here.
    int16_t sleepMinutes() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel *lblTime1, *lblAlarm, *lblSoundFile;
    QLabel *lblWake; // why the computer cannot be woken, when it cannot
    QLabel *lblNext; // the next alarm of all
    QLineEdit *txtSleep;
    QComboBox *Combo1;
    QPushButton *cmdSet, *cmdSelect, *cmdSleep, *cmdDone, *cmdUpdate;
    QCheckBox *Check1, *Check2;
    MTimer MTimer1; // kept for its place in the window; never switched on

    int DragX = 0, DragY = 0;      // twips
    int MainLeft = 0, MainTop = 0; // twips, as stored
    bool TopMost = false;
    bool Startup = false;
    QString StoredSoundPath;
    QString AcceptedAlarmTime;
    int16_t StoredSleepMinutes = 10;
    QString m_unsetText; // shown as the alarm time while none is set: the stored text

    void buildControls();
    void buildButtons();
    void buildCheckBoxes();
    void showNextOfAll();
    void chooseSound(const QString &path);
    // Sets the first alarm's own values in the list; the others stay.
    void commit(bool enabled, const QTime &time);
    const Alarm &alarm() const;

    SetupHost &m_app;
    AlarmList &m_alarms;
    FileChooser m_chooseFile;
    QString m_dialogFileName; // what the file dialog holds between uses
};
