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
// client is gone. Used by one thread at a time. Several clients on several threads share a
// session through a SessionGate. Files are moved by the worker's lanes (SftpFileMover), not here.
class SessionGate;

class SftpClient
{
public:
    // The only user of a blocking session.
    explicit SftpClient(LIBSSH2_SESSION *session);
    // One of several users of the gate's non-blocking session, each with its own channel.
    explicit SftpClient(SessionGate *gate);
    ~SftpClient();

    SftpClient(const SftpClient &) = delete;
    SftpClient &operator=(const SftpClient &) = delete;

    bool isValid() const;

    QByteArray normalizeRemotePath(const QString &path) const;

    // How a listing ended: all of it read, cut off at the caller's limit, or broken off (the
    // folder could not be opened or read, or an entry was malformed).
    enum class ListingEnd { Complete, Limit, Failed };

    // Entries whose names could escape a local folder are left out; their names, with control
    // characters made visible, are added to skipped. With maxEntries >= 0 reading stops before
    // entry maxEntries + 1; end says whether the listing is whole.
    QList<RemoteFileInfo> listDir(const QString &path, QStringList *skipped = nullptr, ListingEnd *end = nullptr,
                                  qsizetype maxEntries = -1);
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
    // The attributes of what path leads to (links followed); false when there is nothing.
    bool stat(const QString &path, LIBSSH2_SFTP_ATTRIBUTES &attrs);

    QString formatPermissions(long mode) const;
    QString formatMTime(long secondsSinceEpoch) const;

    // Whether a name from a listing is a plain single path component.
    static bool isSafeEntryName(const QByteArray &rawName);
    // The name with control characters written as \xNN, for logs and the status line.
    static QString visibleName(const QByteArray &rawName);

private:
    bool statRaw(const QByteArray &remote, int type, LIBSSH2_SFTP_ATTRIBUTES &attrs);

    LIBSSH2_SESSION *m_sftpSession = nullptr;
    std::unique_ptr<SessionGate> m_ownGate;
    SessionGate *m_gate = nullptr;
    LIBSSH2_SFTP *m_sftpClient = nullptr;
};
