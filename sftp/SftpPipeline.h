#pragma once

#include "Libssh2.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>

#include <functional>

class SessionGate;

// SFTP (version 3) spoken directly over a channel of its own on a gate's session, so that the
// requests of many files are in flight at once: libssh2's own SFTP calls wait for each answer
// before they send the next. Requests are queued with a callback for their answer; pump()
// moves bytes both ways and runs the callbacks, which may queue further requests. One thread
// at a time.
class SftpPipeline
{
public:
    enum Status : quint32 { Ok = 0, Eof = 1, NoSuchFile = 2, PermissionDenied = 3, Failure = 4 };
    enum OpenFlag : quint32 { Read = 0x1, Write = 0x2, Create = 0x8, Truncate = 0x10, Exclusive = 0x20 };

    struct Attributes
    {
        enum Flag : quint32 { Size = 0x1, Owner = 0x2, Permissions = 0x4, Times = 0x8 };
        quint32 flags = 0;
        quint64 size = 0;
        quint32 uid = 0;
        quint32 gid = 0;
        quint32 permissions = 0;
        quint32 atime = 0;
        quint32 mtime = 0;
        bool isRegular() const { return (flags & Permissions) && (permissions & 0170000) == 0100000; }
        bool isDir() const { return (flags & Permissions) && (permissions & 0170000) == 0040000; }
    };

    // An answer: a status, or the handle, data or attributes asked for (status Ok). Requests
    // still waiting when the channel fails are answered with status Failure and lost set.
    struct Reply
    {
        quint32 status = Failure;
        QByteArray handle;
        QByteArray data;
        Attributes attrs;
        // A listing's names, with their attributes.
        QList<QPair<QByteArray, Attributes>> names;
        bool lost = false;
        bool ok() const { return status == Ok; }
    };
    using Callback = std::function<void(const Reply &)>;

    explicit SftpPipeline(SessionGate *gate);
    ~SftpPipeline();

    SftpPipeline(const SftpPipeline &) = delete;
    SftpPipeline &operator=(const SftpPipeline &) = delete;

    // The channel is open, the server answered the version and nothing has failed since.
    bool isValid() const { return m_channel && m_ready && !m_failed; }

    void open(const QByteArray &path, quint32 flags, quint32 mode, Callback done);
    void close(const QByteArray &handle, Callback done = {});
    void read(const QByteArray &handle, quint64 offset, quint32 length, Callback done);
    void write(const QByteArray &handle, quint64 offset, const char *data, qsizetype size, Callback done);
    // follow: stat the target of a symbolic link instead of the link.
    void stat(const QByteArray &path, bool follow, Callback done);
    void fstat(const QByteArray &handle, Callback done);
    void remove(const QByteArray &path, Callback done = {});
    // A folder that exists answers with a failure (SFTP version 3 has no better word for it).
    void mkdir(const QByteArray &path, quint32 mode, Callback done);
    void opendir(const QByteArray &path, Callback done);
    // The next names of an open folder; status Eof after the last.
    void readdir(const QByteArray &handle, Callback done);
    // Replaces an existing target in one step where the server offers that (OpenSSH's
    // posix-rename); otherwise a plain SFTP rename, which refuses an existing target.
    void rename(const QByteArray &from, const QByteArray &to, Callback done);
    bool replacesOnRename() const { return m_posixRename; }

    // Sends and receives what the channel takes, runs the answers' callbacks and, when nothing
    // moved, waits a moment for the socket. False once the channel has failed.
    bool pump();
    // Pumps until done() holds; false when the channel failed first.
    bool pumpUntil(const std::function<bool()> &done);
    // Bytes of read and write requests sent or queued and not answered yet.
    qint64 dataInFlight() const { return m_dataInFlight; }
    int waiting() const { return int(m_waiting.size()); }
    // Nothing left to send and no answer awaited, or nothing more can be.
    bool idle() const { return !isValid() || (m_waiting.isEmpty() && m_outHead >= m_out.size()); }

private:
    struct Pending
    {
        Callback done;
        qint64 dataBytes = 0;
    };
    QByteArray &begin(quint8 type, quint32 &id);
    void send(qsizetype start, quint32 id, Callback done, qint64 dataBytes = 0);
    // Requests whose only field is a path or a handle.
    void sendWithString(quint8 type, const QByteArray &string, Callback done);
    bool dispatch(const QByteArray &packet);
    void fail();

    SessionGate *m_gate;
    LIBSSH2_CHANNEL *m_channel = nullptr;
    bool m_ready = false;
    bool m_failed = false;
    // The connection itself failed: nothing more can be said on it.
    bool m_broken = false;
    bool m_posixRename = false;
    quint32 m_nextId = 1;
    QByteArray m_out;
    qsizetype m_outHead = 0;
    QByteArray m_in;
    QHash<quint32, Pending> m_waiting;
    qint64 m_dataInFlight = 0;
};
