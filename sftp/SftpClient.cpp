/*
 * Wraps one SFTP channel on a libssh2 session. Its libssh2 calls run under a SessionGate: either
 * its own gate over a blocking session, or one shared with other threads. Each operation first
 * checks isValid and turns the path into UTF-8; most operations also add a leading slash. Handles
 * are opened through the gate's open loop, and SftpHandle closes them through the gate when they
 * leave scope. Failures are logged and come back as false, -1 or empty results. listDir also drops
 * unsafe names, reads owners from the long listing and resolves links with one stat each.
 */
#include "SftpClient.h"

#include "Logging.h"
#include "SessionGate.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <memory>

namespace {

// How long the destructor waits for the server to confirm the end of the SFTP channel.
constexpr qint64 kShutdownLimitMs = 1000;

// Maps an SFTP status to text for the log; any code not listed falls to FX_UNKNOWN.
QString openDirErrorText(unsigned long code)
{
    switch (code) {
    case LIBSSH2_FX_OK: return QStringLiteral("FX_OK: Success");
    case LIBSSH2_FX_NO_SUCH_FILE: return QStringLiteral("FX_NO_SUCH_FILE: File/dir not found");
    case LIBSSH2_FX_PERMISSION_DENIED: return QStringLiteral("FX_PERMISSION_DENIED: Permission denied");
    case LIBSSH2_FX_FAILURE: return QStringLiteral("FX_FAILURE: General failure");
    case LIBSSH2_FX_BAD_MESSAGE: return QStringLiteral("FX_BAD_MESSAGE: Bad message");
    case LIBSSH2_FX_NO_CONNECTION: return QStringLiteral("FX_NO_CONNECTION: No connection");
    case LIBSSH2_FX_CONNECTION_LOST: return QStringLiteral("FX_CONNECTION_LOST: Connection lost");
    case LIBSSH2_FX_OP_UNSUPPORTED: return QStringLiteral("FX_OP_UNSUPPORTED: Operation unsupported");
    default: return QStringLiteral("FX_UNKNOWN: Unknown error code");
    }
}

// Deleter for SftpHandle; closing through run takes the gate's lock and retries while libssh2
// answers "again". unique_ptr calls it only for a non-null handle.
struct HandleCloser
{
    SessionGate *gate;
    void operator()(LIBSSH2_SFTP_HANDLE *handle) const
    {
        gate->run([handle] { return libssh2_sftp_close_handle(handle); });
    }
};
using SftpHandle = std::unique_ptr<LIBSSH2_SFTP_HANDLE, HandleCloser>;

} // namespace

// Own gate with no socket: every call simply runs under its lock. With a null session m_sftpClient
// stays null and isValid refuses every operation.
SftpClient::SftpClient(LIBSSH2_SESSION *session)
    : m_sftpSession(session)
    , m_ownGate(std::make_unique<SessionGate>(session, -1))
    , m_gate(m_ownGate.get())
{
    if (m_sftpSession)
        m_sftpClient = libssh2_sftp_init(m_sftpSession);
}

// The shared gate is used until the destructor ends, so it has to outlive this client.
SftpClient::SftpClient(SessionGate *gate)
    : m_sftpSession(gate->session())
    , m_gate(gate)
{
    // Opening a channel keeps its progress in the session: one at a time.
    QMutexLocker setup(&m_gate->setupMutex());
    m_sftpClient = m_gate->open([this] { return libssh2_sftp_init(m_sftpSession); });
}

SftpClient::~SftpClient()
{
    if (!m_sftpSession)
        return;
    // Non-blocking, so that a dead connection cannot hold the owner's thread here or in the
    // session's own disconnect afterwards.
    QMutexLocker setup(&m_gate->setupMutex());
    // No channel was opened: only the session is switched to non-blocking.
    if (!m_sftpClient) {
        QMutexLocker lock(&m_gate->mutex());
        libssh2_session_set_blocking(m_sftpSession, 0);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Tries shutdown every 2 ms while libssh2 answers "again", for at most one second; the lock is
    // released between tries so other threads' calls go on.
    for (;;) {
        int rc = 0;
        {
            QMutexLocker lock(&m_gate->mutex());
            libssh2_session_set_blocking(m_sftpSession, 0);
            rc = libssh2_sftp_shutdown(m_sftpClient);
        }
        if (rc != LIBSSH2_ERROR_EAGAIN || clock.elapsed() >= kShutdownLimitMs)
            break;
        QThread::msleep(2);
    }
}

bool SftpClient::isValid() const
{
    if (!m_sftpSession) {
        qCWarning(sshLog) << "isValid: m_sftpSession is null";
        return false;
    }
    if (!m_sftpClient) {
        qCWarning(sshLog) << "isValid: m_sftpClient is null";
        return false;
    }
    return true;
}

// "docs/a" becomes "/docs/a"; an absolute path stays as it is, and an empty one becomes "/".
QByteArray SftpClient::normalizeRemotePath(const QString &path) const
{
    QByteArray bytes = path.toUtf8();
    if (!bytes.startsWith('/'))
        bytes.prepend('/');
    return bytes;
}

// A '/' in a name would make prefix + name point at another place; control bytes and DEL are
// refused too, as are empty, "." and "..".
bool SftpClient::isSafeEntryName(const QByteArray &rawName)
{
    if (rawName.isEmpty() || rawName == "." || rawName == "..")
        return false;
    for (char c : rawName) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

// Control bytes become \xNN escapes, so a newline (0x0a) shows as "\x0a"; other bytes go through
// UTF-8 decoding unchanged.
QString SftpClient::visibleName(const QByteArray &rawName)
{
    QByteArray shown;
    for (char c : rawName) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            shown += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            shown += c;
    }
    return QString::fromUtf8(shown);
}

// ending starts as Failed and the guard writes it to *end on every return; only the limit path and
// the full run change it.
QList<RemoteFileInfo> SftpClient::listDir(const QString &path, QStringList *skipped, ListingEnd *end,
                                          qsizetype maxEntries)
{
    QList<RemoteFileInfo> entries;
    ListingEnd ending = ListingEnd::Failed;
    const auto report = qScopeGuard([&ending, end] {
        if (end)
            *end = ending;
    });
    if (!isValid())
        return entries;

    const QByteArray remote = normalizeRemotePath(path);
    SftpHandle dir(m_gate->open([&] {
        return libssh2_sftp_open_ex(m_sftpClient, remote.constData(), unsigned(remote.size()), 0, 0,
                                    LIBSSH2_SFTP_OPENDIR);
    }), HandleCloser{m_gate});
    if (!dir) {
        const unsigned long code = libssh2_sftp_last_error(m_sftpClient);
        qCWarning(sshLog) << "opendir failed, errno=" << code << ", remotePath=" << remote;
        qCWarning(sshLog) << openDirErrorText(code);
        return entries;
    }

    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    // Names longer than the buffer make it grow; no name can be longer than the packet that
    // carries it, so a name still too long for that is a malformed answer.
    constexpr qsizetype kLargestName = 256 * 1024;
    // On BUFFER_TOO_SMALL both buffers double: 512, 1024 and on up to 524288 once the buffer has
    // reached 262144. The next too-small answer then fails the check and is reported as an error.
    QByteArray buffer(512, Qt::Uninitialized);
    QByteArray longEntry(1024, Qt::Uninitialized);
    for (;;) {
        LIBSSH2_SFTP_ATTRIBUTES attrs{};
        const int rc = m_gate->run([&] {
            return libssh2_sftp_readdir_ex(dir.get(), buffer.data(), size_t(buffer.size()), longEntry.data(),
                                           size_t(longEntry.size()), &attrs);
        });
        if (rc == LIBSSH2_ERROR_BUFFER_TOO_SMALL && buffer.size() <= kLargestName) {
            buffer.resize(buffer.size() * 2);
            longEntry.resize(longEntry.size() * 2);
            continue;
        }
        // Any other error ends the listing with the entries gathered so far, and ending stays
        // Failed.
        if (rc < 0) {
            qCWarning(sshLog) << "[SFTP] listing of" << path << "broke off after" << entries.size()
                              << "entries, error" << rc;
            return entries;
        }
        // 0 is the end, unless attributes came with it: then it was an entry with an empty name.
        if (rc == 0 && attrs.flags == 0)
            break;
        // rc is the name's length on the wire; a NUL inside it shows up as a shorter C string.
        const QByteArray raw(buffer.constData(), rc);
        // "." and ".." are left out silently, not reported as skipped.
        if (raw == "." || raw == "..")
            continue;
        if (!isSafeEntryName(raw)) {
            qCWarning(sshLog) << "[SFTP] skipped unsafe entry name" << visibleName(raw) << "in" << path;
            if (skipped)
                skipped->append(visibleName(raw));
            continue;
        }
        // Checked before an entry is added, so at most maxEntries come back. Limit is reported
        // only when one more safe entry exists. A negative maxEntries means no limit.
        if (maxEntries >= 0 && entries.size() >= maxEntries) {
            ending = ListingEnd::Limit;
            return entries;
        }

        RemoteFileInfo info;
        info.name = QString::fromUtf8(raw);
        info.path = prefix + info.name;
        // Fields the server left out keep the defaults: mode 0, size 0, empty time text.
        if (attrs.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS) {
            info.mode = quint32(attrs.permissions);
            info.isDir = LIBSSH2_SFTP_S_ISDIR(attrs.permissions);
            info.isLink = LIBSSH2_SFTP_S_ISLNK(attrs.permissions);
            info.permissions = formatPermissions(long(attrs.permissions));
        }
        if (attrs.flags & LIBSSH2_SFTP_ATTR_SIZE)
            info.size = qint64(attrs.filesize);
        if (attrs.flags & LIBSSH2_SFTP_ATTR_ACMODTIME) {
            info.mtime = formatMTime(long(attrs.mtime));
            info.mtimeSeconds = qint64(attrs.mtime);
            info.atimeSeconds = qint64(attrs.atime);
        }
        // "-rw-r--r--  1 owner group size date name": the names, where the server sends them.
        const QList<QByteArray> fields = QByteArray(longEntry.constData()).simplified().split(' ');
        // The long entry counts only when its first field is a ten-character mode string like
        // "-rw-r--r--"; otherwise the numeric uid and gid are used where given.
        if (fields.size() >= 4 && fields.at(0).size() == 10) {
            info.owner = QString::fromUtf8(fields.at(2));
            info.group = QString::fromUtf8(fields.at(3));
        } else if (attrs.flags & LIBSSH2_SFTP_ATTR_UIDGID) {
            info.owner = QString::number(attrs.uid);
            info.group = QString::number(attrs.gid);
        }
        entries.append(info);
    }
    // A link is shown as what it leads to: a folder opens, a file downloads.
    for (RemoteFileInfo &entry : entries) {
        // A link whose target cannot be stated keeps isDir false, since its own mode is a link and
        // not a folder.
        LIBSSH2_SFTP_ATTRIBUTES target{};
        if (entry.isLink && statRaw(entry.path.toUtf8(), LIBSSH2_SFTP_STAT, target)
            && (target.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)) {
            entry.isDir = LIBSSH2_SFTP_S_ISDIR(target.permissions);
            if (!entry.isDir && (target.flags & LIBSSH2_SFTP_ATTR_SIZE))
                entry.size = qint64(target.filesize);
        }
    }
    ending = ListingEnd::Complete;
    return entries;
}

// Opens the file and makes one read of up to length bytes from offset; out is cut to what the read
// returned, and 0 bytes means the end of the file. This path is used without adding a leading
// slash.
bool SftpClient::downloadChunk(const QString &remotePath, qint64 offset, qint64 length, QByteArray &out)
{
    if (!isValid())
        return false;
    const QByteArray remote = remotePath.toUtf8();
    SftpHandle handle(m_gate->open([&] {
        return libssh2_sftp_open_ex(m_sftpClient, remote.constData(), unsigned(remote.size()), LIBSSH2_FXF_READ, 0,
                                    LIBSSH2_SFTP_OPENFILE);
    }), HandleCloser{m_gate});
    if (!handle)
        return false;
    // A fresh handle already starts at offset 0.
    if (offset > 0)
        libssh2_sftp_seek64(handle.get(), libssh2_uint64_t(offset));
    out.clear();
    out.resize(length);
    const ssize_t rc = m_gate->run([&] { return libssh2_sftp_read(handle.get(), out.data(), size_t(length)); });
    if (rc < 0) {
        out.clear();
        return false;
    }
    out.resize(rc);
    return true;
}

bool SftpClient::mkdir(const QString &path)
{
    if (!isValid())
        return false;
    const QByteArray remote = normalizeRemotePath(path);
    if (m_gate->run([&] { return libssh2_sftp_mkdir_ex(m_sftpClient, remote.constData(), unsigned(remote.size()), 0755); })
        == 0)
        return true;
    // The SFTP status of the failed mkdir, read before any other call on this channel replaces it.
    const unsigned long status = libssh2_sftp_last_error(m_sftpClient);
    // SFTP version 3 servers such as OpenSSH answer an existing folder with a plain failure.
    if (status == LIBSSH2_FX_FILE_ALREADY_EXISTS || (status == LIBSSH2_FX_FAILURE && dirExists(path)))
        return true;
    qCWarning(sshLog) << "[SFTP] mkdir failed:" << path << "err=" << status;
    return false;
}

// Only the permission flag is set, so SETSTAT changes nothing else; the mask keeps the file-type
// bits out.
bool SftpClient::setPermissions(const QString &path, quint32 mode)
{
    if (!isValid())
        return false;
    const QByteArray remote = normalizeRemotePath(path);
    LIBSSH2_SFTP_ATTRIBUTES attrs{};
    attrs.flags = LIBSSH2_SFTP_ATTR_PERMISSIONS;
    attrs.permissions = mode & 07777;
    if (m_gate->run([&] {
            return libssh2_sftp_stat_ex(m_sftpClient, remote.constData(), unsigned(remote.size()), LIBSSH2_SFTP_SETSTAT,
                                        &attrs);
        }) == 0)
        return true;
    qCWarning(sshLog) << "[SFTP] chmod refused:" << path << "err=" << libssh2_sftp_last_error(m_sftpClient);
    return false;
}

// EXCL makes the open fail when the path already exists; the handle closes on return, leaving an
// empty file.
bool SftpClient::createFile(const QString &path)
{
    if (!isValid())
        return false;
    const QByteArray remote = normalizeRemotePath(path);
    SftpHandle handle(m_gate->open([&] {
        return libssh2_sftp_open_ex(m_sftpClient, remote.constData(), unsigned(remote.size()),
                                    LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_EXCL, 0644, LIBSSH2_SFTP_OPENFILE);
    }), HandleCloser{m_gate});
    if (!handle)
        qCWarning(sshLog) << "[SFTP] cannot create" << path << "err=" << libssh2_sftp_last_error(m_sftpClient);
    return bool(handle);
}

bool SftpClient::stat(const QString &path, LIBSSH2_SFTP_ATTRIBUTES &attrs)
{
    return isValid() && statRaw(normalizeRemotePath(path), LIBSSH2_SFTP_STAT, attrs);
}

// type chooses how the server looks the path up (STAT follows links); the path bytes are sent
// exactly as given.
bool SftpClient::statRaw(const QByteArray &remote, int type, LIBSSH2_SFTP_ATTRIBUTES &attrs)
{
    return m_gate->run([&] {
        return libssh2_sftp_stat_ex(m_sftpClient, remote.constData(), unsigned(remote.size()), type, &attrs);
    }) == 0;
}

bool SftpClient::fileExists(const QString &path)
{
    LIBSSH2_SFTP_ATTRIBUTES attrs{};
    return stat(path, attrs);
}

bool SftpClient::dirExists(const QString &path)
{
    LIBSSH2_SFTP_ATTRIBUTES attrs{};
    return stat(path, attrs) && (attrs.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)
        && LIBSSH2_SFTP_S_ISDIR(attrs.permissions);
}

// -1 both for a missing path and for an answer without a size.
qint64 SftpClient::fileSize(const QString &path)
{
    LIBSSH2_SFTP_ATTRIBUTES attrs{};
    if (!stat(path, attrs) || !(attrs.flags & LIBSSH2_SFTP_ATTR_SIZE))
        return -1;
    return qint64(attrs.filesize);
}

// The path is sent without a leading slash added; rc is the length of the resolved path, and 0 or
// an error gives an empty string.
QString SftpClient::realPath(const QString &path)
{
    if (!isValid())
        return {};
    const QByteArray remote = path.toUtf8();
    char buffer[512];
    const int rc = m_gate->run([&] {
        return libssh2_sftp_symlink_ex(m_sftpClient, remote.constData(), unsigned(remote.size()), buffer,
                                       sizeof(buffer), LIBSSH2_SFTP_REALPATH);
    });
    if (rc <= 0)
        return {};
    return QString::fromUtf8(buffer, rc);
}

QString SftpClient::formatPermissions(long mode) const
{
    // The masks are octal 0400 down to 01, and the letters cycle r, w, x: 0644 gives "rw-r--r--".
    // Special and file-type bits are not shown.
    static const long bits[9] = {0x100, 0x80, 0x40, 0x20, 0x10, 0x8, 0x4, 0x2, 0x1};
    static const char letters[3] = {'r', 'w', 'x'};
    QString text;
    text.reserve(9);
    for (int i = 0; i < 9; ++i)
        text += (mode & bits[i]) ? QLatin1Char(letters[i % 3]) : QLatin1Char('-');
    return text;
}

// A missing (zero or negative) time gives empty text; otherwise local time to the minute.
QString SftpClient::formatMTime(long secondsSinceEpoch) const
{
    if (secondsSinceEpoch <= 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
