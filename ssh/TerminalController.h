#pragma once

#include "RemoteOS.h"
#include "SshConfig.h"
#include "TerminalTransport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringDecoder>
#include <QThread>

// The user-interface-thread face of one terminal tab's transport: an SSH connection or a local
// shell (TerminalTransport). Owns the tab's worker thread and transport, decodes output as UTF-8
// across pieces, recognises the remote system and follows the prompt for the working directory,
// and relays the host-key question.
// Created as a child of the terminal widget; lives on the user-interface thread.
//
// A worker thread is never destroyed while it runs: close() stops the worker (which also ends a
// connect in progress or a host-key wait) and waits briefly; if the controller is destroyed
// before the thread has ended, the thread is detached and deletes itself and the worker when
// it finishes.
//
// Flow control for a consumer that parses output after receiving it: setOutputLimit(bytes,
// plainBytes) before connectTo(); then the consumer calls acknowledgeProcessed() with the number
// of characters of outputReady() text it has finished with (every text counts, the disconnect
// notice too). While more than the limit in remote bytes is unacknowledged (plainBytes while
// all of it is plain text), the connection stops reading from the server; nothing is dropped
// or reordered.
class TerminalController : public QObject
{
    Q_OBJECT

public:
    explicit TerminalController(QObject *parent = nullptr);
    ~TerminalController() override;

    bool connectTo(const SshConfig &config);
    // A shell on this machine instead (empty: the user's login shell); the rest works alike.
    bool openLocalShell(const QString &shell = QString());
    bool isLocal() const { return m_local; }
    void sendInput(const QString &text);
    void sendCommand(const QString &command);
    QString eol() const;
    void setLogEnabled(bool enabled, const QString &path);
    // The folder the shell last reported (OSC 7), else the one its prompt shows, else empty.
    QString getCurrentDir();
    void close();

    // The connection record of the latest connectTo().
    SshConfig sshConfig() const { return m_config; }
    RemoteOS remoteOs() const { return m_remoteOs; }
    // The port forwards of the connection as last reported; all "starting" while it connects
    // and again after it ended.
    QList<ForwardStatus> forwardStatus() const { return m_forwardStatus; }

    void setOutputLimit(qint64 bytes, qint64 plainBytes = 0);
    void acknowledgeProcessed(qint64 characters);

    void onSshOutput(const QByteArray &data);
    QString parsePwdOutput(const QString &text);

signals:
    void currentDirReady(const QString &dir);
    void remoteOsDetected(RemoteOS os);
    void connected();
    void outputReady(const QString &text);
    void error(const QString &message);
    void closed();
    // A local shell ended by itself (before closed()): its exit status, or 128 + its signal.
    void shellExited(int status);
    // Seconds the server has left a keepalive unanswered; 0 when it answers again.
    void serverSilent(int seconds);
    void resizePtyRequested(int columns, int rows);
    void logEnabled(bool enabled, const QString &path);
    void hostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();
    // Login questions for the user (queued to the user-interface thread by the receiver) and
    // the answers back; secretConfirmed: an answer the user asked to keep has logged in.
    void prompt(const SshPrompt &prompt);
    void promptAnswered(const QStringList &answers, bool save);
    void promptCancelled();
    void secretConfirmed(int kind, const QString &secret);
    void forwardStatusChanged(const QList<ForwardStatus> &status);

public slots:
    void resizePty(int columns, int rows);

private:
    void onHostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    // Moves the transport to a new thread of its own and starts it; the links of its kind are in
    // m_workerLinks already.
    void startTransport(TerminalTransport *worker);
    void onWorkerDisconnected();
    // Stops talking to the worker: once its thread has been told to quit it may be deleted
    // on that thread at any moment.
    void retireWorker();
    bool workerUsable() const { return m_workerActive && m_worker; }
    void emitOutput(const QString &text, qint64 bytes);
    void releaseAcknowledged();
    void setForwardStatus(const QList<ForwardStatus> &status);
    static QList<ForwardStatus> initialForwardStatus(const SshConfig &config);

    RemoteOS m_remoteOs = RemoteOS::Unknown;
    QPointer<TerminalTransport> m_worker;
    bool m_local = false; // a shell on this machine rather than an SSH connection
    QPointer<QThread> m_thread;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    SshConfig m_config;
    QString m_currentDir;
    QList<ForwardStatus> m_forwardStatus;
    // The folder of the shell's last OSC 7 report, and the start of a report a piece cut off.
    QString m_reportedDir;
    QString m_reportTail;
    void scanFolderReports(const QString &text);
    QString m_failure; // why the connection could not be made, shown with the disconnect notice
    QString m_logPath; // recording goes on across reconnects; empty: off
    int m_ptyColumns = 0;
    int m_ptyRows = 0;

    bool m_workerActive = false;
    QList<QMetaObject::Connection> m_workerLinks; // direct connections into the worker

    struct Unacknowledged
    {
        qint64 characters;
        qint64 bytes;
    };
    qint64 m_outputLimit = 0;
    qint64 m_plainOutputLimit = 0;
    QList<Unacknowledged> m_unacknowledged;
    qint64 m_acknowledgedCharacters = 0;

    friend class TestTerminalController;
};
