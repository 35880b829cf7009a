// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/UpdateHost.h"

#include "update/UpdateCheck.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

// The update window: shows the installed version, asks the update site for the latest one,
// and offers to start the updater when it is newer. The check runs in the background, so the
// clock and the alarm go on meanwhile.
class frmUpChek : public QDialog
{
    Q_OBJECT
public:
    explicit frmUpChek(UpdateHost &host);
    ~frmUpChek() override;

    void Form_Load();
    void cmdCheck_Click();
    void cmdUpdate_Click();

    // Test seams: shorter waits, and what starting the updater means.
    void setTimeouts(int connectMs, int fetchMs);
    using Starter = std::function<bool(const QString &program, QString *error)>;
    void setStarter(Starter starter) { m_start = std::move(starter); }
    // "updaterClock" in the program's folder; tests point the folder elsewhere.
    QString updaterPath() const;
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

signals:
    // A check has run to its end (tests wait for this).
    void checkFinished();

private:
    QLabel *lblAppVer;
    QPushButton *cmdCheck;
    QLabel *lblstat;
    QLabel *Label1;
    QLabel *lblVer;
    QPushButton *cmdUpdate;
    void connectionTested(bool reachable, const QUrl &versionUrl);
    void fetched(bool ok, const QString &text);

    UpdateHost &m_app;
    QNetworkAccessManager m_network;
    QPointer<UpdateCheck::Fetch> m_fetch;
    int m_connectTimeout = UpdateCheck::ConnectTimeoutMs;
    int m_fetchTimeout = UpdateCheck::FetchTimeoutMs;
    Starter m_start;
    QString m_programFolder;
};
