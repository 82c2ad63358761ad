#include "SshSession.h"

#include "Logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>

#include <sys/socket.h>

namespace {

constexpr int kWouldBlock = LIBSSH2_ERROR_EAGAIN;
constexpr int kOutOfBoundary = LIBSSH2_ERROR_OUT_OF_BOUNDARY;
constexpr qint64 kRemoteEofWaitMs = 2000;

void ensureLibssh2()
{
    // libssh2_init is not thread-safe; a function-local static makes the first call so.
    static const int initialised = libssh2_init(0);
    Q_UNUSED(initialised);
}

} // namespace

SshSession::SshSession(const SshConfig &config)
    : m_config(config)
{
}

SshSession::~SshSession()
{
    // Shut the socket first so that libssh2's goodbye messages fail at once instead of
    // leaving the handles half-freed on a would-block.
    if (m_socket && m_socket->socketDescriptor() >= 0)
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_RDWR);
    if (m_channel)
        libssh2_channel_free(m_channel);
    if (m_session)
        libssh2_session_free(m_session);
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
    }
}

template<typename Step>
int SshSession::retryWhileBlocked(Step step, unsigned long pauseMs)
{
    int rc = step();
    while (rc == kWouldBlock && !m_stopRequested.load()) {
        QThread::msleep(pauseMs);
        rc = step();
    }
    return rc;
}

bool SshSession::open()
{
    return open(true);
}

bool SshSession::open(bool withShell)
{
    const QString prefix = QStringLiteral("[SshSession::open][%1@%2:%3]")
                               .arg(m_config.user, m_config.host)
                               .arg(m_config.port);

    m_socket = new QTcpSocket;
    connect(m_socket, &QAbstractSocket::errorOccurred, m_socket,
            [](QAbstractSocket::SocketError error) { qCWarning(sshLog()) << "[socket] error:" << error; });
    // Unbuffered: libssh2 reads the descriptor itself, and a buffered socket would pull
    // incoming bytes into its own buffer whenever this thread runs an event loop.
    m_socket->connectToHost(m_config.host, quint16(m_config.port), QIODevice::ReadWrite | QIODevice::Unbuffered,
                            QAbstractSocket::AnyIPProtocol);
    if (!m_socket->waitForConnected(5000)) {
        qCWarning(sshLog()) << prefix << "STEP 1 FAILED: socket connect timeout" << m_socket->errorString();
        return false;
    }

    ensureLibssh2();
    m_session = libssh2_session_init_ex(nullptr, nullptr, nullptr, nullptr);
    if (!m_session) {
        qCWarning(sshLog()) << prefix << "STEP 2 FAILED: session init null";
        return false;
    }
    libssh2_session_set_blocking(m_session, 0);

    if (!handshake()) {
        qCWarning(sshLog()) << prefix << "STEP 3 FAILED: handshake" << lastErrorText();
        return false;
    }
    if (!auth()) {
        qCWarning(sshLog()) << prefix << "STEP 4 FAILED: auth" << lastErrorText();
        return false;
    }
    if (!withShell) {
        m_ready = true;
        return true;
    }
    if (!openShell()) {
        qCWarning(sshLog()) << prefix << "STEP 5 FAILED: openShell" << lastErrorText();
        return false;
    }
    return true;
}

bool SshSession::handshake()
{
    const int fd = socketFd();
    const int rc = retryWhileBlocked([&] { return libssh2_session_handshake(m_session, fd); }, 5);
    if (rc != 0)
        return false;
    return verifyHostKey();
}

bool SshSession::auth()
{
    const QByteArray user = m_config.user.toUtf8();
    const QByteArray password = m_config.password.toUtf8();
    const int rc = retryWhileBlocked(
        [&] {
            return libssh2_userauth_password_ex(m_session, user.constData(), unsigned(qstrlen(user.constData())),
                                                password.constData(), unsigned(qstrlen(password.constData())),
                                                nullptr);
        },
        10);
    return rc == 0;
}

bool SshSession::openShell()
{
    // The window bounds what the server may send ahead of us: the terminal parses far slower
    // than a network delivers, so a large window would keep a flood scrolling for seconds
    // after Control+C.
    constexpr unsigned kShellWindow = 256 * 1024;
    for (;;) {
        m_channel = libssh2_channel_open_ex(m_session, "session", 7, kShellWindow, 32768, nullptr, 0);
        if (m_channel)
            break;
        if (lastErrorCode() != kWouldBlock || m_stopRequested.load())
            return false;
        QThread::msleep(10);
    }
    int rc = retryWhileBlocked(
        [this] {
            return libssh2_channel_request_pty_ex(m_channel, "xterm-256color", 14, nullptr, 0, m_ptyColumns,
                                                  m_ptyRows, 0, 0);
        },
        10);
    if (rc != 0)
        return false;
    rc = retryWhileBlocked([this] { return libssh2_channel_process_startup(m_channel, "shell", 5, nullptr, 0); },
                           10);
    // A shell that was refused (or a start that was stopped) is not reported as ready.
    if (rc != 0)
        return false;
    qCInfo(sshLog()) << "[SshSession::openShell()-SHELL READY]";
    m_ready = true;
    emit shellReady();
    return true;
}

qint64 SshSession::read(char *buffer, qint64 maxLength)
{
    if (!m_channel)
        return -1;
    qint64 rc = libssh2_channel_read_ex(m_channel, 0, buffer, size_t(maxLength));
    if (rc > 0)
        return rc;
    // At end of data standard error may still hold the last bytes a command wrote: take
    // those before reporting the end.
    if (rc == kWouldBlock || rc == kOutOfBoundary || rc == 0) {
        const qint64 err = libssh2_channel_read_ex(m_channel, SSH_EXTENDED_DATA_STDERR, buffer, size_t(maxLength));
        if (err > 0)
            return err;
        if (err == kWouldBlock || err == kOutOfBoundary)
            return rc == 0 ? 0 : kWouldBlock;
        rc = err;
    }
    if (rc == 0)
        return 0;
    qCWarning(sshLog()) << "[SESSION READ ERROR]" << "rc=" << rc << "err=" << lastErrorCode() << "msg="
                        << lastErrorText();
    return rc;
}

qint64 SshSession::write(const char *data, qint64 length)
{
    if (!m_channel) {
        qCWarning(sshLog()) << "[SESSION WRITE FAILED]" << "reason=no_channel";
        return -1;
    }
    const qint64 rc = libssh2_channel_write_ex(m_channel, 0, data, size_t(length));
    if (rc > 0 || rc == kWouldBlock)
        return rc;
    qCWarning(sshLog()) << "[SESSION WRITE ERROR]" << "rc=" << rc << "libssh2Err=" << lastErrorCode()
                        << "message=" << lastErrorText();
    return rc;
}

int SshSession::resizePty(int columns, int rows)
{
    m_ptyColumns = columns;
    m_ptyRows = rows;
    if (!m_channel)
        return -1;
    return libssh2_channel_request_pty_size_ex(m_channel, columns, rows, 0, 0);
}

int SshSession::socketFd() const
{
    return m_socket ? int(m_socket->socketDescriptor()) : -1;
}

void SshSession::close()
{
    requestClose();
}

void SshSession::requestClose()
{
    if (m_closing)
        return;
    m_closing = true;
    m_closeState = 1;
}

bool SshSession::isClosing() const
{
    return m_closing;
}

bool SshSession::isCloseDone() const
{
    return m_closeState == 7;
}

void SshSession::handleClose()
{
    if (!m_closing || m_closeState < 1 || m_closeState > 7)
        return;
    if (m_closeState < 5 && !m_channel) {
        m_closeState = 6;
        return;
    }
    switch (m_closeState) {
    case 1: {
        char discard[4096];
        while (libssh2_channel_read_ex(m_channel, 0, discard, sizeof discard) > 0) {
        }
        m_closeState = 2;
        break;
    }
    case 2:
        if (libssh2_channel_send_eof(m_channel) != kWouldBlock) {
            m_closeState = 3;
            m_remoteEofWait.start();
        }
        break;
    case 3:
        // A shell on a pseudo-terminal never answers our end-of-file with its own, so the
        // wait for it is bounded; closing the channel ends the remote side either way.
        if (libssh2_channel_eof(m_channel) || m_remoteEofWait.hasExpired(kRemoteEofWaitMs))
            m_closeState = 4;
        break;
    case 4:
        if (libssh2_channel_close(m_channel) != kWouldBlock)
            m_closeState = 5;
        break;
    case 5:
        m_ready = false;
        if (m_channel && libssh2_channel_free(m_channel) == kWouldBlock)
            break;
        m_channel = nullptr;
        m_closeState = 6;
        break;
    case 6:
        if (m_session) {
            if (libssh2_session_disconnect_ex(m_session, SSH_DISCONNECT_BY_APPLICATION, "Bye", "") == kWouldBlock)
                break;
            libssh2_session_free(m_session);
            m_session = nullptr;
        }
        m_closeState = 7;
        break;
    default:
        break;
    }
}

QString SshSession::hostKeyFingerprint()
{
    if (!m_session)
        return {};
    size_t length = 0;
    int type = 0;
    const char *key = libssh2_session_hostkey(m_session, &length, &type);
    if (!key || length == 0)
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(key, qsizetype(length)), QCryptographicHash::Sha256).toHex());
}

QString SshSession::knownHostsPath() const
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

bool SshSession::isHostKnown(const QString &host, const QString &fingerprint)
{
    QFile file(knownHostsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (parts.size() == 2 && parts.at(0) == host && parts.at(1) == fingerprint)
            return true;
    }
    return false;
}

void SshSession::addKnownHost(const QString &host, const QString &fingerprint)
{
    const QString path = knownHostsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray entry = (host + QLatin1Char(' ') + fingerprint + QLatin1Char('\n')).toUtf8();
    // A file edited by hand may lack its final line feed; do not glue our entry onto its last line.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() > 0 && existing.seek(existing.size() - 1)
        && existing.read(1) != "\n") {
        entry.prepend('\n');
    }
    existing.close();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write(entry);
}

bool SshSession::verifyHostKey()
{
    const QString host = m_config.host;
    const QString fingerprint = hostKeyFingerprint();
    if (fingerprint.isEmpty()) {
        qCWarning(sshLog()) << "[HOSTKEY] fingerprint is EMPTY, abort verify";
        return false;
    }
    if (isHostKnown(host, fingerprint))
        return true;
    qCWarning(sshLog()) << "[HOSTKEY] UNKNOWN host, emitting UI request" << "host=" << host << "fp=" << fingerprint;

    bool answered = false;
    bool accepted = false;
    bool save = false;
    QEventLoop loop;
    // The loop is the context: answers sent from another thread are queued to this one and
    // handled inside exec(), so the flags are only touched here. The handlers exist before the
    // question goes out, so an answer given right away is not lost.
    const QMetaObject::Connection handlers[] = {
        connect(this, &SshSession::hostKeyAcceptedOnce, &loop,
                [&] {
                    answered = accepted = true;
                    loop.quit();
                }),
        connect(this, &SshSession::hostKeyAcceptedSave, &loop,
                [&] {
                    answered = accepted = save = true;
                    loop.quit();
                }),
        connect(this, &SshSession::hostKeyRejected, &loop,
                [&] {
                    qCWarning(sshLog()) << "[HOSTKEY] user REJECT host key";
                    answered = true;
                    accepted = false;
                    loop.quit();
                }),
    };
    {
        QMutexLocker locker(&m_stopMutex);
        m_hostKeyLoop = &loop;
    }
    emit hostKeyUnknown(host, fingerprint);
    if (!answered && !m_stopRequested.load())
        loop.exec();
    {
        QMutexLocker locker(&m_stopMutex);
        m_hostKeyLoop = nullptr;
    }
    for (const QMetaObject::Connection &handler : handlers)
        disconnect(handler);

    if (accepted) {
        if (save)
            addKnownHost(host, fingerprint);
        return true;
    }
    qCWarning(sshLog()) << "[HOSTKEY] verify FAILED (rejected by user)";
    return false;
}

void SshSession::requestStop()
{
    m_stopRequested.store(true);
    QMutexLocker locker(&m_stopMutex);
    // Queued, so the quit also counts when it lands just before exec() starts.
    if (m_hostKeyLoop)
        QMetaObject::invokeMethod(m_hostKeyLoop, &QEventLoop::quit, Qt::QueuedConnection);
}

QString SshSession::lastErrorText() const
{
    if (!m_session)
        return {};
    char *message = nullptr;
    int length = 0;
    libssh2_session_last_error(m_session, &message, &length, 0);
    return message ? QString::fromUtf8(message, length) : QString();
}

int SshSession::lastErrorCode() const
{
    return m_session ? libssh2_session_last_errno(m_session) : 0;
}
