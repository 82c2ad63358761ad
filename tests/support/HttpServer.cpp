/*
 * Answers HTTP requests on a loopback port for tests, one answer per connection. onReadyRead
 * collects the request head and records its path and User-Agent. It then answers from the first of
 * these that applies: a pending forced failure, a status pinned to the path, an endless body, and
 * last the file under the root. respond closes the connection after the body, which goes out whole
 * or in throttled pieces. sendEndless keeps writing until the client leaves.
 */
#include "HttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

HttpServer::HttpServer(const QString &root, QObject *parent)
    : QObject(parent)
    , m_root(root)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
    // Port 0 lets the system choose; when listening fails, isListening() is false and port()
    // reports 0.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl HttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void HttpServer::failNext(int count, int status)
{
    m_failCount = count;
    m_failStatus = status;
}

void HttpServer::setStatusFor(const QString &path, int status)
{
    m_statusFor.insert(path, status);
}

void HttpServer::setEndlessFor(const QString &path, const QByteArray &piece)
{
    m_endlessFor.insert(path, piece);
}

void HttpServer::setThrottle(int chunkBytes, int intervalMs)
{
    m_chunkBytes = chunkBytes;
    m_chunkIntervalMs = intervalMs;
}

void HttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpServer::onReadyRead(QTcpSocket *socket)
{
    // The request head may arrive in pieces; wait for the blank line that ends it.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const int end = head.indexOf("\r\n\r\n");
    // "answered" stops later bytes on the same connection, such as a body or a second request,
    // from getting a second reply.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    const QString path = QUrl(QString::fromLatin1(requestLine.value(1))).path();
    QString userAgent;
    for (const QByteArray &line : lines) {
        // Header names match in any case; mid(11) drops the 11 characters of "user-agent:".
        if (line.toLower().startsWith("user-agent:"))
            userAgent = QString::fromLatin1(line.mid(11).trimmed());
    }
    m_requests.append(path);
    m_userAgents.append(userAgent);

    // Forced failures come first and use up one count per request, whatever the path: failNext(2)
    // fails two requests and the third is served normally.
    if (m_failCount > 0) {
        --m_failCount;
        respond(socket, m_failStatus, QByteArray());
        emit requestServed(path, m_failStatus);
        return;
    }
    if (m_statusFor.contains(path)) {
        respond(socket, m_statusFor.value(path), QByteArray());
        emit requestServed(path, m_statusFor.value(path));
        return;
    }
    if (m_endlessFor.contains(path)) {
        sendEndless(socket, m_endlessFor.value(path));
        emit requestServed(path, 200);
        return;
    }
    QFile file(m_root + path);
    if (requestLine.value(0) != "GET" || path.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly)) {
        respond(socket, 404, QByteArray());
        emit requestServed(path, 404);
        return;
    }
    respond(socket, 200, file.readAll());
    emit requestServed(path, 200);
}

void HttpServer::respond(QTcpSocket *socket, int status, const QByteArray &body)
{
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n"
                       "Content-Type: application/octet-stream\r\n"
                       "Connection: close\r\n";
    if (m_sendContentLength)
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "\r\n";
    if (m_chunkBytes <= 0) {
        socket->write(reply + body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(reply);
    auto *timer = new QTimer(socket);
    // The byte count outlives this call through the shared pointer that the lambda copies. A
    // 10-byte body at 4 bytes per tick writes 4, 4 and 2 bytes; sent reaches 12 on the third tick,
    // which stops the timer and closes.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, body, sent] {
        socket->write(body.mid(*sent, m_chunkBytes));
        *sent += m_chunkBytes;
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(m_chunkIntervalMs);
}

void HttpServer::sendEndless(QTcpSocket *socket, const QByteArray &piece)
{
    socket->write("HTTP/1.1 200 Status\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
    // A few pieces in flight at a time, so the server's own memory stays small.
    QByteArray block;
    // Whole copies of piece up to at least 64 KiB: a 1000-byte piece gives 66 copies, 66000 bytes.
    while (block.size() < 64 * 1024)
        block += piece;
    const auto refill = [this, socket, block] {
        // At most about four blocks wait in the socket; bytesWritten calls refill as they drain,
        // and refilling stops once the socket is no longer connected. m_endlessSent counts bytes
        // handed to the socket, not bytes the client has read.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * block.size()) {
            socket->write(block);
            m_endlessSent += block.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, refill);
    refill();
}
