// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSplash.h"

#include "core/SettingsCatalogue.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "core/modRegSettings.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

using settings::HKEY_LOCAL_MACHINE;

namespace
{
QLabel *splashLabel(QWidget *parent, const char *name, QRect twips, const QString &family,
                    double points, bool bold, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(0,255,255); background: transparent;"));
    Twips::placeCentred(label, twips);
    return label;
}
} // namespace

frmSplash::frmSplash(SplashHost &host) : QWidget(nullptr, Qt::Dialog), m_app(host)
{
    setObjectName(QStringLiteral("frmSplash"));
    // A fixed single border and no icon: a transparent one stands in, since an empty icon
    // would be the program's.
    QPixmap none16(16, 16), none32(32, 32);
    none16.fill(Qt::transparent);
    none32.fill(Qt::transparent);
    QIcon noIcon;
    noIcon.addPixmap(none16);
    noIcon.addPixmap(none32);
    setWindowIcon(noIcon);
    setFixedSize(Twips::toPixels(QSize(7395, 4590)));

    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    // The layout's frame is two pixels wider than the window it fills: it fills it exactly.
    fraMainFrame->setGeometry(Twips::toPixels(QRect(0, 0, 7425, 4590)).intersected(rect()));
    fraMainFrame->setStyleSheet(QStringLiteral("#fraMainFrame { background: rgb(0,0,64); }"));

    imgLogo = new QLabel(fraMainFrame);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(Twips::toPixels(QRect(120, 1800, 4575, 2535)));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/rousewick/logo.png")));
    imgLogo->setAccessibleName(tr("Rousewick logo"));

    const QString tahoma = QStringLiteral("Tahoma");
    lblProductName =
        splashLabel(fraMainFrame, "lblProductName", {120, 120, 7170, 375}, tahoma, 15.75, true, {});
    lblVersion = splashLabel(fraMainFrame, "lblVersion", {3225, 720, 1080, 345}, tahoma, 14.25,
                             true, tr("Version"));
    lblPlatform = splashLabel(fraMainFrame, "lblPlatform", {120, 1200, 7245, 360},
                              QStringLiteral("MS Sans Serif"), 13.5, true,
                              QStringLiteral("Windows ME, 2000, XP") /* a name, not translated */);
    lblCompany = splashLabel(fraMainFrame, "lblCompany", {4800, 4080, 2415, 255}, tahoma, 9, false,
                             QStringLiteral("Quennick"));
    lblCopyright = splashLabel(fraMainFrame, "lblCopyright", {4800, 3840, 2535, 255}, tahoma, 9,
                               false, QStringLiteral("Copyright \u00a9 2005 Quennick"));

    // Found by name like the controls (tests look at them).
    for (auto [timer, name] : {std::pair{&Timer1, "Timer1"}, std::pair{&Timer2, "Timer2"}}) {
        timer->setParent(this);
        timer->setObjectName(QLatin1String(name));
    }
    Timer2.setInterval(1000);
    Timer1.setInterval(1500);
    connect(&Timer2, &QTimer::timeout, this, &frmSplash::Timer2_Timer);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::seedSettings(modRegSettings &settings)
{
    using namespace Catalogue;
    if (settings.RegKeyExists(HKEY_LOCAL_MACHINE, SettingsMain))
        return;
    // All or nothing: a crash part-way must not leave "SettingsMain" without the rest, since
    // its presence is what stops the seeding from ever running again.
    const auto batch = settings.batch();
    settings.CreateRegKey(HKEY_LOCAL_MACHINE, SettingsMain);
    settings.CreateRegKey(HKEY_LOCAL_MACHINE, SettingsClockFont);
    settings.CreateRegKey(HKEY_LOCAL_MACHINE, SettingsClock);
    for (const Seed &seed : Seeds)
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, *seed.key, QLatin1String(seed.name),
                               QLatin1String(seed.value));
}

void frmSplash::Form_Load()
{
    lblVersion->setText(tr("Version %1").arg(Version::text()));
    Twips::recentre(lblVersion);
    lblProductName->setText(Version::Title);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + (screen.height() - height()) / 2);

    seedSettings(m_app.settings());
    sShowAbout = m_app.settings().ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                               QStringLiteral("ShowAbout"));
    show();
    Timer2.start();
}

void frmSplash::Timer2_Timer()
{
    show();
    if (!Timer1.isActive())
        Timer1.start();
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    // Closing must not take the timers (and with them the rest of the start) along: hand over
    // now instead. Our own unload closes nothing, so this only runs for an early close.
    event->ignore();
    Timer1_Timer();
}

void frmSplash::Timer1_Timer()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The flag outlives the window.
    const bool showAbout = sShowAbout == QLatin1String("Show");
    SplashHost &host = m_app;
    Timer1.stop();
    Timer2.stop();
    hide();
    deleteLater();
    host.splashUnloaded(showAbout);
}
