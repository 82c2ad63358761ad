/*
 * Holds one Row per task in m_rows, and m_rowOfTask maps each live task id to its row index. Rows
 * come from startUpload/startDownload, which ask the controller first and then add the row and a
 * journal entry through adopt(). They also come from addRow/addEditRow, or from onStarted for
 * tasks not yet known. The controller's progress and finished signals update rows by task id. A
 * transfer that ends well or is cancelled loses its journal entry, while a failed one keeps it for
 * a later window. retryRow reuses a row under a new task id, and clearFinished rebuilds the map
 * because removing rows shifts indices. Texts are translated each time they are shown.
 */
#include "TransferQueueModel.h"

#include "LocaleText.h"
#include "SftpClient.h"
#include "SftpController.h"
#include "TranslationManager.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kContext = QStringLiteral("sftpDialog");
const QString kClock = QStringLiteral("HH:mm:ss");

// Looks the key up at call time, so a change of language shows on the next repaint without
// rebuilding rows.
QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// Indexed by Column, so the order and the count must match that enum; QT_TRANSLATE_NOOP only marks
// the source strings for extraction and leaves them as they are.
const char *const kHeaders[TransferQueueModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("sftpDialog", "文件名称"), QT_TRANSLATE_NOOP("sftpDialog", "目的地址"),
    QT_TRANSLATE_NOOP("sftpDialog", "进度"),     QT_TRANSLATE_NOOP("sftpDialog", "持续时间"),
    QT_TRANSLATE_NOOP("sftpDialog", "传输速度"), QT_TRANSLATE_NOOP("sftpDialog", "开始时间"),
    QT_TRANSLATE_NOOP("sftpDialog", "结束时间"), QT_TRANSLATE_NOOP("sftpDialog", "状态")};

// Example: "/home" becomes "/home/", while "/" stays "/", so joining a name never doubles the
// slash.
QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

// m_journal is declared before m_unfinished, so it already exists when entries() is read here;
// reordering those members would break this initialiser.
TransferQueueModel::TransferQueueModel(SftpController *controller, const QString &server, QObject *parent)
    : QAbstractTableModel(parent)
    , m_controller(controller)
    , m_journal(std::make_unique<TransferJournal>(server))
    , m_unfinished(m_journal->entries())
{
    connect(controller, &SftpController::started, this, &TransferQueueModel::onStarted);
    connect(controller, &SftpController::progress, this, &TransferQueueModel::onProgress);
    connect(controller, &SftpController::finished, this, &TransferQueueModel::onFinished);
}

TransferQueueModel::~TransferQueueModel() = default;

int TransferQueueModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TransferQueueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TransferQueueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return tx(kHeaders[section]);
}

// No bounds check: column must lie in 0..ColumnCount-1.
QString TransferQueueModel::headerKey(int column)
{
    return QString::fromUtf8(kHeaders[column]);
}

QString TransferQueueModel::progressText(const Row &row) const
{
    switch (row.state) {
    case Done:
        return QStringLiteral("100%");
    case Skipped:
        return row.reason;
    case Failed:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "失败"));
    case Cancelled:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "已取消"));
    default:
        // Queued, Running and Cancelling land here: a percentage once a positive total is known,
        // otherwise "--".
        return row.percentKnown ? QStringLiteral("%1%").arg(row.percent) : QStringLiteral("--");
    }
}

QString TransferQueueModel::destinationText(const Row &row) const
{
    // Said in the language in force when shown, so a change of language reaches these rows too.
    switch (row.edit) {
    case EditStep::None:
        return row.destination;
    case EditStep::Open:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "用编辑器打开"));
    case EditStep::Save:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "从编辑器保存到 %1")).arg(row.destination);
    case EditStep::Refetch:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "编辑器中的副本换成服务器上的内容"));
    }
    return {};
}

QString TransferQueueModel::statusText(const Row &row) const
{
    switch (row.state) {
    case Queued:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "准备中"));
    case Running:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "传输中"));
    case Cancelling:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "正在取消"));
    case Done:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "完成"));
    case Skipped:
        // The worker's note says how it ended.
        return row.reason;
    case Failed:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "失败"));
    case Cancelled:
        return tx(QT_TRANSLATE_NOOP("sftpDialog", "已取消"));
    }
    return {};
}

QVariant TransferQueueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TaskIdRole:
        return row.taskId;
    case StateRole:
        return row.state;
    case PercentRole:
        return row.percent;
    case ReasonRole:
        return row.reason;
    case Qt::ToolTipRole:
        // Escaped into a rich-text tip, so that no part of the reason is taken for markup.
        if (index.column() == StatusColumn && row.state == Failed && !row.reason.isEmpty())
            return QStringLiteral("<qt>%1</qt>").arg(row.reason.toHtmlEscaped());
        return {};
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (index.column()) {
    case NameColumn:
        return row.name;
    case DestinationColumn:
        return destinationText(row);
    case ProgressColumn:
        return progressText(row);
    case DurationColumn:
        // Before any progress elapsedMs is -1 and shows "0 s"; later whole seconds are passed on,
        // e.g. 75500 ms gives 75, shown as "01:15".
        return row.elapsedMs < 0 ? QStringLiteral("0 s") : formatDuration(row.elapsedMs / 1000);
    case SpeedColumn:
        return row.speed > 0 ? formatSpeed(row.speed) : QStringLiteral("--");
    case StartColumn:
        return row.created.toString(kClock);
    case EndColumn:
        return row.endText;
    case StatusColumn:
        return statusText(row);
    default:
        return {};
    }
}

void TransferQueueModel::changed(int row)
{
    // One signal covering every column of the row, since a single event can change several of
    // them.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// A task that already has a row gets that row back untouched, so a row made at request time keeps
// its name and destination when onStarted arrives. New rows are appended, so existing indices stay
// valid.
int TransferQueueModel::addRow(int taskId, const QString &name, const QString &destination, qint64 totalBytes)
{
    const auto found = m_rowOfTask.constFind(taskId);
    if (found != m_rowOfTask.cend())
        return *found;
    const int row = int(m_rows.size());
    Row entry;
    entry.name = name;
    entry.destination = destination;
    resetRow(entry, taskId, totalBytes);
    beginInsertRows({}, row, row);
    m_rows.append(entry);
    m_rowOfTask.insert(taskId, row);
    endInsertRows();
    return row;
}

int TransferQueueModel::addEditRow(int taskId, EditStep step, const QString &remotePath, const QString &privatePath)
{
    // The name is the part after the last '/': "/srv/a.txt" gives "a.txt", and a path without '/'
    // gives the whole path because lastIndexOf returns -1. A total of -1 leaves the percentage
    // unknown.
    const int row = addRow(taskId, remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1), remotePath, -1);
    m_rows[row].edit = step;
    m_rows[row].privatePath = privatePath;
    changed(row);
    return row;
}

QString TransferQueueModel::editReason(const QString &error, const QString &remotePath, const QString &privatePath)
{
    if (privatePath.isEmpty())
        return error;
    // Every occurrence of the private path is replaced, so the local copy's location never reaches
    // the user.
    return QString(error).replace(privatePath, remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1));
}

// Keeps the name, destination, source, folder, journal id and edit step, and resets only the task
// and timing fields. percentKnown is true only for a positive total; created and started both
// become now.
void TransferQueueModel::resetRow(Row &row, int taskId, qint64 totalBytes)
{
    row.taskId = taskId;
    row.total = totalBytes;
    row.percentKnown = totalBytes > 0;
    row.percent = 0;
    row.state = Queued;
    row.reason.clear();
    row.created = row.started = QDateTime::currentDateTime();
    row.elapsedMs = -1;
    row.speed = 0;
    row.endText = QStringLiteral("--");
    row.lastEstimate = {};
}

int TransferQueueModel::rowOfTask(int taskId) const
{
    return m_rowOfTask.value(taskId, -1);
}

TransferQueueModel::State TransferQueueModel::state(int row) const
{
    return m_rows.at(row).state;
}

bool TransferQueueModel::canCancel(int row) const
{
    const State s = m_rows.at(row).state;
    return s == Queued || s == Running;
}

void TransferQueueModel::cancelRow(int row)
{
    // Guards the index here because canCancel(), canRetry() and state() use at() and expect a
    // valid row.
    if (row < 0 || row >= m_rows.size() || !canCancel(row))
        return;
    // Set before the controller is asked, so that onFinished counts the task's failure as a
    // cancellation.
    m_rows[row].state = Cancelling;
    if (m_controller)
        m_controller->cancelTask(m_rows.at(row).taskId);
    changed(row);
}

bool TransferQueueModel::canRetry(int row) const
{
    const Row &entry = m_rows.at(row);
    return (entry.state == Failed || entry.state == Cancelled) && !entry.source.isEmpty();
}

void TransferQueueModel::retryRow(int row)
{
    if (row < 0 || row >= m_rows.size() || !canRetry(row))
        return;
    Row &entry = m_rows[row];
    // Asks the controller first; a refusal (-1) leaves the row exactly as it was.
    const int taskId = start(entry);
    if (taskId < 0)
        return;
    // The old task id is dropped, so late signals from the old task find no row and are ignored.
    m_rowOfTask.remove(entry.taskId);
    m_rowOfTask.insert(taskId, row);
    // File uploads take the local size as total. Directory uploads use -1 and downloads 0, and
    // both leave the percentage unknown until progress reports a total.
    resetRow(entry, taskId, entry.upload && !entry.isDir ? QFileInfo(entry.source).size() : (entry.upload ? -1 : 0));
    // A failed row still has its journal entry; a cancelled one gets a new one.
    if (entry.journalId.isEmpty())
        entry.journalId = m_journal->add(entry.upload, entry.isDir, entry.source, entry.folder);
    changed(row);
}

bool TransferQueueModel::hasFinished() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) {
        return row.state == Done || row.state == Skipped;
    });
}

void TransferQueueModel::clearFinished()
{
    // Backwards, so that removing a row does not shift the rows still to be checked; each removal
    // is announced on its own.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        const State s = m_rows.at(row).state;
        if (s != Done && s != Skipped)
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // Rebuilt because the remaining rows moved. Example: with rows [Done, Failed task 7], task 7
    // moves from row 1 to row 0.
    m_rowOfTask.clear();
    for (int row = 0; row < m_rows.size(); ++row)
        m_rowOfTask.insert(m_rows.at(row).taskId, row);
}

int TransferQueueModel::activeCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &row) {
        return row.state == Queued || row.state == Running || row.state == Cancelling;
    }));
}

int TransferQueueModel::activeEditCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &row) {
        return row.edit != EditStep::None && (row.state == Queued || row.state == Running || row.state == Cancelling);
    }));
}

int TransferQueueModel::start(const Row &row)
{
    if (!m_controller)
        return -1;
    // One of four controller calls, chosen by direction and by whether the source is a folder.
    if (row.upload)
        return row.isDir ? m_controller->startUploadDir(row.source, row.destination)
                         : m_controller->startUploadFile(row.source, row.destination);
    return row.isDir ? m_controller->startDownloadDir(row.source, row.destination)
                     : m_controller->startDownloadFile(row.source, row.destination);
}

void TransferQueueModel::adopt(int row, const Row &request)
{
    // The row may be one that onStarted already made, since addRow returns an existing row. The
    // journal entry is written only after the controller has accepted the task.
    Row &entry = m_rows[row];
    entry.source = request.source;
    entry.folder = request.folder;
    entry.upload = request.upload;
    entry.isDir = request.isDir;
    entry.journalId = m_journal->add(request.upload, request.isDir, request.source, request.folder);
}

int TransferQueueModel::startUpload(const QString &localPath, const QString &remoteFolder)
{
    const QFileInfo local(localPath);
    Row entry;
    entry.name = local.fileName();
    entry.source = local.absoluteFilePath();
    entry.destination = withTrailingSlash(remoteFolder) + local.fileName();
    entry.folder = remoteFolder;
    entry.upload = true;
    entry.isDir = local.isDir();
    const int taskId = start(entry);
    if (taskId < 0)
        return -1;
    // Directories start with an unknown total (-1), files with their local size.
    adopt(addRow(taskId, entry.name, entry.destination, entry.isDir ? -1 : local.size()), entry);
    return taskId;
}

QString TransferQueueModel::downloadTarget(const QString &remotePath, const QString &localFolder)
{
    // The entry's own name, whole (a remote path is its folder, "/" and the name; a backslash
    // is part of the name). A name that is no plain file name is refused, so nothing lands
    // outside the chosen folder.
    const QString name = remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1);
    // Cleaned and absolute, so the check below compares normalised paths. A name accepted by
    // isSafeEntryName is still refused if joining it puts the result anywhere but directly inside
    // this folder.
    const QString folder = QDir::cleanPath(QDir(localFolder).absolutePath());
    const QString local = QDir(folder).filePath(name);
    if (!SftpClient::isSafeEntryName(name.toUtf8()) || QFileInfo(local).absolutePath() != folder)
        return {};
    return local;
}

int TransferQueueModel::startDownload(const QString &remotePath, bool isDir, const QString &localFolder)
{
    Row entry;
    entry.destination = downloadTarget(remotePath, localFolder);
    if (entry.destination.isEmpty())
        return -1;
    entry.name = QFileInfo(entry.destination).fileName();
    entry.source = remotePath;
    // The journal keeps the cleaned absolute local folder, derived from the checked destination
    // rather than from the caller's string.
    entry.folder = QFileInfo(entry.destination).absolutePath();
    entry.isDir = isDir;
    const int taskId = start(entry);
    if (taskId < 0)
        return -1;
    // Downloads start with total 0, so the progress column shows "--" until the first progress
    // signal brings a size.
    adopt(addRow(taskId, entry.name, entry.destination, isDir ? -1 : 0), entry);
    return taskId;
}

QList<TransferJournal::Entry> TransferQueueModel::takeUnfinished()
{
    // The list is handed over and left empty, so a second call returns nothing.
    return std::exchange(m_unfinished, {});
}

void TransferQueueModel::forgetUnfinished(const TransferJournal::Entry &entry)
{
    // Touches only the journal file; m_unfinished was already emptied by takeUnfinished().
    m_journal->remove(entry.id);
}

void TransferQueueModel::onStarted(int taskId, const QString &title, const QString &destination)
{
    // A row made when the transfer was asked for keeps its name and destination.
    const int row = addRow(taskId, title, destination, -1);
    m_rows[row].started = QDateTime::currentDateTime();
    m_rows[row].lastEstimate = {};
}

void TransferQueueModel::onProgress(int taskId, qint64 done, qint64 total)
{
    const int row = rowOfTask(taskId);
    if (row < 0)
        return;
    Row &entry = m_rows[row];
    // Late progress for a row that has already ended is ignored.
    if (entry.state != Queued && entry.state != Running && entry.state != Cancelling)
        return;
    // done is kept within 0..total. Example: done 750 of total 1000 gives 75; a total of 0 or less
    // leaves the percentage unknown.
    qint64 d = qMax(done, qint64(0));
    entry.percentKnown = total >= 1;
    if (total < 1) {
        entry.percent = 0;
    } else {
        d = qMin(d, total);
        entry.percent = int(qBound(qint64(0), d * 100 / total, qint64(100)));
    }

    // The average since the start, not a recent rate.
    const QDateTime now = QDateTime::currentDateTime();
    entry.elapsedMs = entry.started.isValid() ? entry.started.msecsTo(now) : 0;
    const bool hasSpeed = entry.elapsedMs > 0 && d > 0;
    // Example: 5,000,000 bytes over 2,500 ms gives 2,000,000 bytes per second.
    entry.speed = hasSpeed ? double(d) * 1000.0 / double(entry.elapsedMs) : 0.0;
    // Recomputed at most every kEstimateIntervalMs. Example: 3,000,000 bytes left at 2,000,000 B/s
    // gives now plus 1 s, because the 1.5 s are truncated. With no speed, or nothing left, the
    // column shows "--".
    if (!entry.lastEstimate.isValid() || entry.lastEstimate.msecsTo(now) >= kEstimateIntervalMs) {
        entry.endText = d < total && hasSpeed ? now.addSecs(qint64(double(total - d) / entry.speed)).toString(kClock)
                                              : QStringLiteral("--");
        entry.lastEstimate = now;
    }
    // The first progress turns Queued into Running; Cancelling stays as it is.
    if (entry.state == Queued)
        entry.state = Running;
    changed(row);
}

void TransferQueueModel::onFinished(int taskId, bool ok, const QString &error)
{
    const int row = rowOfTask(taskId);
    if (row < 0)
        return;
    Row &entry = m_rows[row];
    // Only a failure while Cancelling counts as cancelled; a success during cancelling still ends
    // as Done or Skipped.
    const bool cancelled = !ok && entry.state == Cancelling;
    // Kept for a later window unless it ended well or the user cancelled it.
    if ((ok || cancelled) && !entry.journalId.isEmpty())
        m_journal->remove(std::exchange(entry.journalId, {}));
    // Reasons for edit rows have the private path replaced by the remote file's name.
    entry.reason = entry.edit == EditStep::None ? error : editReason(error, entry.destination, entry.privatePath);
    // ok with an empty error is Done; ok with a note is Skipped.
    if (ok && error.isEmpty()) {
        entry.state = Done;
        entry.percent = 100;
    } else if (ok) {
        // Skipped: nothing moved, so no full bar beside the note.
        entry.state = Skipped;
        entry.percent = 0;
    } else {
        entry.state = cancelled ? Cancelled : Failed;
        // The speed is zeroed, while the percentage stays; the progress column shows text for
        // these states anyway.
        entry.speed = 0;
    }
    // The estimate gives way to the real end time.
    entry.endText = QDateTime::currentDateTime().toString(kClock);
    changed(row);
    // row is the index now, which clearFinished() can change later.
    emit transferEnded(row, ok, entry.reason);
}

QString TransferQueueModel::formatDuration(qint64 seconds)
{
    // Example: 3725 s gives 1 h, 2 min, 5 s, shown as "01:02:05"; under an hour only "mm:ss", e.g.
    // 75 gives "01:15". Hours past 99 simply grow wider.
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(two(m), two(s));
    return QStringLiteral("%1:%2:%3").arg(two(h), two(m), two(s));
}

QString TransferQueueModel::formatSpeed(double bytesPerSecond)
{
    return LocaleText::speed(bytesPerSecond);
}
