#include "SftpFileMover.h"

#include "Logging.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Bytes per read or write request; OpenSSH's server takes up to 256 KiB per packet.
constexpr qint64 kChunk = 64 * 1024;
// The end of a part compared with the source before the part is continued.
constexpr qint64 kCheckBlock = 64 * 1024;
// Progress is reported after this many bytes (and at the end), not after every request.
constexpr qint64 kReportStep = 256 * 1024;

QByteArray sibling(const QByteArray &path, const QByteArray &suffix)
{
    const int slash = path.lastIndexOf('/');
    // Room for the dot and the suffix within the usual 255-byte name limit.
    return path.left(slash + 1) + '.' + path.mid(slash + 1).left(200) + suffix;
}

} // namespace

// What the lanes moving one split file share, under its mutex.
struct SftpFileMover::Share
{
    QMutex mutex;
    bool upload = false;
    // The remote file every lane opens: an upload's part (or target, written in place), a
    // download's source.
    QByteArray remote;
    qint64 end = 0;
    qint64 next = 0;
    // Blocks handed out and not confirmed yet: offset -> length.
    QMap<qint64, qint64> out;
    // Bytes confirmed since sharing began.
    qint64 confirmed = 0;
    // Helpers that joined and have not left yet.
    int helpers = 0;
    // Every block is confirmed and the leader finishes alone: no helper joins any more.
    bool sealed = false;
    // The move ended early (stopped or failed): the helpers leave.
    bool stopped = false;
    bool failed = false;
    bool lost = false;
    QString error;
    // Downloads: the local part, written in order up to written; pieces that came early.
    QFile part;
    qint64 written = 0;
    QMap<qint64, QByteArray> ahead;

    bool take(qint64 &offset, qint64 &length)
    {
        if (stopped || failed || next >= end)
            return false;
        const qint64 lowest = out.isEmpty() ? next : out.firstKey();
        length = qMin(kChunk, end - next);
        if (next + length > lowest + kSplitReach)
            return false;
        offset = next;
        next += length;
        out.insert(offset, length);
        return true;
    }
    // The first n bytes of the block at offset came through; the rest stays handed out.
    void confirm(qint64 offset, qint64 n)
    {
        const qint64 length = out.take(offset);
        confirmed += n;
        if (n < length)
            out.insert(offset + n, length - n);
    }
    void failWith(const QString &why, bool connectionLost)
    {
        if (failed)
            return;
        failed = true;
        lost = connectionLost;
        error = why;
    }
    bool drained() const { return next >= end && out.isEmpty(); }
    // Downloads: keeps the piece and writes whatever now continues the part.
    bool store(qint64 offset, const QByteArray &data)
    {
        ahead.insert(offset, data);
        while (!ahead.isEmpty() && ahead.firstKey() <= written) {
            const qint64 at = ahead.firstKey();
            const QByteArray piece = ahead.take(at);
            const qint64 skip = written - at;
            if (skip >= piece.size())
                continue;
            if (part.write(piece.constData() + skip, piece.size() - skip) != piece.size() - skip)
                return false;
            written += piece.size() - skip;
        }
        return true;
    }
};

SftpFileMover::SftpFileMover(SftpPipeline &pipe, Request request, Progress progress)
    : m_pipe(pipe)
    , m_request(std::move(request))
    , m_progress(std::move(progress))
{
}

QString SftpFileMover::partPath(const QString &target)
{
    return QString::fromUtf8(sibling(target.toUtf8(), ".velmo-part"));
}

QByteArray SftpFileMover::remotePath(const QString &path)
{
    QByteArray bytes = path.toUtf8();
    if (!bytes.startsWith('/'))
        bytes.prepend('/');
    return bytes;
}

qint64 SftpFileMover::resumePoint(qint64 partSize, qint64 total)
{
    if (total < kSplitFrom)
        return partSize;
    return qMax<qint64>(0, partSize - kSplitReach) / kChunk * kChunk;
}

void SftpFileMover::start()
{
    if (m_request.share)
        startHelper();
    else if (m_request.upload)
        startUpload();
    else
        startDownload();
}

void SftpFileMover::fill(qint64 budget)
{
    if (m_state != Moving)
        return;
    if (m_share)
        moveSharedBlocks(budget);
    else if (m_request.upload)
        writeMore(budget);
    else
        readMore(budget);
}

bool SftpFileMover::ended(const SftpPipeline::Reply &reply)
{
    if (m_state != Done)
        return false;
    // A part it created is removed by the request the stop queued after this open.
    if (!reply.handle.isEmpty())
        m_pipe.close(reply.handle);
    return true;
}

void SftpFileMover::report()
{
    if (!m_progress || m_done == m_reported)
        return;
    // A continued part shows its length at once; the rest in steps.
    if (m_done != m_resumed && m_done - m_reported < kReportStep && m_done != m_total)
        return;
    m_reported = m_done;
    m_progress(m_done, m_total);
}

void SftpFileMover::stop(bool discard)
{
    // The complete part is on its way into place: the rename's answer ends the move, as it
    // would have; removing the part now would leave the file in place and call it cancelled.
    if (discard && m_state == Renaming)
        return;
    end(discard);
}

void SftpFileMover::end(bool discard)
{
    if (m_state == Done)
        return;
    const bool hadHandle = !m_handle.isEmpty();
    if (hadHandle)
        m_pipe.close(m_handle);
    if (m_share) {
        QMutexLocker lock(&m_share->mutex);
        if (m_helper)
            --m_share->helpers;
        else
            m_share->stopped = true;
    }
    if (m_helper) {
        // The leader keeps or removes the part.
    } else if (m_request.upload) {
        // Also while an open of the part is on its way: the server creates it first. The move
        // is over once the part is gone, so that no listing shows it after the end.
        if (discard && !m_inPlace
            && (hadHandle || m_state == Opening || m_state == Checking || m_state == Closing || m_state == Renaming)) {
            m_removing = true;
            const Self self = shared_from_this();
            m_pipe.remove(m_remotePart, [self](const SftpPipeline::Reply &) { self->m_removing = false; });
        }
    } else {
        m_file.close();
        if (discard)
            QFile::remove(m_part);
    }
    m_handle.clear();
    m_error = QStringLiteral("stopped");
    m_state = Done;
}

void SftpFileMover::fail(const QString &why, bool lost)
{
    if (m_state == Done)
        return;
    qCWarning(sshLog).noquote() << "[SFTP]" << (m_request.upload ? "upload" : "download") << m_request.source << "->"
                                << m_request.target << "failed:" << why;
    // A server's refusal leaves nothing worth continuing; a lost connection keeps the part.
    end(!lost);
    m_error = why;
}

void SftpFileMover::finish(bool ok)
{
    if (m_helper && m_share) {
        QMutexLocker lock(&m_share->mutex);
        --m_share->helpers;
    }
    m_share.reset();
    m_succeeded = ok;
    m_handle.clear();
    m_state = Done;
}

// --- Uploads ---

void SftpFileMover::startUpload()
{
    m_file.setFileName(m_request.source);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_state = Done;
        m_error = QStringLiteral("cannot read the local file");
        return;
    }
    m_total = m_file.size();
    m_remoteTarget = remotePath(m_request.target);
    m_remotePart = remotePath(partPath(m_request.target));
    m_state = Looking;
    const Self self = shared_from_this();
    if (m_request.targetMayExist) {
        ++m_lookups;
        m_pipe.stat(m_remoteTarget, true, [self](const SftpPipeline::Reply &reply) {
            self->m_targetExists = reply.ok();
            self->m_targetAttrs = reply.attrs;
            if (reply.lost)
                self->fail(QStringLiteral("connection lost"), true);
            self->afterLookup();
        });
    }
    if (m_request.partMayExist) {
        ++m_lookups;
        m_pipe.stat(m_remotePart, false, [self](const SftpPipeline::Reply &reply) {
            self->m_partExists = reply.ok();
            self->m_partAttrs = reply.attrs;
            if (reply.lost)
                self->fail(QStringLiteral("connection lost"), true);
            self->afterLookup();
        });
    }
    if (m_lookups == 0)
        openFresh();
}

void SftpFileMover::afterLookup()
{
    if (--m_lookups > 0 || m_state == Done)
        return;
    if (m_targetExists && m_targetAttrs.isDir()) {
        fail(QStringLiteral("the target is a folder"), false);
        return;
    }
    const qint64 partSize = qint64(m_partAttrs.size);
    if (!m_partExists || !m_partAttrs.isRegular() || partSize <= 0 || partSize > m_total) {
        // Whatever stands at the part's name goes; the new part is created, never followed.
        if (m_partExists)
            m_pipe.remove(m_remotePart);
        openFresh();
        return;
    }
    checkUploadPart(partSize);
}

void SftpFileMover::checkUploadPart(qint64 partSize)
{
    const qint64 resumeAt = resumePoint(partSize, m_total);
    if (resumeAt <= 0) {
        m_pipe.remove(m_remotePart);
        openFresh();
        return;
    }
    // Compare the part's bytes before the point it continues from with the source's.
    m_state = Checking;
    const Self self = shared_from_this();
    m_pipe.open(m_remotePart, SftpPipeline::Read | SftpPipeline::Write, 0, [self, resumeAt](const SftpPipeline::Reply &reply) {
        if (self->ended(reply))
            return;
        if (!reply.ok()) {
            self->m_pipe.remove(self->m_remotePart);
            self->openFresh();
            return;
        }
        self->m_handle = reply.handle;
        const qint64 from = resumeAt - qMin(resumeAt, kCheckBlock);
        self->m_pipe.read(reply.handle, quint64(from), quint32(resumeAt - from), [self, from, resumeAt](const SftpPipeline::Reply &data) {
            if (self->m_state == Done)
                return;
            QByteArray local;
            if (self->m_file.seek(from))
                local = self->m_file.read(resumeAt - from);
            if (data.ok() && data.data == local && self->m_file.seek(resumeAt)) {
                self->m_resumed = self->m_sent = self->m_done = resumeAt;
                self->m_state = Moving;
                self->report();
                self->startSharing();
                return;
            }
            if (data.lost) {
                self->fail(QStringLiteral("connection lost"), true);
                return;
            }
            // The source or the part changed since: start afresh.
            self->m_pipe.close(std::exchange(self->m_handle, {}));
            self->m_pipe.remove(self->m_remotePart);
            self->m_file.seek(0);
            self->openFresh();
        });
    });
}

void SftpFileMover::openFresh()
{
    m_state = Opening;
    const long mode = m_targetExists && (m_targetAttrs.flags & SftpPipeline::Attributes::Permissions)
        ? long(m_targetAttrs.permissions & 07777) : 0644;
    const Self self = shared_from_this();
    m_pipe.open(m_remotePart, SftpPipeline::Write | SftpPipeline::Create | SftpPipeline::Exclusive, quint32(mode),
                [self](const SftpPipeline::Reply &reply) {
        if (self->ended(reply))
            return;
        if (reply.ok()) {
            self->m_handle = reply.handle;
            self->m_state = Moving;
            self->report();
            self->startSharing();
            return;
        }
        if (reply.status == SftpPipeline::PermissionDenied && self->m_targetExists) {
            // The folder takes no new file, while the file itself may be writable: writing it
            // in place is the only way left.
            qCWarning(sshLog) << "[SFTP] no room for a part file beside" << self->m_request.target
                              << "- writing it in place";
            self->m_inPlace = true;
            self->m_pipe.open(self->m_remoteTarget, SftpPipeline::Write | SftpPipeline::Truncate, 0,
                              [self](const SftpPipeline::Reply &inPlace) {
                if (self->ended(inPlace))
                    return;
                if (!inPlace.ok()) {
                    self->fail(QStringLiteral("cannot open the target"), inPlace.lost);
                    return;
                }
                self->m_handle = inPlace.handle;
                self->m_state = Moving;
                self->report();
                self->startSharing();
            });
            return;
        }
        self->fail(QStringLiteral("cannot create the part file (status %1)").arg(reply.status), reply.lost);
    });
}

void SftpFileMover::writeMore(qint64 budget)
{
    const Self self = shared_from_this();
    QByteArray chunk;
    // A file with no write of its own out sends one past a budget that others fill (see readMore).
    while (m_state == Moving && m_sent < m_total && (m_sent == m_done || m_pipe.dataInFlight() < budget)) {
        chunk.resize(qMin(kChunk, m_total - m_sent));
        if (m_file.read(chunk.data(), chunk.size()) != chunk.size()) {
            fail(QStringLiteral("cannot read the local file"), false);
            return;
        }
        const qint64 length = chunk.size();
        m_pipe.write(m_handle, quint64(m_sent), chunk.constData(), length, [self, length](const SftpPipeline::Reply &reply) {
            if (self->m_state == Done)
                return;
            if (!reply.ok()) {
                self->m_writeFailed = true;
                if (reply.lost)
                    self->fail(QStringLiteral("connection lost"), true);
                return;
            }
            self->m_done += length;
            self->report();
        });
        m_sent += length;
    }
    if (m_state == Moving && m_sent == m_total) {
        // The close follows the writes at once; the server answers them in order, and reports
        // a failed last write (a full disk) only when the handle closes.
        m_state = Closing;
        m_pipe.close(std::exchange(m_handle, {}), [self](const SftpPipeline::Reply &reply) { self->afterClose(reply); });
    }
}

void SftpFileMover::afterClose(const SftpPipeline::Reply &reply)
{
    if (m_state == Done)
        return;
    if (!reply.ok() || m_writeFailed) {
        fail(QStringLiteral("the server refused the data"), reply.lost);
        return;
    }
    report();
    if (m_inPlace) {
        finish(true);
        return;
    }
    renameIntoPlace();
}

void SftpFileMover::renameIntoPlace()
{
    m_state = Renaming;
    const Self self = shared_from_this();
    m_pipe.rename(m_remotePart, m_remoteTarget, [self](const SftpPipeline::Reply &reply) {
        if (self->m_state == Done)
            return;
        if (reply.ok()) {
            self->finish(true);
            return;
        }
        if (reply.lost || self->m_pipe.replacesOnRename() || !self->m_targetExists) {
            self->fail(QStringLiteral("cannot rename the part file into place"), reply.lost);
            return;
        }
        // A server that cannot replace in one step: the old copy steps aside first and comes
        // back if the new one cannot take its place.
        const QByteArray aside = sibling(self->m_remoteTarget, ".velmo-"
            + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".old");
        self->m_pipe.rename(self->m_remoteTarget, aside, [self, aside](const SftpPipeline::Reply &moved) {
            if (self->m_state == Done)
                return;
            if (!moved.ok()) {
                self->fail(QStringLiteral("cannot move the old copy aside"), moved.lost);
                return;
            }
            self->m_pipe.rename(self->m_remotePart, self->m_remoteTarget, [self, aside](const SftpPipeline::Reply &placed) {
                if (self->m_state == Done)
                    return;
                if (!placed.ok()) {
                    self->m_pipe.rename(aside, self->m_remoteTarget, {});
                    self->fail(QStringLiteral("cannot rename the part file into place"), placed.lost);
                    return;
                }
                self->m_pipe.remove(aside);
                self->finish(true);
            });
        });
    });
}

// --- Downloads ---

void SftpFileMover::startDownload()
{
    m_part = partPath(m_request.target);
    // Writing would follow a link planted at the part's name.
    if (QFileInfo(m_part).isSymLink())
        QFile::remove(m_part);
    m_file.setFileName(m_part);
    if (!m_file.open(QIODevice::ReadWrite)) {
        m_state = Done;
        m_error = QStringLiteral("cannot write the local part file");
        return;
    }
    m_total = m_request.size;
    m_state = Opening;
    const Self self = shared_from_this();
    m_pipe.open(remotePath(m_request.source), SftpPipeline::Read, 0, [self](const SftpPipeline::Reply &reply) {
        if (self->ended(reply))
            return;
        if (!reply.ok()) {
            self->fail(QStringLiteral("cannot open the remote file (status %1)").arg(reply.status), reply.lost);
            return;
        }
        self->m_handle = reply.handle;
        if (self->m_total >= 0) {
            self->verifyDownloadPart();
            return;
        }
        self->m_pipe.fstat(reply.handle, [self](const SftpPipeline::Reply &attrs) {
            if (self->m_state == Done)
                return;
            if (attrs.lost) {
                self->fail(QStringLiteral("connection lost"), true);
                return;
            }
            if (attrs.ok() && (attrs.attrs.flags & SftpPipeline::Attributes::Size))
                self->m_total = qint64(attrs.attrs.size);
            self->verifyDownloadPart();
        });
    });
}

void SftpFileMover::verifyDownloadPart()
{
    const qint64 partSize = m_file.size();
    const auto startAt = [this](qint64 offset) {
        if (offset == 0 && !m_file.resize(0)) {
            fail(QStringLiteral("cannot write the local part file"), false);
            return;
        }
        m_file.seek(offset);
        m_resumed = m_next = m_done = offset;
        m_state = Moving;
        report();
        startSharing();
    };
    if (partSize <= 0 || (m_total >= 0 && partSize > m_total)) {
        startAt(0);
        return;
    }
    m_state = Checking;
    const qint64 from = partSize - qMin(partSize, kCheckBlock);
    const Self self = shared_from_this();
    m_pipe.read(m_handle, quint64(from), quint32(partSize - from), [self, from, partSize, startAt](const SftpPipeline::Reply &data) {
        if (self->m_state == Done)
            return;
        if (data.lost) {
            self->fail(QStringLiteral("connection lost"), true);
            return;
        }
        QByteArray local;
        if (self->m_file.seek(from))
            local = self->m_file.read(partSize - from);
        // The source or the part changed since: start afresh.
        startAt(data.ok() && data.data == local ? partSize : 0);
    });
}

void SftpFileMover::readMore(qint64 budget)
{
    const Self self = shared_from_this();
    const auto ask = [this, &self](qint64 offset, quint32 length) {
        ++m_readsOut;
        m_pipe.read(m_handle, quint64(offset), length, [self, offset, length](const SftpPipeline::Reply &reply) {
            self->onData(offset, length, reply);
        });
    };
    // A file with no read of its own out asks for one block past a budget that others fill:
    // a small file beside a large one on the channel moves on instead of waiting for its end.
    const auto room = [this, budget] { return m_readsOut == 0 || m_pipe.dataInFlight() < budget; };
    while (m_state == Moving && !m_gaps.isEmpty() && room()) {
        const auto [offset, length] = m_gaps.takeFirst();
        ask(offset, length);
    }
    // Up to the known size in whole requests, then one at the end to hear the end of file.
    while (m_state == Moving && m_endAt < 0 && room() && (m_total < 0 || m_next <= m_total)) {
        const qint64 length = m_total >= 0 && m_next < m_total ? qMin(kChunk, m_total - m_next) : kChunk;
        ask(m_next, quint32(length));
        m_next += length;
    }
}

void SftpFileMover::onData(quint64 offset, quint32 length, const SftpPipeline::Reply &reply)
{
    --m_readsOut;
    if (m_state == Done)
        return;
    if (reply.lost) {
        fail(QStringLiteral("connection lost"), true);
        return;
    }
    if (reply.status == SftpPipeline::Eof) {
        m_endAt = m_endAt < 0 ? qint64(offset) : qMin(m_endAt, qint64(offset));
    } else if (!reply.ok() || quint32(reply.data.size()) > length) {
        fail(QStringLiteral("read failed (status %1)").arg(reply.status), false);
        return;
    } else {
        if (quint32(reply.data.size()) < length)
            m_gaps.append({qint64(offset) + reply.data.size(), quint32(length - reply.data.size())});
        // A file that grew past the size it was listed with is read on to its end.
        if (m_total >= 0 && qint64(offset) >= m_total && !reply.data.isEmpty())
            m_total = -1;
        if (!reply.data.isEmpty())
            m_ahead.insert(qint64(offset), reply.data);
    }
    while (!m_ahead.isEmpty() && m_ahead.firstKey() <= m_done) {
        const qint64 at = m_ahead.firstKey();
        const QByteArray piece = m_ahead.take(at);
        const qint64 skip = m_done - at;
        if (skip < piece.size()) {
            if (m_file.write(piece.constData() + skip, piece.size() - skip) != piece.size() - skip) {
                fail(QStringLiteral("cannot write the local part file"), false);
                return;
            }
            m_done += piece.size() - skip;
        }
    }
    report();
    if (m_endAt >= 0 && m_done >= m_endAt && m_readsOut == 0 && m_gaps.isEmpty())
        completeDownload();
}

void SftpFileMover::completeDownload()
{
    m_pipe.close(std::exchange(m_handle, {}));
    if (m_total < 0)
        m_total = m_done;
    const bool flushed = m_file.resize(m_done) && m_file.flush();
    m_file.close();
    // The target appears only complete, in one step, over any earlier copy.
    if (!flushed || std::rename(QFile::encodeName(m_part).constData(),
                                QFile::encodeName(m_request.target).constData()) != 0) {
        fail(QStringLiteral("cannot put the download in place"), false);
        return;
    }
    report();
    finish(true);
}

// --- Split files ---

void SftpFileMover::startSharing()
{
    if (!m_request.split || m_total < kSplitFrom || m_state != Moving)
        return;
    auto share = std::make_shared<Share>();
    share->upload = m_request.upload;
    share->end = m_total;
    if (m_request.upload) {
        share->remote = m_inPlace ? m_remoteTarget : m_remotePart;
        share->next = m_sent;
    } else {
        share->remote = remotePath(m_request.source);
        share->next = share->written = m_next;
        // Written without a buffer of its own: the leader's handle reads and writes the same file.
        share->part.setFileName(m_part);
        if (!share->part.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !share->part.seek(m_next)) {
            fail(QStringLiteral("cannot write the local part file"), false);
            return;
        }
    }
    m_share = share;
    m_request.split(share);
}

void SftpFileMover::startHelper()
{
    const std::shared_ptr<Share> share = m_request.share;
    {
        QMutexLocker lock(&share->mutex);
        if (share->sealed || share->stopped || share->failed || share->next >= share->end) {
            m_state = Done;
            m_succeeded = true;
            return;
        }
        ++share->helpers;
    }
    m_helper = true;
    m_share = share;
    if (m_request.upload) {
        m_file.setFileName(m_request.source);
        if (!m_file.open(QIODevice::ReadOnly)) {
            finish(false);
            return;
        }
    }
    m_state = Opening;
    const Self self = shared_from_this();
    m_pipe.open(share->remote, m_request.upload ? SftpPipeline::Write : SftpPipeline::Read, 0,
                [self](const SftpPipeline::Reply &reply) {
        if (self->ended(reply))
            return;
        if (!reply.ok()) {
            // The leader goes on without this lane, unless the connection itself went.
            if (reply.lost) {
                QMutexLocker lock(&self->m_share->mutex);
                self->m_share->failWith(QStringLiteral("connection lost"), true);
            }
            self->finish(false);
            return;
        }
        self->m_handle = reply.handle;
        self->m_state = Moving;
    });
}

void SftpFileMover::moveSharedBlocks(qint64 budget)
{
    const std::shared_ptr<Share> share = m_share;
    bool failed = false;
    bool lost = false;
    QString why;
    {
        QMutexLocker lock(&share->mutex);
        failed = share->failed || share->stopped;
        lost = share->lost;
        why = share->error;
    }
    if (failed) {
        if (m_helper)
            stop(false);
        else
            fail(why, lost);
        return;
    }
    QByteArray chunk;
    while (!m_leaving && m_pipe.dataInFlight() < budget) {
        qint64 offset = 0;
        qint64 length = 0;
        {
            QMutexLocker lock(&share->mutex);
            if (!share->take(offset, length))
                break;
        }
        if (!m_request.upload) {
            askSharedBlock(offset, length);
            continue;
        }
        chunk.resize(length);
        if (!m_file.seek(offset) || m_file.read(chunk.data(), length) != length) {
            QMutexLocker lock(&share->mutex);
            share->failWith(QStringLiteral("cannot read the local file"), false);
            break;
        }
        ++m_blocksOut;
        const Self self = shared_from_this();
        m_pipe.write(m_handle, quint64(offset), chunk.constData(), length, [self, share, offset, length](const SftpPipeline::Reply &reply) {
            --self->m_blocksOut;
            QMutexLocker lock(&share->mutex);
            if (reply.ok())
                share->confirm(offset, length);
            else
                share->failWith(reply.lost ? QStringLiteral("connection lost") : QStringLiteral("the server refused the data"), reply.lost);
        });
    }
    if (m_helper) {
        bool nothingLeft = false;
        {
            QMutexLocker lock(&share->mutex);
            nothingLeft = share->next >= share->end;
        }
        if (nothingLeft && m_blocksOut == 0 && !m_leaving)
            leaveShare();
        return;
    }
    bool sealed = false;
    {
        QMutexLocker lock(&share->mutex);
        m_done = m_request.upload ? m_resumed + share->confirmed : share->written;
        if (share->drained() && share->helpers == 0 && !share->failed)
            sealed = share->sealed = true;
        if (sealed && !m_request.upload)
            share->part.close();
    }
    report();
    if (!sealed)
        return;
    m_share.reset();
    if (m_request.upload) {
        m_sent = m_total;
        writeMore(budget);
        return;
    }
    // The end of the file is heard alone, and a file that grew meanwhile is read on.
    m_next = m_done;
    if (!m_file.seek(m_done))
        fail(QStringLiteral("cannot write the local part file"), false);
}

void SftpFileMover::askSharedBlock(qint64 offset, qint64 length)
{
    ++m_blocksOut;
    const Self self = shared_from_this();
    const std::shared_ptr<Share> share = m_share;
    m_pipe.read(m_handle, quint64(offset), quint32(length), [self, share, offset, length](const SftpPipeline::Reply &reply) {
        --self->m_blocksOut;
        QMutexLocker lock(&share->mutex);
        if (share->stopped || share->failed)
            return;
        if (reply.lost) {
            share->failWith(QStringLiteral("connection lost"), true);
        } else if (!reply.ok() || reply.data.isEmpty() || reply.data.size() > length) {
            // A short file ends before the size it was listed with.
            share->failWith(QStringLiteral("read failed (status %1): the remote file changed").arg(reply.status), false);
        } else {
            const qint64 n = reply.data.size();
            share->confirm(offset, n);
            if (!share->store(offset, reply.data)) {
                share->failWith(QStringLiteral("cannot write the local part file"), false);
                return;
            }
            lock.unlock();
            if (n < length && self->m_state == Moving)
                self->askSharedBlock(offset + n, length - n);
        }
    });
}

void SftpFileMover::leaveShare()
{
    m_leaving = true;
    const Self self = shared_from_this();
    const auto left = [self](const SftpPipeline::Reply &reply) {
        if (self->m_state == Done)
            return;
        // An upload's writes are only known to be in the part once its handle closed well.
        if (!reply.ok() && self->m_request.upload) {
            QMutexLocker lock(&self->m_share->mutex);
            self->m_share->failWith(reply.lost ? QStringLiteral("connection lost") : QStringLiteral("the server refused the data"),
                                    reply.lost);
        }
        self->finish(reply.ok());
    };
    m_pipe.close(std::exchange(m_handle, {}), left);
}
