#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What feeds one terminal: an SSH channel (SshWorker) or a shell in a pseudo-terminal on this
// machine (LocalShellWorker). TerminalController makes one on the user-interface thread and
// moves it to a thread of its own, where start() runs until the far end closes or stop() is
// called. The other calls come from the user-interface thread: they only record the request
// and wake the loop, so input goes out at once and the transport is used on its thread only.
//
// Flow control: with setOutputLimit(n > 0, plain), emitted output counts as outstanding until
// acknowledgeOutput() gives it back; while n or more bytes are outstanding the transport stops
// reading (plain: a larger bound a transport may use while all of it is plain text).
class TerminalTransport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setInitialPtySize(int columns, int rows) = 0;
    virtual void setOutputLimit(qint64 bytes, qint64 plainBytes = 0) = 0;
    virtual void acknowledgeOutput(qint64 bytes) = 0;

signals:
    void connected();
    // Once, after the last output; error() before it says why, when there is a reason to tell.
    void disconnected();
    void output(const QByteArray &data);
    void error(const QString &message);

public slots:
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void sendInput(const QByteArray &data) = 0;
    virtual void setLogEnabled(bool enabled, const QString &path) = 0;
    virtual void resizePty(int columns, int rows) = 0;
};
