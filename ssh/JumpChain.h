#pragma once

#include "Libssh2.h"
#include "SshConfig.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class ChannelPipe;
class SshSession;

// The jump hosts in front of one SSH connection (ProxyJump). open() logs in to each hop in
// turn, each next one over a direct-tcpip channel of the one before, and hands back one end of a
// socket pair that reaches the final server: the caller's session runs its own SSH over it
// as over a TCP socket. Each hop checks its host key and logs in as any session does; its
// questions go out through this object's signals, named for the hop, and the answers come
// back through its slots-signals.
//
// libssh2 needs a socket for a session, so each hop's channel is bridged to a socket pair that a
// thread of the chain's own pumps (the SFTP worker drives its session with blocking calls and
// could not pump for itself). A hop's session is used by open() until its channel is handed to
// that thread and only by that thread afterwards.
//
// Created, opened and destroyed on one thread; requestStop() from any thread.
class JumpChain : public QObject
{
    Q_OBJECT

public:
    // hops: the jump hosts in order; target: where the last one leads.
    JumpChain(const QList<SshConfig> &hops, const QString &targetHost, int targetPort);
    ~JumpChain() override;

    // Blocks like SshSession::open(). On success the socket for the target session.
    int open();
    QString failureText() const { return m_failure; }
    void requestStop();

    // "jump host 1 of 2: bastion.example:22", as questions and failures name a hop.
    static QString hopLabel(int index, int count, const QString &host, int port);

signals:
    void hostKeyUnknown(const QString &host, const QString &fingerprint, bool changed);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();
    void prompt(const SshPrompt &prompt);
    void promptAnswered(const QStringList &answers, bool save);
    void promptCancelled();

private:
    LIBSSH2_CHANNEL *openChannel(SshSession *hop, const QString &host, int port);
    void addBridge(SshSession *hop, LIBSSH2_CHANNEL *channel, int fd);
    void pumpLoop();
    void wake();

    QList<SshConfig> m_hops;
    QString m_targetHost;
    int m_targetPort;
    QString m_failure;

    std::vector<std::unique_ptr<SshSession>> m_sessions; // one per hop, in order
    std::vector<int> m_peerFds; // the session ends of the socket pairs, closed by the destructor

    QMutex m_mutex; // guards m_bridges and m_sessions' growth against the pump thread
    std::vector<std::unique_ptr<ChannelPipe>> m_bridges;
    std::thread m_pump;
    std::atomic_bool m_quit{false};
    std::atomic_bool m_stopped{false};
    int m_wakeFd = -1;
};
