#pragma once

#include "TransferJournal.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>

class SftpController;

// The transfer queue of one transfer window: a row per task with its source, destination,
// direction, size, progress, time, speed and state. Rows are made when a transfer is started
// through it and follow the controller's started/progress/finished signals; what earlier
// windows on the same server left unfinished comes in through it from the TransferJournal.
// Knows no widget. User-interface thread.
class TransferQueueModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, DestinationColumn, ProgressColumn, DurationColumn, SpeedColumn, StartColumn,
                  EndColumn, StatusColumn, ColumnCount };
    enum State { Queued, Running, Cancelling, Done, Skipped, Failed, Cancelled };
    Q_ENUM(State)
    // What a transfer of a file edited in place does for the user.
    enum class EditStep { None, Open, Save, Refetch };
    enum Role {
        TaskIdRole = Qt::UserRole, // int
        StateRole,                 // State
        PercentRole,               // int 0..100, the progress column's bar
        ReasonRole,                // the worker's error or note
    };

    // server: "user@host:port", the key of this window's journal entries.
    TransferQueueModel(SftpController *controller, const QString &server, QObject *parent = nullptr);
    ~TransferQueueModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The untranslated name of a column (context "sftpDialog").
    static QString headerKey(int column);

    // Start a transfer with its row and journal entry at once; the task id, or -1 when the
    // controller refused it. An upload goes into remoteFolder under the local name.
    int startUpload(const QString &localPath, const QString &remoteFolder);
    // A download lands in localFolder under the entry's own name; refused (-1) when that name
    // is no plain file name.
    int startDownload(const QString &remotePath, bool isDir, const QString &localFolder);
    // Where a download of remotePath into localFolder lands; empty when the name is refused.
    static QString downloadTarget(const QString &remotePath, const QString &localFolder);

    // A row for taskId unless it has one; the row.
    int addRow(int taskId, const QString &name, const QString &destination, qint64 totalBytes);
    // A row for a transfer of a file edited in place: named after the remote file and saying
    // what the step does, never showing the private copy's path (privatePath, the local end).
    int addEditRow(int taskId, EditStep step, const QString &remotePath, const QString &privatePath);
    // A worker's reason about a file edited in place with its private copy's path replaced by
    // the remote file's name.
    static QString editReason(const QString &error, const QString &remotePath, const QString &privatePath);
    int rowOfTask(int taskId) const;
    State state(int row) const;
    // Whether the row's transfer can still be cancelled (not ended, not being cancelled).
    bool canCancel(int row) const;
    void cancelRow(int row);
    // Whether a failed or cancelled row can be started again.
    bool canRetry(int row) const;
    // Starts the row's transfer again, in the same row under a new task id; what its part file
    // already holds is continued.
    void retryRow(int row);
    // Whether any row ended well (done or skipped).
    bool hasFinished() const;
    // Removes the rows that ended well; failed and cancelled ones stay to be tried again.
    void clearFinished();
    // Transfers that have not ended.
    int activeCount() const;
    // Those of them that move a file edited in place.
    int activeEditCount() const;

    // What earlier windows on this server left unfinished, as read when this model was made;
    // given out once. Each is then forgotten, whether or not it is started again (a transfer
    // started again gets an entry of its own).
    QList<TransferJournal::Entry> takeUnfinished();
    void forgetUnfinished(const TransferJournal::Entry &entry);

    static QString formatDuration(qint64 seconds);
    static QString formatSpeed(double bytesPerSecond);
    // How often the end-time estimate of a row is written again.
    static constexpr int kEstimateIntervalMs = 2000;

public slots:
    void onStarted(int taskId, const QString &title, const QString &destination);
    void onProgress(int taskId, qint64 done, qint64 total);
    void onFinished(int taskId, bool ok, const QString &error);

signals:
    // A row's transfer ended (row: its row now); error is the worker's reason or note.
    void transferEnded(int row, bool ok, const QString &error);

private:
    struct Row
    {
        int taskId = 0;
        QString name;
        QString source;
        QString destination;
        // Where the source goes: a remote folder for uploads, a local one for downloads.
        QString folder;
        bool upload = false;
        bool isDir = false;
        qint64 total = -1;
        bool percentKnown = false;
        int percent = 0;
        State state = Queued;
        QString reason;
        QDateTime created;
        // Elapsed time and speed run from the worker's start.
        QDateTime started;
        qint64 elapsedMs = -1;
        double speed = 0;
        QString endText;
        QDateTime lastEstimate;
        QString journalId;
        EditStep edit = EditStep::None;
        QString privatePath;
    };
    // Asks the controller for the row's transfer; the task id or -1.
    int start(const Row &row);
    // The request's source, folder and direction for the new row, with a journal entry.
    void adopt(int row, const Row &request);
    void resetRow(Row &row, int taskId, qint64 totalBytes);
    QString progressText(const Row &row) const;
    QString destinationText(const Row &row) const;
    QString statusText(const Row &row) const;
    void changed(int row);

    QPointer<SftpController> m_controller;
    std::unique_ptr<TransferJournal> m_journal;
    QList<TransferJournal::Entry> m_unfinished;
    QList<Row> m_rows;
    QHash<int, int> m_rowOfTask;
};
