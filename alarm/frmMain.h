// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/SetupHost.h"

#include "alarm/AlarmEngine.h"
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

// The alarm set-up window: alarm time, sound, snooze length, start at login, disable. It arms
// and sets up the alarm engine, which the program owns.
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

    AlarmEngine &engine() { return m_app.alarm(); }

    // The text after the last '/', or the whole path when it has none.

    // Asks for a sound file: (title, filter, the name the dialog holds) -> the dialog's file
    // name afterwards. Tests replace it.
    using FileChooser =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel *lblTime1, *lblAlarm, *lblSoundFile;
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
    int16_t SleepMinutes = 10;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void buildButtons();
    void showNotice(const QString &text, bool urgent, const QString &key);

    SetupHost &m_app;
    FileChooser m_chooseFile;
    QString m_dialogFileName; // what the file dialog holds between uses
};
