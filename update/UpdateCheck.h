// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class modRegSettings;

// The network side of the update check, without pixels: where to ask, whether the update site
// can be reached, the version file's text, and how a fetched version compares.
namespace UpdateCheck
{

inline const QString DefaultVersionUrl =
    QStringLiteral("http://updates.rousewick.org/versionClock.txt");
inline const QString DefaultConnectionTestUrl = QStringLiteral("http://www.example.com/");
constexpr int FetchTimeoutMs = 60000;
constexpr int ConnectTimeoutMs = 10000;
constexpr qint64 MaxBodyBytes = qint64(64) * 1024;
constexpr int MaxRedirects = 5;

struct Addresses {
    QUrl versionUrl;
    QUrl connectionTestUrl;
};
// "VersionURL" and "ConnectionTestURL" under SettingsUpdate, or the built-in defaults.
Addresses addresses(const modRegSettings &settings);

// The ordinal, character-by-character comparison the updater has always made: true when
// `fetched` sorts after `installed` ("1.10.0" does not sort after "1.9.0").
bool isNewer(const QString &fetched, const QString &installed);

// Answers whether a TCP connection to the URL's host and port opens within the timeout.
void testConnection(const QUrl &url, int timeoutMs, QObject *context,
                    std::function<void(bool reachable)> done);

// Fetches the URL with a GET. Calls `done` once, with the body as text on a 2xx answer within
// the timeout and the size cap, or with `ok` false and the reason.
class Fetch : public QObject
{
    Q_OBJECT
public:
    Fetch(QNetworkAccessManager &network, const QUrl &url, int timeoutMs, QObject *parent);
    void abort();

signals:
    void finished(bool ok, const QString &text, const QString &error);

private:
    void onReadyRead();
    void onFinished();

    QNetworkReply *m_reply;
    QByteArray m_body;
    QString m_error;
};

} // namespace UpdateCheck
