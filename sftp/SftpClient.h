#pragma once

#include "Libssh2.h"
#include "RemoteFileInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

#include <libssh2_sftp.h>

// Synchronous SFTP operations over one SFTP channel of an authenticated libssh2 session. The
// session stays with its owner (the SshSession that opened it), which frees it after the
// client is gone. Used by one thread at a time; abort(), stopTransfer() and resetStop() may be
// called from elsewhere. Several clients on several threads share a session through a
// SessionGate.
class QFile;
class SessionGate;

class SftpClient
{
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // The only user of a blocking session.
    explicit SftpClient(LIBSSH2_SESSION *session);
    // One of several users of the gate's non-blocking session, each with its own channel.
    explicit SftpClient(SessionGate *gate);
    ~SftpClient();

    SftpClient(const SftpClient &) = delete;
    SftpClient &operator=(const SftpClient &) = delete;

    bool isValid() const;
    // Makes the running transfer stop after its current block and refuses every later one.
    void abort();
    bool isAborted() const;
    // Any thread: stops the running transfer only; the next one starts after resetStop().
    void stopTransfer();
    void resetStop();

    QByteArray normalizeRemotePath(const QString &path) const;

    // How a listing ended: all of it read, cut off at the caller's limit, or broken off (the
    // folder could not be opened or read, or an entry was malformed).
    enum class ListingEnd { Complete, Limit, Failed };

    // Entries whose names could escape a local folder are left out; their names, with control
    // characters made visible, are added to skipped. With maxEntries >= 0 reading stops before
    // entry maxEntries + 1; end says whether the listing is whole.
    QList<RemoteFileInfo> listDir(const QString &path, QStringList *skipped = nullptr, ListingEnd *end = nullptr,
                                  qsizetype maxEntries = -1);
    // Writes to a hidden temporary name beside the target and renames it over the target when
    // complete; on failure the target is as before and the temporary file is gone. Only where
    // the folder takes no new file is an existing target written in place.
    bool uploadFile(const QString &localPath, const QString &remotePath, Progress progress);
    bool downloadFile(const QString &remotePath, const QString &localPath, Progress progress);
    bool downloadChunk(const QString &remotePath, qint64 offset, qint64 length, QByteArray &out);
    bool mkdir(const QString &path);
    // Sets the permission bits (the lower twelve of mode); false when the server refuses.
    bool setPermissions(const QString &path, quint32 mode);
    // Creates an empty file where nothing is yet; false otherwise.
    bool createFile(const QString &path);
    bool fileExists(const QString &path);
    bool dirExists(const QString &path);
    qint64 fileSize(const QString &path);
    // The server's absolute form of path, empty when it cannot tell.
    QString realPath(const QString &path);

    QString formatPermissions(long mode) const;
    QString formatMTime(long secondsSinceEpoch) const;

    // Whether a name from a listing is a plain single path component.
    static bool isSafeEntryName(const QByteArray &rawName);
    // The name with control characters written as \xNN, for logs and the status line.
    static QString visibleName(const QByteArray &rawName);

private:
    bool stat(const QString &path, LIBSSH2_SFTP_ATTRIBUTES &attrs);
    bool statRaw(const QByteArray &remote, int type, LIBSSH2_SFTP_ATTRIBUTES &attrs);
    bool writeRemote(QFile &local, const QByteArray &remote, unsigned long flags, long mode, const Progress &progress,
                     bool &opened);
    bool replaceRemote(const QByteArray &temp, const QByteArray &target, bool targetExists);
    // A hidden name beside path for a file that stands in for it for a while.
    static QByteArray siblingName(const QByteArray &path, const char *suffix);
    bool stopRequested() const;

    LIBSSH2_SESSION *m_sftpSession = nullptr;
    std::unique_ptr<SessionGate> m_ownGate;
    SessionGate *m_gate = nullptr;
    LIBSSH2_SFTP *m_sftpClient = nullptr;
    std::atomic_bool m_abort{false};
    std::atomic_bool m_stopTransfer{false};
};
