#include "frmMain.h"

#include "app/RousewickApp.h"
#include "clock/frmClock.h"

#include <QLabel>

frmMain::frmMain(RousewickApp &app) : QWidget(nullptr), m_app(app)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Alarm Setup"));
    lblTime1 = new QLabel(this);
    lblTime1->setObjectName(QStringLiteral("lblTime1"));
}

void frmMain::Form_Load()
{
    m_app.clock().show();
    hide();
}

void frmMain::stopTimersForClockUnload() {}
