// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmUpChek.h"

#include "core/Look.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "core/modRegSettings.h"
#include "desktop/WindowSystem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

namespace
{

QLabel *colouredLabel(QWidget *parent, const char *name, QRect twips, QColor colour,
                      Qt::Alignment align, bool tahoma = true)
{
    // Geometry is given in twips, as for every control on this form.
    QLabel *l = Look::label(parent, name, twips, colour, align);
    l->setTextFormat(Qt::PlainText); // fetched text is shown as it is, never as markup
    // Label1 passes false and keeps the font Look::label gives it.
    if (tahoma)
        l->setFont(Look::tahoma(9));
    return l;
}

bool startDetached(const QString &program, QString *error)
{
    QProcess process;
    process.setProgram(program);
    // The updater runs from its own folder. `error` must point to a string; it is written only
    // when starting fails.
    process.setWorkingDirectory(QFileInfo(program).path());
    if (process.startDetached())
        return true;
    *error = process.errorString();
    return false;
}

} // namespace

frmUpChek::frmUpChek(UpdateHost &host)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(host), m_start(startDetached), m_programFolder(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("frmUpChek"));
    // Because the dialog deletes itself on close, the m_fetch and timeouts it holds last only as
    // long as this one opening.
    setAttribute(Qt::WA_DeleteOnClose); // closing unloads it; the next opening starts afresh
    setWindowTitle(tr("Rousewick Updater"));
    setWindowIcon(Look::programIcon());
    setFixedSize(Twips::toPixels(QSize(3735, 2625)));
    Look::blackBackground(this);

    lblAppVer = colouredLabel(this, "lblAppVer", {0, 120, 3735, 255}, QColor(128, 255, 255),
                              Qt::AlignHCenter);
    lblstat =
        colouredLabel(this, "lblstat", {0, 1200, 3735, 255}, QColor(255, 0, 0), Qt::AlignHCenter);
    // The status label and the update button stay hidden until a check reaches them.
    lblstat->hide();
    Label1 = colouredLabel(this, "Label1", {240, 1680, 1455, 255}, QColor(255, 255, 0),
                           Qt::AlignRight, false);
    Label1->setText(tr("Latest Version is"));
    lblVer = colouredLabel(this, "lblVer", {1800, 1680, 855, 255}, Look::Green, Qt::AlignLeft);
    // A screen reader says the version and the status themselves, and what they are: the
    // caption beside the version, a description for the status, which has none.
    Label1->setBuddy(lblVer);
    lblstat->setAccessibleDescription(tr("Update status"));

    const QFont sans = Look::msSansSerif();
    const auto button = [this, &sans](const char *name, const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(sans);
        b->setGeometry(Twips::toPixels(QRect(720, top, 2055, 315)));
        return b;
    };
    cmdCheck = button("cmdCheck", tr("Check for Update"), 480);
    cmdUpdate = button("cmdUpdate", tr("Update Rousewick"), 2160);
    cmdUpdate->hide();
    connect(cmdCheck, &QPushButton::clicked, this, &frmUpChek::cmdCheck_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmUpChek::cmdUpdate_Click);
}

frmUpChek::~frmUpChek() = default;

// These values take effect on the next click of Check for Update, where they are passed to
// testConnection and Fetch.
void frmUpChek::setTimeouts(int connectMs, int fetchMs)
{
    m_connectTimeout = connectMs;
    m_fetchTimeout = fetchMs;
}

QString frmUpChek::updaterPath() const
{
    // The updater is expected beside the running program's own executable.
    return m_programFolder + QStringLiteral("/updaterClock");
}

void frmUpChek::Form_Load()
{
    lblAppVer->setText(tr("Your Rousewick Version is %1").arg(Version::text()));
    // Kept above other windows while it is open.
    desktop::WindowSystem::setStaysOnTop(this, true);
}

void frmUpChek::cmdCheck_Click()
{
    // Disabled so that a second click cannot start a parallel check; fetched enables it again, but
    // the unreachable path closes the window instead.
    cmdCheck->setEnabled(false);
    // The addresses are read on each click, so a changed setting applies to the next check.
    const auto where = UpdateCheck::addresses(m_app.settings());
    UpdateCheck::testConnection(where.connectionTestUrl, m_connectTimeout, this,
                                [this, versionUrl = where.versionUrl](bool reachable) {
                                    connectionTested(reachable, versionUrl);
                                });
}

void frmUpChek::connectionTested(bool reachable, const QUrl &versionUrl)
{
    // When unreachable, the warning is shown, listeners are told the check is over, and the window
    // closes (and so deletes itself).
    if (!reachable) {
        MessageBox::show(this, MessageBox::Icon::Warning, tr("Updater Error"),
                         tr("Connection to Update Site Not Available, Check Internet "
                            "Connection, Try Later"));
        emit checkFinished();
        close();
        return;
    }
    lblstat->setVisible(true);
    lblstat->setText(tr("Checking for Updates"));
    // A child of the dialog, so closing the dialog also ends a fetch still in progress.
    m_fetch = new UpdateCheck::Fetch(m_network, versionUrl, m_fetchTimeout, this);
    connect(m_fetch, &UpdateCheck::Fetch::finished, this,
            [this](bool ok, const QString &text, const QString &) { fetched(ok, text); });
}

void frmUpChek::fetched(bool ok, const QString &text)
{
    // deleteLater rather than delete, because this runs inside the Fetch's own finished signal.
    if (m_fetch)
        m_fetch->deleteLater();
    // On failure the reason is dropped and lblVer keeps its previous text, empty on a first check.
    // The comparison below then uses that text, so an empty label reports no update.
    if (ok)
        lblVer->setText(text);
    // The fetched text is compared exactly as received, by the ordinal rule of isNewer.
    if (UpdateCheck::isNewer(lblVer->text(), Version::text())) {
        Look::setColour(lblstat, QPalette::WindowText, Look::Green);
        lblstat->setText(tr("Update Available to %1").arg(lblVer->text()));
        cmdUpdate->setVisible(true);
    } else {
        lblstat->setText(tr("No Updates Available"));
    }
    cmdCheck->setEnabled(true);
    emit checkFinished();
}

void frmUpChek::cmdUpdate_Click()
{
    // A check still in progress is cancelled before the updater starts.
    if (m_fetch)
        m_fetch->abort();
    QString error;
    const QString program = updaterPath();
    // If the launch fails, the user is warned and the program keeps running; only a successful
    // start calls quit, so that the updater takes over.
    if (!m_start(program, &error)) {
        MessageBox::show(this, MessageBox::Icon::Warning, tr("Updater Error"),
                         tr("The updater %1 could not be started (%2). Rousewick "
                            "keeps running.")
                             .arg(program, error));
        return;
    }
    m_app.quit();
}
