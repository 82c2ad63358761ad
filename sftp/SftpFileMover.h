#pragma once

#include "SftpPipeline.h"

#include <QFile>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

// One file moving over an SftpPipeline, its requests interleaved with those of other files
// on the same channel. An upload writes a hidden part file beside the remote target and
// renames it over the target once complete; a download does the same beside the local
// target. A part an earlier attempt left behind is continued when its last block still
// matches the source, and started afresh otherwise. Lives on its lane's thread; the pipeline
// answers hold it alive until they have come in.
//
// A large file is split across lanes: once its mover (the leader) has the part open, helpers
// on other lanes open the same file on their own channels, and all of them take blocks from
// one Share, so that each channel's window adds to the rate. The leader alone finishes: it
// renames an upload's part once every helper has closed its handle, and writes a download's
// blocks in order, so a local part is always a true beginning of the file.
class SftpFileMover : public std::enable_shared_from_this<SftpFileMover>
{
public:
    struct Share;

    // Files from this size on are split across lanes.
    static constexpr qint64 kSplitFrom = 16 * 1024 * 1024;
    // Blocks of a split file are handed out no further than this past the lowest block not yet
    // confirmed; so everything of a split upload's remote part up to its length less this is
    // known to be written.
    static constexpr qint64 kSplitReach = 32 * 1024 * 1024;

    struct Request
    {
        bool upload = false;
        QString source;
        QString target;
        // The source's size when known (a folder's listing); -1 asks the server.
        qint64 size = -1;
        // Uploads: whether the target or a part may already be there (a listing may tell).
        bool targetMayExist = true;
        bool partMayExist = true;
        // Set for a helper: the split file it joins.
        std::shared_ptr<Share> share;
        // Called by a leader whose file is split, to have helpers started on other lanes.
        std::function<void(const std::shared_ptr<Share> &)> split;
    };
    using Progress = std::function<void(qint64 done, qint64 total)>;

    SftpFileMover(SftpPipeline &pipe, Request request, Progress progress);

    void start();
    // Hands the pipeline more data while less than budget bytes are in flight on it.
    void fill(qint64 budget);
    // Ends the move where it stands. discard removes the part; without it the part stays for
    // a later attempt to continue. An upload whose part is already being renamed into place
    // ends with the rename.
    void stop(bool discard);

    // Done, and a part being discarded is gone.
    bool isDone() const { return m_state == Done && !m_removing; }
    bool succeeded() const { return m_succeeded; }
    // Where this attempt started: the length of the part it continued, or 0.
    qint64 resumedFrom() const { return m_resumed; }
    QString error() const { return m_error; }
    // The split file this mover leads or helps with, if any.
    std::shared_ptr<Share> share() const { return m_share; }

    // Where an upload of total bytes continues a remote part of partSize bytes: its end, or for
    // a file large enough to have been split, as far as its blocks are known to be written.
    static qint64 resumePoint(qint64 partSize, qint64 total);

    // The hidden part file beside target.
    static QString partPath(const QString &target);
    static QByteArray remotePath(const QString &path);

private:
    enum State { Idle, Looking, Checking, Opening, Moving, Closing, Renaming, Done };
    using Self = std::shared_ptr<SftpFileMover>;

    void startUpload();
    void afterLookup();
    void openFresh();
    void writeMore(qint64 budget);
    void afterClose(const SftpPipeline::Reply &reply);
    // The part's bytes up to resumeAt are compared with the source's; resumes there or afresh.
    void checkUploadPart(qint64 partSize);
    void renameIntoPlace();

    void startDownload();
    void verifyDownloadPart();
    void readMore(qint64 budget);
    void onData(quint64 offset, quint32 length, const SftpPipeline::Reply &reply);
    void completeDownload();

    // Split files: a leader starts sharing, a helper joins; blocks go both ways from the share.
    void startSharing();
    void startHelper();
    void moveSharedBlocks(qint64 budget);
    void askSharedBlock(qint64 offset, qint64 length);
    // A helper is through with its blocks: its handle closes, then it leaves the share.
    void leaveShare();

    // An answer that came after the move ended: a handle it opened is closed again.
    bool ended(const SftpPipeline::Reply &reply);
    void report();
    // Ends the move at once, whatever its state; discard removes the part.
    void end(bool discard);
    // lost: the connection went, so the part stays for the next attempt.
    void fail(const QString &why, bool lost);
    void finish(bool ok);

    SftpPipeline &m_pipe;
    Request m_request;
    Progress m_progress;
    State m_state = Idle;
    bool m_succeeded = false;
    // The removal of a discarded upload's part is not answered yet.
    bool m_removing = false;
    QString m_error;
    QByteArray m_handle;
    QFile m_file;
    QString m_part;
    qint64 m_total = -1;
    qint64 m_resumed = 0;
    qint64 m_done = 0;
    qint64 m_reported = 0;

    // Uploads.
    QByteArray m_remoteTarget;
    QByteArray m_remotePart;
    int m_lookups = 0;
    bool m_targetExists = false;
    SftpPipeline::Attributes m_targetAttrs;
    bool m_partExists = false;
    SftpPipeline::Attributes m_partAttrs;
    bool m_inPlace = false;
    qint64 m_sent = 0;
    bool m_writeFailed = false;

    // Downloads: the next offset to ask for, pieces that arrived ahead of the file's end,
    // stretches a short answer left to ask again, and where the server reported the end.
    qint64 m_next = 0;
    QMap<qint64, QByteArray> m_ahead;
    QList<QPair<qint64, quint32>> m_gaps;
    qint64 m_endAt = -1;
    int m_readsOut = 0;

    // A split file: the share, and this mover's blocks not answered yet.
    std::shared_ptr<Share> m_share;
    bool m_helper = false;
    int m_blocksOut = 0;
    bool m_leaving = false;
};
