// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmList.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TimeSource;

// "Rousewick Alarms": every alarm in a list, each edited here (on or off, time, days, label,
// sound, snooze) and changed in the list of alarms as it is edited.
class frmAlarms : public QWidget
{
    Q_OBJECT
public:
    frmAlarms(AlarmList &alarms, const TimeSource &time);

    // Asks for a sound file: (parent, title, filter, the name the dialog holds) -> the chosen
    // name, or the one it held. Tests replace it.
    using FileChooser =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // The alarm being edited (its id); selects it.
    int current() const { return m_current; }
    void select(int id);
    // The keys go to the list of alarms (as the window opens).
    void focusList();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The captions beside the controls, placed with them.
    struct Captions {
        QLabel *time, *label, *sound, *snooze, *limit, *rise, *ring, *autoSnoozes, *volume;
    };
    void build();
    void buildControls(Captions &c);
    void buildRingingControls(Captions &c);
    void layOut(const Captions &c);
    void wire();
    void refreshList();
    void showAlarm();
    // The edited alarm with what the controls hold; false when the time typed is no time.
    void apply();
    void applyTime();
    void setDays(int days);
    void dayToggled(bool on);
    void onceToggled(bool on);
    void addAlarm();
    void removeAlarm();
    void skipNext(bool skip);
    void selectSound();
    QString rowText(const Alarm &alarm) const;
    // A drop-down of choices in seconds or minutes; a stored value not among them is added.
    static void showChoice(QComboBox *box, int value, const QString &unit);

    AlarmList &m_alarms;
    const TimeSource &m_time;
    FileChooser m_chooseFile;
    int m_current = 0;
    bool m_loading = false;

    QListWidget *lstAlarms;
    QPushButton *cmdAdd, *cmdRemove, *cmdSkip, *cmdClose;
    QLabel *lblSaved;
    QCheckBox *chkOn, *chkOnce;
    QComboBox *cboTime;
    std::array<QCheckBox *, 7> chkDays;
    QPushButton *cmdEveryDay, *cmdWeekdays, *cmdWeekend;
    QLineEdit *txtLabel;
    QPushButton *cmdSound;
    QLabel *lblSound;
    QSpinBox *spnSnooze;
    QComboBox *cboRise, *cboRingLimit;
    QSpinBox *spnAutoSnoozes, *spnSnoozeLimit, *spnVolume;
    QLabel *lblProblem;
};
