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
class SftpFileMover : public std::enable_shared_from_this<SftpFileMover>
{
public:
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
    };
    using Progress = std::function<void(qint64 done, qint64 total)>;

    SftpFileMover(SftpPipeline &pipe, Request request, Progress progress);

    void start();
    // Hands the pipeline more data while less than budget bytes are in flight on it.
    void fill(qint64 budget);
    // Ends the move where it stands. discard removes the part; without it the part stays for
    // a later attempt to continue.
    void stop(bool discard);

    bool isDone() const { return m_state == Done; }
    bool succeeded() const { return m_succeeded; }
    // Where this attempt started: the length of the part it continued, or 0.
    qint64 resumedFrom() const { return m_resumed; }
    QString error() const { return m_error; }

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
    void renameIntoPlace();

    void startDownload();
    void verifyDownloadPart();
    void readMore(qint64 budget);
    void onData(quint64 offset, quint32 length, const SftpPipeline::Reply &reply);
    void completeDownload();

    // An answer that came after the move ended: a handle it opened is closed again.
    bool ended(const SftpPipeline::Reply &reply);
    void report();
    // lost: the connection went, so the part stays for the next attempt.
    void fail(const QString &why, bool lost);
    void finish(bool ok);

    SftpPipeline &m_pipe;
    Request m_request;
    Progress m_progress;
    State m_state = Idle;
    bool m_succeeded = false;
    bool m_discard = false;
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
};
