#pragma once

#include <QWidget>

class QLabel;
class RousewickApp;

// The alarm set-up window.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(RousewickApp &app);

    void Form_Load();
    // The clock window's unload switches the alarm timers off.
    void stopTimersForClockUnload();

    QLabel *lblTime1;

private:
    RousewickApp &m_app;
};
