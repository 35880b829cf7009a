// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockHost.h"

#include "clock/FontColorDialog.h"
#include "tray/SysTray.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;

// The clock face: a borderless black window with the time and the date, dragged with the left
// button, its commands on a right-button menu.
class frmClock : public QWidget
{
    Q_OBJECT
public:
    explicit frmClock(ClockHost &host);
    ~frmClock() override;

    void Form_Load();
    void Form_Unload();
    void LoadClockSettings();
    void SaveClockSettings();
    void ApplyTopMost();
    // The 100 ms tick: time, date and the set-up window's clock line.
    void Timer2_Timer();
    // Applies the six font texts to the two lines.
    void applyFonts();

    // Commands of the menu and the tray.
    void mnuFont_Click();
    void mnuSettings_Click();
    void mnuOnTop_Click();
    void mnuSysTray_Click();
    void mnuHelp_Click();
    void mnuExit_Click();
    void IconEvent_MouseDown(int Button, int Id);
    void IconEvent_MouseDblClick(int Button, int Id);
    void IconEvent_MenuClick(int index);
    // Save, release the tray icon, destroy the tray menu, close the player, unload, end.
    void ExitSequence();
    // Brings the clock into view as the tray's "&Show Clock" does, and to the front.
    void showClock();

    // The font dialog, started at the given colour; tests replace it.
    using FontChooser =
        std::function<std::optional<FontColorDialog::Choice>(QWidget *, const QColor &)>;
    void setFontChooser(FontChooser chooser) { m_chooseFont = std::move(chooser); }

    // The tray icon, while the clock has one (Exit takes it away).
    const SysTray *trayIcon() const { return IconEvent.get(); }
    // The place stored for the clock and where a drag took hold, in twips.
    QPoint storedPlace() const { return {ClockLeft, ClockTop}; }
    QPoint dragHold() const { return {DragX, DragY}; }
    // Whether the clock stays above other windows, as it is saved.
    bool topMost() const { return TopMost; }
    void setTopMost(bool on) { TopMost = on; }
    // The font texts as they are saved: "TimeFontName", "TimeFontSize", "TimeFontColor",
    // "DateFontName", "DateFontSize", "DateFontColor".
    QString fontText(const QString &name) const;
    void setFontText(const QString &name, const QString &text);

signals:
    // The window was asked to pop its menu up; tests watch this.
    void menuRequested(const QPoint &globalPos);

public:
    // A line for the tray icon's tip: why the computer cannot be woken for the alarm.
    void showWakeNote(const QString &note);
    // What rings, or the next alarm: the clock's tip and a line of the tray icon's.
    void showAlarmStatus(const QString &line);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<SysTray> IconEvent;

    QLabel *lblTime;
    QLabel *lblDate;
    QMenu *mnuMain;
    QAction *mnuFont;
    QAction *mnuSettings;
    QAction *mnuAlarms; // "Alarms...": every alarm, in a window of its own
    QAction *mnuOnTop;
    QAction *mnuSysTray;
    QAction *mnuSnooze;
    QAction *mnuAlarmOff;
    QAction *mnuHelp;
    QAction *mnuExit;
    QMenu *hTrayMenu = nullptr;
    QTimer Timer2;

    int DragX = 0, DragY = 0;        // twips
    int ClockLeft = 0, ClockTop = 0; // twips
    bool TopMost = false;
    QString TimeFontName, TimeFontSize, TimeFontColor;
    QString DateFontName, DateFontSize, DateFontColor;

    QString *fontField(const QString &name);
    void popupMenu(const QPoint &globalPos);
    void popupMenuFromKeyboard();
    bool timeSeen();
    void aimTick();
    void wake();

    QPointer<QWidget> m_setup; // the set-up window, whose showing wakes the tick
    void buildTrayMenu();
    void showInTray();
    void placeLines();
    void showTrayTip();
    void fillSkipEntries();
    QString m_wakeNote, m_alarmStatus;
    QList<QAction *> m_skipEntries;

    ClockHost &m_app;
    bool m_unloaded = false;
    FontChooser m_chooseFont = FontColorDialog::ask;
};
