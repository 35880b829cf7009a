// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SplashHost.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

// The first window: product name and version for about two and a half seconds while the
// settings are seeded, then the rest of the program takes over.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(SplashHost &host);

    void Form_Load();
    void Timer2_Timer();
    void Timer1_Timer();

    // Writes every seeded value, in catalogue order, when "SettingsMain" is missing.
    static void seedSettings(class modRegSettings &settings);
    // The stored "ShowAbout" value as read at the start ("Show": the About window follows).
    const QString &showAboutSetting() const { return sShowAbout; }

protected:
    // Closed early through the window manager: start-up goes on at once.
    void closeEvent(QCloseEvent *event) override;

private:
    QFrame *fraMainFrame;
    QLabel *imgLogo;
    QLabel *lblProductName;
    QLabel *lblVersion;
    QLabel *lblPlatform;
    QLabel *lblCompany;
    QLabel *lblCopyright;
    QTimer Timer1;
    QTimer Timer2;
    QString sShowAbout;
    SplashHost &m_app;
    bool m_unloaded = false;
};
