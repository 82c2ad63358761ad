/*
 * Speaks SFTP version 3 over a libssh2 channel of its own on the gate's session. A request method
 * encodes a packet into m_out through begin(), and send() patches in its length and files the
 * callback under the request id in m_waiting. pump() writes m_out, reads into m_in, cuts m_in into
 * length-prefixed packets, and dispatch() hands each answer to the callback waiting on its id.
 * fail() answers every waiting request as lost, and from then on send() answers new requests the
 * same way at once. The constructor queues the init packet and pumps until the version answer; the
 * destructor fails what is waiting, then closes and frees the channel within a time bound, calling
 * libssh2 only under the gate's mutex.
 */
#include "SftpPipeline.h"

#include "Logging.h"
#include "SessionGate.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>
#include <QtEndian>

namespace {

// Packet type numbers of SFTP version 3: requests first, then, from StatusReply on, the server's
// answers.
enum Type : quint8 {
    Init = 1, Version = 2, Open = 3, Close = 4, ReadRequest = 5, WriteRequest = 6, Lstat = 7, Fstat = 8,
    Opendir = 11, Readdir = 12, Remove = 13, Mkdir = 14, Stat = 17, Rename = 18, Extended = 200,
    StatusReply = 101, HandleReply = 102, DataReply = 103, NameReply = 104, AttrsReply = 105
};

// The receive window of the channel: room for the read requests of every file in flight.
constexpr quint32 kWindow = 16 * 1024 * 1024;
// OpenSSH's server takes packets of up to 256 KiB; anything far beyond is a broken stream.
constexpr quint32 kLargestPacket = 1024 * 1024;
// How long the destructor keeps retrying close and free while libssh2 answers EAGAIN.
constexpr qint64 kShutdownLimitMs = 1000;

void putU32(QByteArray &out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 4);
}

void putU64(QByteArray &out, quint64 value)
{
    const quint64 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 8);
}

// An SFTP string is a 32-bit big-endian length followed by the raw bytes, with no terminator.
void putString(QByteArray &out, const char *data, qsizetype size)
{
    putU32(out, quint32(size));
    out.append(data, size);
}

void putString(QByteArray &out, const QByteArray &value)
{
    putString(out, value.constData(), value.size());
}

// Reads the fields of one packet; any read past its end marks it broken.
class Reader
{
public:
    explicit Reader(const QByteArray &packet) : m_data(packet) {}
    bool broken() const { return m_broken; }
    quint8 u8()
    {
        if (!need(1))
            return 0;
        return quint8(m_data.at(m_at++));
    }
    quint32 u32()
    {
        if (!need(4))
            return 0;
        const quint32 value = qFromBigEndian<quint32>(m_data.constData() + m_at);
        m_at += 4;
        return value;
    }
    quint64 u64()
    {
        if (!need(8))
            return 0;
        const quint64 value = qFromBigEndian<quint64>(m_data.constData() + m_at);
        m_at += 8;
        return value;
    }
    // A length beyond the bytes left breaks the reader: 10 announced with 6 left returns an empty
    // array and marks it broken.
    QByteArray string()
    {
        const quint32 size = u32();
        if (!need(size))
            return {};
        const QByteArray value = m_data.mid(m_at, size);
        m_at += size;
        return value;
    }
    bool atEnd() const { return m_at >= m_data.size(); }
    // Fields follow the bits of flags in protocol order (size, uid and gid, permissions, times);
    // those not flagged stay zero.
    SftpPipeline::Attributes attributes()
    {
        using A = SftpPipeline::Attributes;
        A attrs;
        attrs.flags = u32();
        if (attrs.flags & A::Size)
            attrs.size = u64();
        if (attrs.flags & A::Owner) {
            attrs.uid = u32();
            attrs.gid = u32();
        }
        if (attrs.flags & A::Permissions)
            attrs.permissions = u32();
        if (attrs.flags & A::Times) {
            attrs.atime = u32();
            attrs.mtime = u32();
        }
        // Extended attributes: name and data pairs, read and dropped; the loop stops once broken,
        // so a huge count cannot spin on an empty packet.
        if (attrs.flags & 0x80000000u) {
            for (quint32 count = u32(); count > 0 && !m_broken; --count) {
                string();
                string();
            }
        }
        return attrs;
    }

private:
    // Once broken it stays broken, so every later read returns zero or empty; callers check
    // broken() afterwards rather than after each field.
    bool need(qint64 size)
    {
        if (m_broken || size > m_data.size() - m_at) {
            m_broken = true;
            return false;
        }
        return true;
    }
    const QByteArray &m_data;
    qsizetype m_at = 0;
    bool m_broken = false;
};

} // namespace

SftpPipeline::SftpPipeline(SessionGate *gate)
    : m_gate(gate)
{
    LIBSSH2_SESSION *session = gate->session();
    {
        // Opening a channel keeps its progress in the session: one at a time.
        QMutexLocker setup(&gate->setupMutex());
        m_channel = gate->open([session] {
            return libssh2_channel_open_ex(session, "session", 7, kWindow, LIBSSH2_CHANNEL_PACKET_DEFAULT, nullptr, 0);
        });
        // With no channel, isValid() stays false and pump() returns false at once.
        if (!m_channel)
            return;
        // A failed startup leaves the channel for the destructor to close.
        if (gate->run([this] { return libssh2_channel_process_startup(m_channel, "subsystem", 9, "sftp", 4); }) != 0) {
            m_failed = true;
            return;
        }
    }
    // The version exchange: the only packet without a request id.
    m_out.reserve(64);
    // Length 5 covers the type byte and the 32-bit version, 3.
    putU32(m_out, 5);
    m_out.append(char(Init));
    putU32(m_out, 3);
    // Should the channel fail first, m_ready stays false and so does isValid().
    if (!pumpUntil([this] { return m_ready; }))
        qCWarning(sshLog) << "[SFTP] no SFTP version answer on a transfer channel";
}

SftpPipeline::~SftpPipeline()
{
    if (!m_channel)
        return;
    // Waiting callbacks run here, while the objects of the owner they refer to still exist.
    fail();
    // The session frees the channel with itself.
    if (m_broken)
        return;
    QElapsedTimer clock;
    clock.start();
    // Retries call while it answers EAGAIN, waiting for the socket in the directions the session
    // blocks on, until kShutdownLimitMs has passed or the wait fails; returns the last result.
    const auto untilDone = [this, &clock](const std::function<int()> &call) {
        for (;;) {
            int rc = 0;
            int directions = 0;
            {
                QMutexLocker lock(&m_gate->mutex());
                rc = call();
                directions = libssh2_session_block_directions(m_gate->session());
            }
            if (rc != LIBSSH2_ERROR_EAGAIN || clock.elapsed() >= kShutdownLimitMs || !m_gate->wait(directions))
                return rc;
        }
    };
    // A packet of this channel's half sent holds back every other send on the session, the
    // close included, until this channel finishes it; the rest of the queue may go unsent.
    untilDone([this] {
        const int rc = libssh2_channel_close(m_channel);
        // While the close is held back, queued bytes keep going out so that a half-sent packet can
        // finish.
        if (rc == LIBSSH2_ERROR_EAGAIN && m_outHead < m_out.size()) {
            const ssize_t n = libssh2_channel_write(m_channel, m_out.constData() + m_outHead,
                                                    size_t(m_out.size() - m_outHead));
            if (n > 0)
                m_outHead += n;
        }
        return rc;
    });
    // No warning when the thread is being interrupted.
    if (untilDone([this] { return libssh2_channel_free(m_channel); }) == LIBSSH2_ERROR_EAGAIN
        && !QThread::currentThread()->isInterruptionRequested())
        qCWarning(sshLog) << "[SFTP] a transfer channel did not close in time; the session frees it";
}

QByteArray &SftpPipeline::begin(quint8 type, quint32 &id)
{
    id = m_nextId++;
    // begin() returns m_out itself, so callers append the request's fields straight after the id.
    putU32(m_out, 0); // the length, filled in by send()
    m_out.append(char(type));
    putU32(m_out, id);
    return m_out;
}

void SftpPipeline::send(qsizetype start, quint32 id, Callback done, qint64 dataBytes)
{
    // After a failure the half-built packet is cut away and the callback runs right here, before
    // the request method returns.
    if (m_failed) {
        m_out.truncate(start);
        Reply lost;
        lost.lost = true;
        if (done)
            done(lost);
        return;
    }
    // The length counts everything after the length field: a close with a 6-byte handle gives 1 +
    // 4 + 4 + 6 = 15.
    qToBigEndian<quint32>(quint32(m_out.size() - start - 4), m_out.data() + start);
    m_waiting.insert(id, {std::move(done), dataBytes});
    // Only read and write pass dataBytes, so dataInFlight() counts payload bytes alone.
    m_dataInFlight += dataBytes;
}

void SftpPipeline::open(const QByteArray &path, quint32 flags, quint32 mode, Callback done)
{
    const qsizetype start = m_out.size();
    quint32 id = 0;
    QByteArray &out = begin(Open, id);
    putString(out, path);
    putU32(out, flags);
    // Without Create the attributes are empty (flags 0) and mode goes unsent.
    if (flags & Create) {
        putU32(out, Attributes::Permissions);
        putU32(out, mode);
    } else {
        putU32(out, 0);
    }
    send(start, id, std::move(done));
}

void SftpPipeline::sendWithString(quint8 type, const QByteArray &string, Callback done)
{
    const qsizetype start = m_out.size();
    quint32 id = 0;
    putString(begin(type, id), string);
    send(start, id, std::move(done));
}

void SftpPipeline::close(const QByteArray &handle, Callback done)
{
    sendWithString(Close, handle, std::move(done));
}

void SftpPipeline::read(const QByteArray &handle, quint64 offset, quint32 length, Callback done)
{
    const qsizetype start = m_out.size();
    quint32 id = 0;
    QByteArray &out = begin(ReadRequest, id);
    putString(out, handle);
    putU64(out, offset);
    putU32(out, length);
    send(start, id, std::move(done), length);
}

void SftpPipeline::write(const QByteArray &handle, quint64 offset, const char *data, qsizetype size, Callback done)
{
    const qsizetype start = m_out.size();
    quint32 id = 0;
    QByteArray &out = begin(WriteRequest, id);
    putString(out, handle);
    putU64(out, offset);
    putString(out, data, size);
    send(start, id, std::move(done), size);
}

void SftpPipeline::stat(const QByteArray &path, bool follow, Callback done)
{
    sendWithString(follow ? Stat : Lstat, path, std::move(done));
}

void SftpPipeline::fstat(const QByteArray &handle, Callback done)
{
    sendWithString(Fstat, handle, std::move(done));
}

void SftpPipeline::remove(const QByteArray &path, Callback done)
{
    sendWithString(Remove, path, std::move(done));
}

void SftpPipeline::mkdir(const QByteArray &path, quint32 mode, Callback done)
{
    const qsizetype start = m_out.size();
    quint32 id = 0;
    QByteArray &out = begin(Mkdir, id);
    putString(out, path);
    putU32(out, Attributes::Permissions);
    putU32(out, mode);
    send(start, id, std::move(done));
}

void SftpPipeline::opendir(const QByteArray &path, Callback done)
{
    sendWithString(Opendir, path, std::move(done));
}

void SftpPipeline::readdir(const QByteArray &handle, Callback done)
{
    sendWithString(Readdir, handle, std::move(done));
}

void SftpPipeline::rename(const QByteArray &from, const QByteArray &to, Callback done)
{
    const qsizetype start = m_out.size();
    quint32 id = 0;
    // With the extension, an extended request carries the extension name ahead of the two paths.
    QByteArray &out = begin(m_posixRename ? Extended : Rename, id);
    if (m_posixRename)
        putString(out, QByteArrayLiteral("posix-rename@openssh.com"));
    putString(out, from);
    putString(out, to);
    send(start, id, std::move(done));
}

bool SftpPipeline::pump()
{
    if (!m_channel || m_failed)
        return false;
    bool moved = false;
    int directions = 0;
    {
        QMutexLocker lock(&m_gate->mutex());
        // Writes as much as the channel takes; 0 or EAGAIN means it takes no more for now.
        while (m_outHead < m_out.size()) {
            const ssize_t n = libssh2_channel_write(m_channel, m_out.constData() + m_outHead,
                                                    size_t(m_out.size() - m_outHead));
            if (n == LIBSSH2_ERROR_EAGAIN || n == 0)
                break;
            // A failed write marks the connection broken, so the destructor skips the close.
            if (n < 0) {
                lock.unlock();
                m_broken = true;
                qCWarning(sshLog) << "[SFTP] transfer channel write failed:" << n;
                fail();
                return false;
            }
            m_outHead += n;
            moved = true;
        }
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = libssh2_channel_read(m_channel, buffer, sizeof(buffer));
            if (n == LIBSSH2_ERROR_EAGAIN)
                break;
            if (n <= 0) {
                lock.unlock();
                // A read of 0 is the channel's end, not a connection error: m_broken stays false
                // and the destructor still closes it.
                m_broken = n < 0;
                qCWarning(sshLog) << "[SFTP] transfer channel ended:" << n;
                fail();
                return false;
            }
            m_in.append(buffer, n);
            moved = true;
        }
        directions = libssh2_session_block_directions(m_gate->session());
    }
    // Sent bytes are dropped once all are sent, or past 1 MiB, rather than shifting the buffer on
    // every pump.
    if (m_outHead == m_out.size() || m_outHead > 1024 * 1024) {
        m_out.remove(0, m_outHead);
        m_outHead = 0;
    }
    qsizetype at = 0;
    while (m_in.size() - at >= 4 && !m_failed) {
        const quint32 length = qFromBigEndian<quint32>(m_in.constData() + at);
        // A zero length could not even hold the type byte.
        if (length == 0 || length > kLargestPacket) {
            qCWarning(sshLog) << "[SFTP] transfer channel sent a packet of" << length << "bytes";
            fail();
            return false;
        }
        // An incomplete packet stays in m_in for the next pump.
        if (m_in.size() - at - 4 < qsizetype(length))
            break;
        const QByteArray packet = m_in.mid(at + 4, length);
        at += 4 + length;
        // Callbacks run inside dispatch and may queue requests; these only append to m_out, which
        // this loop does not touch.
        if (!dispatch(packet)) {
            qCWarning(sshLog) << "[SFTP] transfer channel sent a malformed answer";
            fail();
            return false;
        }
    }
    // Consumed packets leave m_in in one step, not one by one.
    m_in.remove(0, at);
    // It waits only when nothing moved, so a busy channel is pumped without pause; a failed wait
    // fails the channel.
    if (!moved && !m_gate->wait(directions))
        fail();
    return !m_failed;
}

bool SftpPipeline::pumpUntil(const std::function<bool()> &done)
{
    while (!done()) {
        // A failing pump may still have run the callbacks that satisfy done(), so it is asked once
        // more.
        if (!pump())
            return done();
    }
    return true;
}

bool SftpPipeline::dispatch(const QByteArray &packet)
{
    Reader in(packet);
    const quint8 type = in.u8();
    // The version answer has no id; what follows the version is pairs of extension name and data.
    if (type == Version) {
        in.u32();
        while (!in.atEnd() && !in.broken()) {
            const QByteArray name = in.string();
            in.string();
            m_posixRename = m_posixRename || name == "posix-rename@openssh.com";
        }
        m_ready = true;
        return !in.broken();
    }
    const quint32 id = in.u32();
    const auto it = m_waiting.find(id);
    // An answer to an id nobody waits for counts as malformed, and pump() fails the channel.
    if (in.broken() || it == m_waiting.end())
        return false;
    // The pending entry leaves the table before its callback runs, so requests that callback
    // queues cannot disturb it.
    Pending pending = std::move(it.value());
    m_waiting.erase(it);
    m_dataInFlight -= pending.dataBytes;
    Reply reply;
    switch (type) {
    // A status answer leaves handle, data and attributes empty; its message text is not read.
    case StatusReply: reply.status = in.u32(); break;
    case HandleReply: reply.status = Ok; reply.handle = in.string(); break;
    case DataReply: reply.status = Ok; reply.data = in.string(); break;
    case AttrsReply: reply.status = Ok; reply.attrs = in.attributes(); break;
    case NameReply:
        reply.status = Ok;
        // Each name carries its long form and attributes; the loop stops as soon as the reader
        // breaks.
        for (quint32 count = in.u32(); count > 0 && !in.broken(); --count) {
            const QByteArray name = in.string();
            in.string(); // the long form, as ls shows it
            reply.names.append({name, in.attributes()});
        }
        break;
    default: return false;
    }
    if (in.broken())
        return false;
    if (pending.done)
        pending.done(reply);
    return true;
}

void SftpPipeline::fail()
{
    m_failed = true;
    // Every request still waiting hears that its answer will not come.
    while (!m_waiting.isEmpty()) {
        auto it = m_waiting.begin();
        Pending pending = std::move(it.value());
        m_waiting.erase(it);
        m_dataInFlight -= pending.dataBytes;
        Reply lost;
        lost.lost = true;
        if (pending.done)
            pending.done(lost);
    }
}
