// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpdateCheck.h"

#include "core/SettingsCatalogue.h"
#include "core/modRegSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

namespace UpdateCheck
{

Addresses addresses(const modRegSettings &settings)
{
    const auto read = [&settings](const char *name, const QString &fallback) {
        // Settings are read from HKEY_LOCAL_MACHINE and trimmed, so a value of only spaces counts
        // as empty.
        const QString text = settings
                                 .ReadRegValue(settings::HKEY_LOCAL_MACHINE,
                                               Catalogue::SettingsUpdate, QLatin1String(name))
                                 .trimmed();
        const QUrl url(text);
        // Blank or invalid text falls back to the built-in address; any valid URL, relative ones
        // included, is used as it stands.
        return text.isEmpty() || !url.isValid() ? QUrl(fallback) : url;
    };
    return {read("VersionURL", DefaultVersionUrl),
            read("ConnectionTestURL", DefaultConnectionTestUrl)};
}

bool isNewer(const QString &fetched, const QString &installed)
{
    // An ordinal comparison: "2.0" sorts after "10.0" and is reported as newer, while equal texts
    // and an empty `fetched` are not.
    return QString::compare(fetched, installed, Qt::CaseSensitive) > 0;
}

void testConnection(const QUrl &url, int timeoutMs, QObject *context,
                    std::function<void(bool)> done)
{
    // Parented to `context`: if that is destroyed first, the socket goes with it and `done` is
    // never called.
    auto *socket = new QTcpSocket(context);
    // A child of the socket, so it is freed together with the socket.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    // Connected, error and timeout can each arrive, and more than one of them may; the "done"
    // property lets only the first call `done`, and the later ones do nothing.
    auto finish = [socket, done = std::move(done)](bool reachable) {
        if (!socket->property("done").toBool()) {
            socket->setProperty("done", true);
            socket->abort();
            socket->deleteLater();
            done(reachable);
        }
    };
    QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
    QObject::connect(timer, &QTimer::timeout, socket, [finish] { finish(false); });
    // Started before the connection attempt, so a host lookup that never answers still ends as
    // unreachable after timeoutMs.
    timer->start(timeoutMs);
    // An explicit port in the URL wins; otherwise 443 for https and 80 for everything else, so the
    // default test address uses 80.
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    socket->connectToHost(url.host(), quint16(port));
}

Fetch::Fetch(QNetworkAccessManager &network, const QUrl &url, int timeoutMs, QObject *parent)
    : QObject(parent)
{
    QNetworkRequest request(url);
    // If no data moves for timeoutMs, Qt aborts the reply, which onFinished reports as
    // OperationCanceledError.
    request.setTransferTimeout(timeoutMs);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // Redirects from https to http are refused, and at most MaxRedirects are followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Rousewick updater"));
    m_reply = network.get(request);
    // Owned by the Fetch, so deleting the Fetch also deletes the reply.
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::readyRead, this, &Fetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Fetch::onFinished);
}

void Fetch::abort()
{
    // Set before aborting, so onFinished keeps "cancelled" rather than calling the resulting
    // OperationCanceledError a timeout.
    m_error = tr("cancelled");
    m_reply->abort();
}

void Fetch::onReadyRead()
{
    m_body += m_reply->readAll();
    // The cap is checked as data arrives, so a large answer is cut off at just over 64 KiB (65536
    // bytes) rather than downloaded in full.
    if (m_body.size() > MaxBodyBytes) {
        m_error = tr("the answer is larger than %1 KiB").arg(MaxBodyBytes / 1024);
        m_reply->abort();
    }
}

void Fetch::onFinished()
{
    // Once a reason is set, nothing more is appended, and the first reason found is the one
    // reported.
    if (m_error.isEmpty())
        m_body += m_reply->readAll();
    // A reply with no HTTP status yields 0 here, which the 2xx check below rejects.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_error.isEmpty() && m_reply->error() != QNetworkReply::NoError)
        m_error = m_reply->error() == QNetworkReply::OperationCanceledError
                      ? tr("no answer in time")
                      : m_reply->errorString();
    if (m_error.isEmpty() && (status < 200 || status > 299))
        m_error = tr("HTTP status %1").arg(status);
    // Catches an answer pushed over the cap by the final read in this handler.
    if (m_error.isEmpty() && m_body.size() > MaxBodyBytes)
        m_error = tr("the answer is too large");
    if (m_error.isEmpty())
        emit finished(true, QString::fromUtf8(m_body), QString());
    else
        emit finished(false, QString(), m_error);
}

} // namespace UpdateCheck
