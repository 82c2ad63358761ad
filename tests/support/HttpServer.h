#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small static file server on 127.0.0.1 for update tests. GET requests are answered with the
// file at root + path (404 when missing), one request per connection. Tests can make the next
// requests fail, pin a status to a path, or leave out Content-Length so the size is unknown.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    explicit HttpServer(const QString &root, QObject *parent = nullptr);

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // http://127.0.0.1:<port> + path.
    QUrl url(const QString &path) const;

    // The next count requests are answered with status and an empty body.
    void failNext(int count, int status = 503);
    // Every request for path is answered with status and an empty body.
    void setStatusFor(const QString &path, int status);
    // Without Content-Length the body ends when the connection closes.
    void setSendContentLength(bool send) { m_sendContentLength = send; }
    // Bodies go out in pieces of chunkBytes every intervalMs, so clients see them arrive.
    void setThrottle(int chunkBytes, int intervalMs);

    // Every request for path is answered with a body that never ends (no Content-Length): the
    // piece again and again, as fast as the client takes it, until the client closes.
    void setEndlessFor(const QString &path, const QByteArray &piece);
    // Bytes of endless bodies written so far.
    qint64 endlessBytesSent() const { return m_endlessSent; }

    int requestCount() const { return m_requests.size(); }
    QStringList requestedPaths() const { return m_requests; }
    // The User-Agent header of every request, in order.
    QStringList userAgents() const { return m_userAgents; }

signals:
    void requestServed(const QString &path, int status);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, int status, const QByteArray &body);
    void sendEndless(QTcpSocket *socket, const QByteArray &piece);

    QTcpServer m_server;
    QString m_root;
    int m_failCount = 0;
    int m_failStatus = 503;
    bool m_sendContentLength = true;
    int m_chunkBytes = 0;
    int m_chunkIntervalMs = 0;
    QHash<QString, int> m_statusFor;
    QHash<QString, QByteArray> m_endlessFor;
    qint64 m_endlessSent = 0;
    QStringList m_requests;
    QStringList m_userAgents;
};
