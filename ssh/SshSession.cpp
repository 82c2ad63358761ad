#include "SshSession.h"

#include "JumpChain.h"
#include "KnownHosts.h"
#include "X11Display.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpSocket>
#include <QtEndian>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWouldBlock = LIBSSH2_ERROR_EAGAIN;
constexpr int kOutOfBoundary = LIBSSH2_ERROR_OUT_OF_BOUNDARY;
constexpr qint64 kRemoteEofWaitMs = 2000;
// Answers a user may give for one secret before the login gives up, as OpenSSH's
// NumberOfPasswordPrompts.
constexpr int kAnswerRounds = 3;

QString tx(const char *text)
{
    return QCoreApplication::translate("SshSession", text);
}

// Whether a private key needs a passphrase: OpenSSH's own format names its cipher, PEM
// marks encryption in its header.
bool keyIsEncrypted(const QByteArray &file)
{
    static const QByteArray begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    const qsizetype start = file.indexOf(begin);
    if (start < 0)
        return file.contains("ENCRYPTED");
    const qsizetype end = file.indexOf("-----END", start);
    const QByteArray body =
        QByteArray::fromBase64(file.mid(start + begin.size(), end - start - begin.size()).simplified().replace(' ', ""));
    static const QByteArray magic("openssh-key-v1\0", 15);
    if (!body.startsWith(magic) || body.size() < magic.size() + 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(body.constData() + magic.size());
    return body.mid(magic.size() + 4, length) != "none";
}

bool looksLikePasswordPrompt(const QString &text, bool echo)
{
    return !echo && text.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

void ensureLibssh2()
{
    // libssh2_init is not thread-safe; a function-local static makes the first call so.
    static const int initialised = libssh2_init(0);
    Q_UNUSED(initialised);
}

// libssh2 offers its own portable ChaCha20-Poly1305 first, at a fraction of the speed of the
// AES-GCM it runs through OpenSSL: ask for AES-GCM first, everything else as libssh2 orders it.
void preferAesGcm(LIBSSH2_SESSION *session)
{
    for (const int direction : {LIBSSH2_METHOD_CRYPT_CS, LIBSSH2_METHOD_CRYPT_SC}) {
        const char **algs = nullptr;
        const int count = libssh2_session_supported_algs(session, direction, &algs);
        if (count <= 0)
            continue;
        QByteArrayList first;
        QByteArrayList rest;
        for (int i = 0; i < count; ++i) {
            const QByteArray name(algs[i]);
            (name.endsWith("-gcm@openssh.com") ? first : rest).append(name);
        }
        libssh2_free(session, algs);
        libssh2_session_method_pref(session, direction, (first + rest).join(',').constData());
    }
}

} // namespace

SshSession::SshSession(const SshConfig &config)
    : m_config(config)
{
    m_stopFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

SshSession::~SshSession()
{
    if (m_stopFd >= 0)
        ::close(m_stopFd);
    // Shut the socket first so that libssh2's goodbye messages fail at once instead of
    // leaving the handles half-freed on a would-block.
    if (socketFd() >= 0)
        ::shutdown(socketFd(), SHUT_RDWR);
    if (m_channel)
        libssh2_channel_free(m_channel);
    if (m_session)
        libssh2_session_free(m_session);
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
    }
    // The hops go after the session that ran over them.
    QMutexLocker locker(&m_stopMutex);
    m_chain.reset();
}

void SshSession::waitForSocket(int timeoutMs)
{
    // What libssh2 stopped on; the step goes on as soon as the socket allows it, not a fixed
    // pause later, so each round trip of the login costs the network's time and no more.
    short events = 0;
    if (m_session) {
        const int directions = libssh2_session_block_directions(m_session);
        if (directions & LIBSSH2_SESSION_BLOCK_INBOUND)
            events |= POLLIN;
        if (directions & LIBSSH2_SESSION_BLOCK_OUTBOUND)
            events |= POLLOUT;
    }
    // A descriptor of -1 is skipped by poll(): with nothing to watch this is a plain pause.
    pollfd fds[2] = {{events ? socketFd() : -1, events, 0}, {m_stopFd, POLLIN, 0}};
    QElapsedTimer waited;
    waited.start();
    ::poll(fds, 2, timeoutMs);
    m_stepWaitedMs += waited.elapsed();
}

bool SshSession::serverSilentTooLong()
{
    if (m_stepWaitedMs < qint64(m_config.handshakeTimeout) * 1000)
        return false;
    if (!m_silentTooLong) {
        m_silentTooLong = true;
        fail(tx(QT_TRANSLATE_NOOP("SshSession", "服务器已 %1 秒无应答")).arg(m_config.handshakeTimeout));
    }
    return true;
}

template<typename Step>
int SshSession::retryWhileBlocked(Step step, unsigned long pauseMs)
{
    startStep();
    int rc = step();
    while (rc == kWouldBlock && !m_stopRequested.load() && !serverSilentTooLong()) {
        waitForSocket(int(pauseMs));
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

    m_failure.clear();
    m_silentTooLong = false;
    // Where the time goes, for the log: each phase's end in ms since the start.
    QElapsedTimer clock;
    clock.start();
    if (!m_config.jumpHosts.isEmpty()) {
        if (!openThroughJumpHosts())
            return false;
    } else if (m_transportFd < 0) {
        m_socket = new QTcpSocket;
        connect(m_socket, &QAbstractSocket::errorOccurred, m_socket,
                [](QAbstractSocket::SocketError error) { qCWarning(sshLog()) << "[socket] error:" << error; });
        // Unbuffered: libssh2 reads the descriptor itself, and a buffered socket would pull
        // incoming bytes into its own buffer whenever this thread runs an event loop.
        m_socket->connectToHost(m_config.host, quint16(m_config.port), QIODevice::ReadWrite | QIODevice::Unbuffered,
                                QAbstractSocket::AnyIPProtocol);
        if (!m_socket->waitForConnected(5000)) {
            qCWarning(sshLog()) << prefix << "STEP 1 FAILED: socket connect timeout" << m_socket->errorString();
            const QString where = QStringLiteral("%1:%2").arg(m_config.host).arg(m_config.port);
            switch (m_socket->error()) {
            case QAbstractSocket::ConnectionRefusedError:
                fail(tx(QT_TRANSLATE_NOOP("SshSession", "连接被拒绝：%1")).arg(where));
                break;
            case QAbstractSocket::HostNotFoundError:
                fail(tx(QT_TRANSLATE_NOOP("SshSession", "找不到主机：%1")).arg(m_config.host));
                break;
            case QAbstractSocket::SocketTimeoutError:
                fail(tx(QT_TRANSLATE_NOOP("SshSession", "连接超时：%1")).arg(where));
                break;
            default:
                fail(tx(QT_TRANSLATE_NOOP("SshSession", "无法连接到 %1：%2")).arg(where, m_socket->errorString()));
                break;
            }
            return false;
        }
        // Keystrokes are small writes: without this each would wait for the acknowledgement of
        // the one before (Nagle), which the server may hold back (delayed acknowledgements).
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    const qint64 connectedMs = clock.elapsed();
    ensureLibssh2();
    // The session itself is libssh2's "abstract", for the keyboard-interactive callback.
    m_session = libssh2_session_init_ex(nullptr, nullptr, nullptr, this);
    if (!m_session) {
        qCWarning(sshLog()) << prefix << "STEP 2 FAILED: session init null";
        fail(tx(QT_TRANSLATE_NOOP("SshSession", "SSH握手失败：%1")).arg(QStringLiteral("libssh2")));
        return false;
    }
    libssh2_session_set_blocking(m_session, 0);
    preferAesGcm(m_session);

    if (!handshake()) {
        qCWarning(sshLog()) << prefix << "STEP 3 FAILED: handshake" << lastErrorText();
        if (m_failure.isEmpty())
            fail(tx(QT_TRANSLATE_NOOP("SshSession", "SSH握手失败：%1")).arg(lastErrorText()));
        return false;
    }
    const qint64 handshakeMs = clock.elapsed();
    if (!auth()) {
        qCWarning(sshLog()) << prefix << "STEP 4 FAILED: auth" << lastErrorText() << "tried:" << m_tried;
        if (!m_silentTooLong)
            fail(tx(QT_TRANSLATE_NOOP("SshSession", "登录失败。服务器接受：%1；已尝试：%2"))
                 .arg(m_offered.join(QStringLiteral(", ")),
                      m_tried.isEmpty() ? tx(QT_TRANSLATE_NOOP("SshSession", "无")) : m_tried.join(QStringLiteral("; "))));
        return false;
    }
    const qint64 loginMs = clock.elapsed();
    if (withShell && !openShell()) {
        qCWarning(sshLog()) << prefix << "STEP 5 FAILED: openShell" << lastErrorText();
        if (!m_silentTooLong)
            fail(tx(QT_TRANSLATE_NOOP("SshSession", "无法打开终端：%1")).arg(lastErrorText()));
        return false;
    }
    m_ready = true;
    qCInfo(sshLog()) << prefix << "open after" << clock.elapsed() << "ms: connected" << connectedMs << "handshake"
                     << handshakeMs << "login" << loginMs;
    return true;
}

bool SshSession::openThroughJumpHosts()
{
    if (m_config.label.isEmpty())
        m_config.label = tx(QT_TRANSLATE_NOOP("SshSession", "目标主机：%1"))
                             .arg(QStringLiteral("%1:%2").arg(m_config.host).arg(m_config.port));
    auto *chain = new JumpChain(m_config.jumpHosts, m_config.host, m_config.port);
    {
        QMutexLocker locker(&m_stopMutex);
        m_chain.reset(chain);
        if (m_stopRequested.load())
            chain->requestStop();
    }
    connect(chain, &JumpChain::hostKeyUnknown, this, &SshSession::hostKeyUnknown, Qt::DirectConnection);
    connect(this, &SshSession::hostKeyAcceptedOnce, chain, &JumpChain::hostKeyAcceptedOnce, Qt::DirectConnection);
    connect(this, &SshSession::hostKeyAcceptedSave, chain, &JumpChain::hostKeyAcceptedSave, Qt::DirectConnection);
    connect(this, &SshSession::hostKeyRejected, chain, &JumpChain::hostKeyRejected, Qt::DirectConnection);
    connect(chain, &JumpChain::prompt, this, &SshSession::prompt, Qt::DirectConnection);
    connect(this, &SshSession::promptAnswered, chain, &JumpChain::promptAnswered, Qt::DirectConnection);
    connect(this, &SshSession::promptCancelled, chain, &JumpChain::promptCancelled, Qt::DirectConnection);
    const int fd = chain->open();
    // From here on the questions are this session's own.
    disconnect(this, nullptr, chain, nullptr);
    if (fd < 0) {
        qCWarning(sshLog()) << "[JUMP] chain to" << m_config.host << m_config.port << "failed:" << chain->failureText();
        m_failure = chain->failureText();
        return false;
    }
    m_transportFd = fd;
    return true;
}

QString SshSession::label() const
{
    return m_config.label.isEmpty() ? QStringLiteral("%1:%2").arg(m_config.host).arg(m_config.port) : m_config.label;
}

void SshSession::fail(const QString &text)
{
    // Behind jump hosts the user needs to know which server said no.
    m_failure = m_config.label.isEmpty() ? text : m_config.label + QStringLiteral("：") + text;
}

bool SshSession::handshake()
{
    const int fd = socketFd();
    // A peer that accepts but never speaks SSH, or stalls in the key exchange, must not hold
    // the tab for minutes; the host-key question afterwards takes as long as the user does.
    const QDeadlineTimer deadline(std::chrono::seconds(m_config.handshakeTimeout));
    int rc = libssh2_session_handshake(m_session, fd);
    while (rc == kWouldBlock && !m_stopRequested.load() && !deadline.hasExpired()) {
        waitForSocket(5);
        rc = libssh2_session_handshake(m_session, fd);
    }
    if (rc == kWouldBlock && !m_stopRequested.load()) {
        fail(tx(QT_TRANSLATE_NOOP("SshSession", "%1:%2 在 %3 秒内未完成 SSH 握手"))
                 .arg(m_config.host)
                 .arg(m_config.port)
                 .arg(m_config.handshakeTimeout));
        return false;
    }
    if (rc != 0)
        return false;
    return verifyHostKey();
}

// The libssh2 callback hands the server's questions to their session.
struct KbdintCallback
{
    static void respond(const char *name, int nameLength, const char *instruction, int instructionLength, int count,
                        const LIBSSH2_USERAUTH_KBDINT_PROMPT *prompts, LIBSSH2_USERAUTH_KBDINT_RESPONSE *responses,
                        void **abstract)
    {
        auto *session = static_cast<SshSession *>(*abstract);
        QStringList texts;
        QList<bool> echo;
        for (int i = 0; i < count; ++i) {
            texts.append(QString::fromUtf8(reinterpret_cast<const char *>(prompts[i].text), qsizetype(prompts[i].length)));
            echo.append(prompts[i].echo != 0);
        }
        QStringList answers;
        if (count > 0)
            session->answerKeyboardInteractive(QString::fromUtf8(name, nameLength),
                                               QString::fromUtf8(instruction, instructionLength), texts, echo,
                                               &answers);
        for (int i = 0; i < count; ++i) {
            const QByteArray answer = answers.value(i).toUtf8();
            // libssh2 frees the answers with its default allocator, free().
            responses[i].text = static_cast<char *>(std::malloc(size_t(answer.size()) + 1));
            std::memcpy(responses[i].text, answer.constData(), size_t(answer.size()) + 1);
            responses[i].length = unsigned(answer.size());
        }
    }
};

// The server opens a channel for each X11 client on its side.
struct X11Callback
{
    static void open(LIBSSH2_SESSION *, LIBSSH2_CHANNEL *channel, const char *, int, void **abstract)
    {
        auto *session = static_cast<SshSession *>(*abstract);
        if (session->m_x11Handler && !session->m_x11Cookies.fake.isEmpty())
            session->m_x11Handler(channel, session->m_x11Cookies);
        else
            libssh2_channel_free(channel);
    }
};

void SshSession::requestX11()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    X11Display::Cookie cookie;
    if (display.isEmpty() || !X11Display::cookie(display, &cookie)) {
        qCWarning(sshLog()) << "[X11] no usable local display" << display << "- X11 forwarding off";
        return;
    }
    // The server gets a random cookie of the same length; the real one never leaves this machine.
    X11Auth::Cookies cookies;
    cookies.real = QByteArray::fromHex(cookie.hex.toLatin1());
    cookies.fake = X11Auth::fakeFor(cookies.real);
    if (cookies.fake.isEmpty()) {
        qCWarning(sshLog()) << "[X11] no random cookie - X11 forwarding off";
        return;
    }
    m_x11Cookies = cookies;
    libssh2_session_callback_set2(m_session, LIBSSH2_CALLBACK_X11,
                                  reinterpret_cast<libssh2_cb_generic *>(&X11Callback::open));
    const QByteArray protocol = cookie.protocol.toLatin1();
    const QByteArray hex = cookies.fake.toHex();
    const int rc = retryWhileBlocked(
        [&] { return libssh2_channel_x11_req_ex(m_channel, 0, protocol.constData(), hex.constData(), cookie.screen); },
        10);
    // A refusal (X11Forwarding no) leaves the terminal as it is.
    if (rc != 0)
        qCWarning(sshLog()) << "[X11] request refused:" << lastErrorText();
}

bool SshSession::auth()
{
    m_offered.clear();
    m_tried.clear();
    const QByteArray user = m_config.user.toUtf8();
    char *list = nullptr;
    startStep();
    for (;;) {
        list = libssh2_userauth_list(m_session, user.constData(), unsigned(user.size()));
        if (list || lastErrorCode() != kWouldBlock || m_stopRequested.load() || serverSilentTooLong())
            break;
        waitForSocket(10);
    }
    if (!list)
        return libssh2_userauth_authenticated(m_session) == 1;
    m_offered = QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);

    switch (m_config.auth) {
    case SshAuthMethod::Password:
        return offers("password") ? tryPassword() : tryKeyboardInteractive();
    case SshAuthMethod::KeyFile:
        if (m_config.keyFile.isEmpty()) {
            noteAttempt(QStringLiteral("publickey"), tx(QT_TRANSLATE_NOOP("SshSession", "未设置密钥文件")));
            return false;
        }
        return tryKeyFile(m_config.keyFile, true);
    case SshAuthMethod::Automatic:
        break;
    }
    if (tryAgent())
        return true;
    if (!m_config.keyFile.isEmpty() && tryKeyFile(m_config.keyFile, true))
        return true;
    for (const char *name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
        const QString path = QDir::homePath() + QStringLiteral("/.ssh/") + QLatin1String(name);
        if (path != m_config.keyFile && QFile::exists(path) && tryKeyFile(path, false))
            return true;
    }
    return tryKeyboardInteractive() || tryPassword();
}

bool SshSession::offers(const char *method) const
{
    return m_offered.contains(QLatin1String(method)) && !m_stopRequested.load();
}

void SshSession::noteAttempt(const QString &method, const QString &outcome)
{
    const QString entry = QStringLiteral("%1 (%2)").arg(method, outcome);
    if (!m_tried.contains(entry))
        m_tried.append(entry);
}

bool SshSession::tryAgent()
{
    if (!offers("publickey"))
        return false;
    const QString label = QStringLiteral("agent");
    if (qEnvironmentVariableIsEmpty("SSH_AUTH_SOCK")) {
        noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "没有代理")));
        return false;
    }
    LIBSSH2_AGENT *agent = libssh2_agent_init(m_session);
    if (!agent)
        return false;
    bool loggedIn = false;
    if (libssh2_agent_connect(agent) != 0) {
        noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "没有代理")));
    } else if (libssh2_agent_list_identities(agent) != 0) {
        noteAttempt(label, lastErrorText());
    } else {
        const QByteArray user = m_config.user.toUtf8();
        libssh2_agent_publickey *identity = nullptr;
        libssh2_agent_publickey *previous = nullptr;
        int offered = 0;
        while (!loggedIn && !m_stopRequested.load() && libssh2_agent_get_identity(agent, &identity, previous) == 0) {
            ++offered;
            loggedIn = retryWhileBlocked([&] { return libssh2_agent_userauth(agent, user.constData(), identity); },
                                         10)
                == 0;
            previous = identity;
        }
        if (!loggedIn)
            noteAttempt(label, offered ? tx(QT_TRANSLATE_NOOP("SshSession", "密钥被拒绝"))
                                       : tx(QT_TRANSLATE_NOOP("SshSession", "代理中没有密钥")));
        libssh2_agent_disconnect(agent);
    }
    libssh2_agent_free(agent);
    return loggedIn;
}

bool SshSession::tryKeyFile(const QString &path, bool explicitKey)
{
    if (!offers("publickey"))
        return false;
    const QString label = QStringLiteral("publickey ") + QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "无法读取密钥文件")));
        return false;
    }
    const bool encrypted = keyIsEncrypted(file.readAll());
    file.close();
    const QByteArray user = m_config.user.toUtf8();
    const QByteArray keyPath = QFile::encodeName(path);
    QString passphrase = explicitKey ? m_config.passphrase : QString();
    bool save = false;
    for (int round = 0; round < kAnswerRounds; ++round) {
        if (encrypted && passphrase.isEmpty()) {
            SshPrompt question;
            question.kind = SshPrompt::Passphrase;
            question.name = path;
            question.retry = round > 0;
            question.canSave = explicitKey;
            QStringList answers;
            if (!ask(question, &answers, &save) || answers.value(0).isEmpty()) {
                if (round == 0)
                    noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "需要密码短语")));
                return false;
            }
            passphrase = answers.first();
        }
        const QByteArray secret = passphrase.toUtf8();
        const int rc = retryWhileBlocked(
            [&] {
                return libssh2_userauth_publickey_fromfile_ex(m_session, user.constData(), unsigned(user.size()),
                                                              nullptr, keyPath.constData(),
                                                              encrypted ? secret.constData() : nullptr);
            },
            10);
        if (rc == 0) {
            if (save)
                emit secretConfirmed(SshPrompt::Passphrase, passphrase);
            return true;
        }
        const bool unreadable = rc == LIBSSH2_ERROR_FILE || rc == LIBSSH2_ERROR_KEYFILE_AUTH_FAILED;
        if (unreadable && encrypted) {
            noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "密码短语错误")));
            passphrase.clear();
            continue;
        }
        noteAttempt(label, unreadable ? tx(QT_TRANSLATE_NOOP("SshSession", "无法读取密钥文件"))
                                      : tx(QT_TRANSLATE_NOOP("SshSession", "密钥被拒绝")));
        return false;
    }
    return false;
}

bool SshSession::tryKeyboardInteractive()
{
    if (!offers("keyboard-interactive"))
        return false;
    const QString label = QStringLiteral("keyboard-interactive");
    const QByteArray user = m_config.user.toUtf8();
    bool saveNewPassword = false;
    for (int round = 0; round < kAnswerRounds; ++round) {
        m_kbdintPasswordSent = m_kbdintCancelled = m_kbdintSave = false;
        m_kbdintAnswer.clear();
        m_kbdintRetry = round > 0;
        const int rc = retryWhileBlocked(
            [&] {
                return libssh2_userauth_keyboard_interactive_ex(m_session, user.constData(), unsigned(user.size()),
                                                                &KbdintCallback::respond);
            },
            10);
        if (rc == 0) {
            if (m_kbdintSave)
                emit secretConfirmed(SshPrompt::Password, m_kbdintAnswer);
            else if (saveNewPassword && m_kbdintPasswordSent)
                emit secretConfirmed(SshPrompt::Password, m_config.password);
            return true;
        }
        if (m_kbdintCancelled || m_stopRequested.load() || rc != LIBSSH2_ERROR_AUTHENTICATION_FAILED) {
            noteAttempt(label, m_kbdintCancelled ? tx(QT_TRANSLATE_NOOP("SshSession", "已取消")) : lastErrorText());
            return false;
        }
        if (!m_kbdintPasswordSent) {
            noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "回答被拒绝")));
            continue;
        }
        noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "密码错误")));
        // The saved password was rejected: the user may type another in its place.
        if (!askForPassword(&saveNewPassword))
            return false;
    }
    return false;
}

void SshSession::answerKeyboardInteractive(const QString &name, const QString &instruction, const QStringList &texts,
                                           const QList<bool> &echo, QStringList *responses)
{
    const bool passwordLike = texts.size() == 1 && looksLikePasswordPrompt(texts.first(), echo.first());
    if (passwordLike && !m_config.password.isEmpty() && !m_kbdintPasswordSent) {
        m_kbdintPasswordSent = true;
        *responses = {m_config.password};
        return;
    }
    SshPrompt question;
    question.kind = SshPrompt::KeyboardInteractive;
    question.name = name;
    question.instruction = instruction;
    question.texts = texts;
    question.echo = echo;
    question.retry = m_kbdintRetry;
    question.canSave = passwordLike;
    bool save = false;
    if (!ask(question, responses, &save)) {
        m_kbdintCancelled = true;
        return;
    }
    if (passwordLike) {
        m_kbdintAnswer = responses->value(0);
        m_kbdintSave = save;
    }
}

bool SshSession::tryPassword()
{
    if (!offers("password"))
        return false;
    const QString label = QStringLiteral("password");
    bool save = false;
    if (m_config.password.isEmpty() && !askForPassword(&save, false)) {
        noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "没有保存密码")));
        return false;
    }
    const QByteArray user = m_config.user.toUtf8();
    for (int round = 0; round < kAnswerRounds; ++round) {
        const QByteArray password = m_config.password.toUtf8();
        const int rc = retryWhileBlocked(
            [&] {
                return libssh2_userauth_password_ex(m_session, user.constData(), unsigned(user.size()),
                                                    password.constData(), unsigned(password.size()), nullptr);
            },
            10);
        if (rc == 0) {
            if (save)
                emit secretConfirmed(SshPrompt::Password, m_config.password);
            return true;
        }
        if (rc != LIBSSH2_ERROR_AUTHENTICATION_FAILED) {
            noteAttempt(label, lastErrorText());
            return false;
        }
        noteAttempt(label, tx(QT_TRANSLATE_NOOP("SshSession", "密码错误")));
        if (!askForPassword(&save))
            return false;
    }
    return false;
}

bool SshSession::askForPassword(bool *save, bool retry)
{
    SshPrompt question;
    question.kind = SshPrompt::Password;
    question.name = m_config.label.isEmpty() ? QStringLiteral("%1@%2").arg(m_config.user, m_config.host)
                                             : QStringLiteral("%1 (%2)").arg(m_config.label, m_config.user);
    question.retry = retry;
    question.canSave = true;
    QStringList answers;
    if (!ask(question, &answers, save) || answers.value(0).isEmpty())
        return false;
    m_config.password = answers.first();
    return true;
}

bool SshSession::ask(const SshPrompt &question, QStringList *answers, bool *save)
{
    if (!m_config.interactive || m_stopRequested.load())
        return false;
    bool answered = false;
    bool given = false;
    QEventLoop loop;
    const QMetaObject::Connection handlers[] = {
        connect(this, &SshSession::promptAnswered, &loop,
                [&](const QStringList &texts, bool keep) {
                    answered = given = true;
                    *answers = texts;
                    *save = keep;
                    loop.quit();
                }),
        connect(this, &SshSession::promptCancelled, &loop,
                [&] {
                    answered = true;
                    loop.quit();
                }),
    };
    waitInLoop(loop, answered, [&] { emit prompt(question); });
    for (const QMetaObject::Connection &handler : handlers)
        disconnect(handler);
    return given && !m_stopRequested.load();
}

void SshSession::waitInLoop(QEventLoop &loop, bool &answered, const std::function<void()> &askQuestion)
{
    {
        QMutexLocker locker(&m_stopMutex);
        m_waitLoop = &loop;
    }
    askQuestion();
    if (!answered && !m_stopRequested.load())
        loop.exec();
    QMutexLocker locker(&m_stopMutex);
    m_waitLoop = nullptr;
}

bool SshSession::openShell()
{
    // The window bounds what the server may send ahead of us: the terminal parses far slower
    // than a network delivers, so a large window would keep a flood scrolling for seconds
    // after Control+C.
    constexpr unsigned kShellWindow = 256 * 1024;
    startStep();
    for (;;) {
        m_channel = libssh2_channel_open_ex(m_session, "session", 7, kShellWindow, 32768, nullptr, 0);
        if (m_channel)
            break;
        if (lastErrorCode() != kWouldBlock || m_stopRequested.load() || serverSilentTooLong())
            return false;
        waitForSocket(10);
    }
    if (!m_config.shell) {
        // Forwards alone: the channel runs nothing, but reading it keeps the connection's
        // incoming packets (keepalive answers, forwarded data) flowing as with a shell.
        m_ready = true;
        return true;
    }
    const auto requestPty = [this] {
        return libssh2_channel_request_pty_ex(m_channel, "xterm-256color", 14, nullptr, 0, m_ptyColumns, m_ptyRows, 0,
                                              0);
    };
    const auto startShell = [this] { return libssh2_channel_process_startup(m_channel, "shell", 5, nullptr, 0); };
    int pty;
    int shell;
    if (m_config.x11) {
        pty = retryWhileBlocked(requestPty, 10);
        if (pty != 0)
            return false;
        requestX11();
        shell = retryWhileBlocked(startShell, 10);
    } else {
        // The shell's start goes out right behind the terminal request, before its answer: one
        // round trip instead of two. The server answers both in order; which call takes which
        // answer does not matter, as both must succeed.
        startStep();
        pty = requestPty();
        shell = pty == 0 || pty == kWouldBlock ? startShell() : pty;
        while ((pty == kWouldBlock || shell == kWouldBlock) && (pty == 0 || pty == kWouldBlock)
               && (shell == 0 || shell == kWouldBlock) && !m_stopRequested.load() && !serverSilentTooLong()) {
            waitForSocket(10);
            if (pty == kWouldBlock)
                pty = requestPty();
            else
                shell = startShell();
        }
    }
    // A terminal or shell that was refused (or a start that was stopped) is not reported as ready.
    if (pty != 0 || shell != 0)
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
        if (err == kWouldBlock || err == kOutOfBoundary) {
            // Reading standard error took in what the socket had, standard output among it.
            if (rc != 0 && holdsOutput()) {
                const qint64 again = libssh2_channel_read_ex(m_channel, 0, buffer, size_t(maxLength));
                if (again > 0)
                    return again;
            }
            return rc == 0 ? 0 : kWouldBlock;
        }
        rc = err;
    }
    if (rc == 0)
        return 0;
    qCWarning(sshLog()) << "[SESSION READ ERROR]" << "rc=" << rc << "err=" << lastErrorCode() << "msg="
                        << lastErrorText();
    return rc;
}

bool SshSession::holdsOutput() const
{
    unsigned long queued = 0;
    if (m_channel)
        libssh2_channel_window_read_ex(m_channel, &queued, nullptr);
    return queued > 0;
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
    if (m_transportFd >= 0)
        return m_transportFd;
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
    return KnownHosts::fingerprint(QByteArray(key, qsizetype(length)), type);
}

QString SshSession::knownHostsPath() const
{
    return KnownHosts::path();
}

bool SshSession::verifyHostKey()
{
    const QString host = m_config.host;
    size_t length = 0;
    int type = 0;
    const char *rawKey = m_session ? libssh2_session_hostkey(m_session, &length, &type) : nullptr;
    if (!rawKey || length == 0) {
        qCWarning(sshLog()) << "[HOSTKEY] fingerprint is EMPTY, abort verify";
        return false;
    }
    const QByteArray key(rawKey, qsizetype(length));
    const QString fingerprint = KnownHosts::fingerprint(key, type);
    const KnownHosts::Status status = KnownHosts::check(m_session, host, m_config.port, key, type);
    if (status == KnownHosts::Status::Trusted)
        return true;
    const bool changed = status == KnownHosts::Status::Changed;
    if (changed)
        qCWarning(sshLog()) << "[HOSTKEY] CHANGED key, emitting UI request" << "host=" << host << "fp=" << fingerprint;
    else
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
    // The question names the port too: one host may run servers with different keys. A hop of
    // a chain is named as such.
    const QString shownName = m_config.label.isEmpty() ? KnownHosts::displayName(host, m_config.port) : m_config.label;
    waitInLoop(loop, answered, [&] { emit hostKeyUnknown(shownName, fingerprint, changed); });
    for (const QMetaObject::Connection &handler : handlers)
        disconnect(handler);

    if (accepted) {
        // A changed key takes the place of the old one, which must not stay trusted beside it.
        if (save && changed)
            KnownHosts::replace(m_session, host, m_config.port, key, type);
        else if (save)
            KnownHosts::add(m_session, host, m_config.port, key, type);
        return true;
    }
    qCWarning(sshLog()) << "[HOSTKEY] verify FAILED (rejected by user)";
    fail(changed ? tx(QT_TRANSLATE_NOOP("SshSession", "主机密钥已改变，连接未建立"))
                 : tx(QT_TRANSLATE_NOOP("SshSession", "主机密钥未被接受")));
    return false;
}

void SshSession::requestStop()
{
    m_stopRequested.store(true);
    // Ends a wait for the socket at once; never read, so every later wait ends at once too.
    const quint64 one = 1;
    if (m_stopFd >= 0)
        (void)!::write(m_stopFd, &one, sizeof one);
    QMutexLocker locker(&m_stopMutex);
    if (m_chain)
        m_chain->requestStop();
    // Queued, so the quit also counts when it lands just before exec() starts.
    if (m_waitLoop)
        QMetaObject::invokeMethod(m_waitLoop, &QEventLoop::quit, Qt::QueuedConnection);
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
