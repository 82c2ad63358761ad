/*
 * Edits a remote file in a local editor: open() stats the path, downloads the file into a private
 * per-edit folder and starts the configured editor; each save the file watcher reports is then
 * settled, hashed, checked against the server's size and mtime, and uploaded. Every edit is an
 * Edit kept under an int id, and its Phase moves on as the controller's entryStat and finished
 * signals arrive. Downloads land in a side file that is renamed over the copy, and uploads are
 * sent from a side copy, so the editor and the transfer each see whole content. Closing goes
 * through mayClose(), which waits for pending saves, keeps unsent copies under keptFolder() and
 * emits readyToClose when it is done.
 */
#include "RemoteFileEditor.h"

#include "ConfigManager.h"
#include "SftpClient.h"
#include "SftpController.h"
#include "TransferQueueModel.h"
#include "TranslationManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

const QString kContext = QStringLiteral("sftpDialog");
// Owner-only read, write and execute, set on every folder made here so only the owning user can
// enter it.
constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// The lock sits beside the folder rather than inside it, so removing the folder recursively leaves
// the lock held until it is released.
QString lockPathOf(const QString &folder)
{
    return folder + QStringLiteral(".lock");
}

// True for a new folder, or for an existing folder that could be set to owner-only; a plain file
// of that name gives false.
bool makePrivateFolder(const QString &path)
{
    return QDir().mkdir(path, kPrivate) || (QFileInfo(path).isDir() && QFile::setPermissions(path, kPrivate));
}

// Copies from into to, hashing what was copied; false when either could not be used.
bool copyWithHash(const QString &from, const QString &to, QByteArray *hash, qint64 *copied)
{
    QFile in(from);
    QFile out(to);
    // The old side file is removed first, so the write starts on a new file.
    QFile::remove(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QCryptographicHash sum(QCryptographicHash::Sha256);
    // A 64 KiB buffer; the hash covers exactly the bytes written, so it describes what will be
    // uploaded from the side file.
    QByteArray block(1 << 16, Qt::Uninitialized);
    *copied = 0;
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        // A negative count is a read error and fails the copy; zero is end of file.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(block.constData(), n) != n)
            return false;
        sum.addData(QByteArrayView(block.constData(), n));
        *copied += n;
    }
    *hash = sum.result();
    // The flush result decides success, so a write still held in the buffer that then fails is
    // reported as false.
    return out.flush();
}

// SHA-256 of the file, or an empty array when it cannot be opened, which never equals a real
// 32-byte hash.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash sum(QCryptographicHash::Sha256);
    sum.addData(&file);
    return sum.result();
}

} // namespace

// One watcher serves every edit; both file and folder changes go to the edit whose copy, or whose
// copy's folder, the path is.
RemoteFileEditor::RemoteFileEditor(SftpController *controller, TransferQueueModel *queue, QWidget *window)
    : QObject(window)
    , m_controller(controller)
    , m_queue(queue)
    , m_window(window)
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(controller, &SftpController::entryStat, this, &RemoteFileEditor::onStat);
    connect(controller, &SftpController::finished, this, &RemoteFileEditor::onFinished);
    // A save that writes a new file and renames it over the copy replaces the file watched;
    // the folder's change still tells, and the copy is watched again.
    const auto touched = [this](const QString &path) {
        // editAt gives 0 when no edit owns the path.
        const int id = editAt(path);
        if (id > 0)
            onTouched(id);
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, touched);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, touched);
}

RemoteFileEditor::~RemoteFileEditor()
{
    // Gone without closing (the main window quit): what was not sent is kept all the same.
    if (m_closing != Closing::Done) {
        for (const Edit &edit : std::as_const(m_edits)) {
            if (unsent(edit))
                qWarning() << "RemoteFileEditor: unsent edit of" << edit.remotePath << "kept as" << keep(edit);
        }
    }
    // Removes the whole per-window folder with every copy and side file; unsent copies were
    // already placed under keptFolder() by keep().
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
    // Released only after the folder is gone, so another window's removeLeftovers() never takes a
    // folder that is still being removed.
    m_lock.reset();
}

QString RemoteFileEditor::keptFolder()
{
    // Kept under the data folder rather than the runtime folder, so the copies stay after the
    // runtime folder is emptied.
    return ConfigManager::dataFolder() + QStringLiteral("/unsent-edits");
}

QString RemoteFileEditor::rootFolder()
{
    // One folder per window under the runtime location, each holding a numbered folder per edit.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/VelmoShell/edit");
}

void RemoteFileEditor::removeLeftovers()
{
    // Removes every per-window folder whose lock can be taken at once.
    const QDir root(rootFolder());
    if (!root.exists())
        return;
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        // A window that is open holds its lock; a crashed one left it to a process that is gone.
        QLockFile lock(lockPathOf(folder.absoluteFilePath()));
        // With stale time 0 only a lock whose process is gone can be taken; a running window's
        // lock makes tryLock(0) fail without waiting.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            // The folder is removed while the lock is still held, then the lock is released.
            QDir(folder.absoluteFilePath()).removeRecursively();
            lock.unlock();
        }
    }
}

bool RemoteFileEditor::ensureFolder()
{
    // The folder is made once, on the first open(), and reused afterwards.
    if (!m_folder.isEmpty())
        return true;
    const QString root = rootFolder();
    // Both the root and its parent are set owner-only.
    if (!QDir().mkpath(root) || !QFile::setPermissions(root, kPrivate)
        || !QFile::setPermissions(QFileInfo(root).absolutePath(), kPrivate))
        return false;
    // Up to eight names of process id plus a random 32-bit hex number; a name whose lock is held
    // is skipped.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString folder = root + QStringLiteral("/%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Taken before the folder exists, so a start-up clean-up never sees it unlocked.
        auto lock = std::make_unique<QLockFile>(lockPathOf(folder));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        // When mkdir fails the lock is released as the pointer goes out of scope, and another name
        // is tried.
        if (QDir().mkdir(folder, kPrivate)) {
            m_folder = folder;
            m_lock = std::move(lock);
            return true;
        }
    }
    // m_folder stays empty, so the next open() tries again.
    return false;
}

void RemoteFileEditor::open(const QString &remotePath)
{
    // Ignored without a controller and once closing has begun.
    if (!m_controller || m_closing != Closing::No)
        return;
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        // Matches the requested path as well as the resolved one, so opening the same path again,
        // or its real path, finds the existing edit.
        if (it->requested != remotePath && it->remotePath != remotePath)
            continue;
        // Already being edited: the editor is asked to show the same copy again.
        if (it->phase != Phase::Looking && it->phase != Phase::Fetching)
            startEditor(*it);
        return;
    }
    const QString name = remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1);
    // The last path segment becomes the local file name, so an empty one (a path ending in "/") or
    // one that SftpClient rejects is refused.
    if (name.isEmpty() || !SftpClient::isSafeEntryName(name.toUtf8())) {
        emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "已拒绝打开 %1：这个名称不能用作本地文件名"))
                        .arg(SftpClient::visibleName(remotePath.toUtf8())));
        return;
    }
    // Each file in a folder of its own, so copies of equal names never meet.
    const int id = m_nextId++;
    const bool made = ensureFolder();
    // Example: id 3 gives <folder>/3/<name> for the copy and <folder>/3-send/<name> for the side
    // file.
    const QString folder = m_folder + QStringLiteral("/%1").arg(id);
    const QString side = folder + QStringLiteral("-send");
    if (!made || !makePrivateFolder(folder) || !makePrivateFolder(side)) {
        emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法创建存放 %1 的临时文件夹")).arg(remotePath));
        return;
    }
    Edit edit;
    edit.requested = remotePath;
    edit.localPath = folder + QLatin1Char('/') + name;
    edit.sidePath = side + QLatin1Char('/') + name;
    // Owned by this object and deleted in drop(); each edit settles on its own timer.
    edit.settle = new QTimer(this);
    edit.settle->setSingleShot(true);
    connect(edit.settle, &QTimer::timeout, this, [this, id] { onSettled(id); });
    m_edits.insert(id, edit);
    emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "正在打开 %1")).arg(remotePath));
    // onStat finds this edit by its requested path while it is Looking.
    m_controller->statEntry(remotePath);
}

int RemoteFileEditor::editAt(const QString &path) const
{
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // Each edit has a folder of its own, so a folder path names at most one edit.
        if (it->localPath == path || QFileInfo(it->localPath).absolutePath() == path)
            return it.key();
    }
    return 0;
}

void RemoteFileEditor::onStat(const QString &path, bool ok, const QString &realPath, qint64 size, qint64 mtime)
{
    // One stat answers at most one edit: a Looking edit requested under that path, or one with
    // that resolved path that is Checking or Confirming.
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        Edit &edit = *it;
        const int id = it.key();
        if (edit.phase == Phase::Looking && edit.requested == path) {
            if (!ok) {
                emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法打开 %1：服务器上读不到这个文件")).arg(path));
                // drop() takes the entry out of m_edits, so the loop must end here.
                drop(id);
                return;
            }
            // A link to a file already being edited shows that copy.
            for (auto other = m_edits.begin(); other != m_edits.end(); ++other) {
                // Two requested paths can resolve to one realPath; the newer edit is dropped and
                // the existing copy shown.
                if (other.key() != id && other->remotePath == realPath) {
                    // A copy still downloading starts its editor when its own download ends.
                    if (other->phase != Phase::Fetching)
                        startEditor(*other);
                    drop(id);
                    return;
                }
            }
            // The server's size and mtime at open are the baseline that tells, before an upload,
            // whether someone else changed the file.
            edit.remotePath = realPath;
            edit.size = size;
            edit.mtime = mtime;
            edit.phase = Phase::Fetching;
            // The download goes to the side path and is renamed over localPath only when it
            // succeeds.
            edit.taskId = m_controller->startDownloadFile(edit.remotePath, edit.sidePath);
            if (m_queue && edit.taskId >= 0)
                m_queue->addEditRow(edit.taskId, TransferQueueModel::EditStep::Open, edit.remotePath, edit.sidePath);
            return;
        }
        if (edit.remotePath != path)
            continue;
        if (edit.phase == Phase::Checking) {
            // A failed stat stores -1, which never equals the baseline, so it always leads to the
            // question.
            edit.checkedSize = ok ? size : -1;
            edit.checkedMtime = ok ? mtime : -1;
            // Unchanged size and mtime mean the server still holds what was opened or last
            // uploaded.
            if (ok && size == edit.size && mtime == edit.mtime)
                send(id);
            else
                ask(id);
            return;
        }
        if (edit.phase == Phase::Confirming) {
            // The size and mtime our upload left become the baseline; a failed stat keeps the old
            // one, so the next save will ask.
            if (ok) {
                edit.size = size;
                edit.mtime = mtime;
            }
            emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "已上传 %1")).arg(edit.remotePath));
            backToEditing(id);
            return;
        }
    }
}

void RemoteFileEditor::onFinished(int taskId, bool ok, const QString &error)
{
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        Edit &edit = *it;
        if (edit.taskId != taskId)
            continue;
        const int id = it.key();
        // Cleared first, so a later finish carrying the same task id cannot match this edit.
        edit.taskId = -1;
        switch (edit.phase) {
        case Phase::Fetching:
            // Renamed into place whole: the editor never sees a part of it.
            if (!ok || std::rename(QFile::encodeName(edit.sidePath).constData(),
                                   QFile::encodeName(edit.localPath).constData()) != 0) {
                emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法打开 %1：%2")).arg(edit.remotePath, TransferQueueModel::editReason(error, edit.remotePath, edit.sidePath)));
                drop(id);
                return;
            }
            // The downloaded content counts as sent, so a copy saved without changes is never
            // uploaded.
            edit.sentHash = hashOf(edit.localPath);
            edit.phase = Phase::Editing;
            // The watch begins once the copy is in place, so the download's rename itself is not
            // taken as a save.
            watch(edit);
            startEditor(edit);
            return;
        case Phase::Refetching:
            // The user kept the server's file: the fresh download replaces the copy, and the size
            // and mtime from the check become the baseline.
            if (ok && std::rename(QFile::encodeName(edit.sidePath).constData(),
                                  QFile::encodeName(edit.localPath).constData()) == 0) {
                edit.sentHash = hashOf(edit.localPath);
                // The declined content is no longer in the copy.
                edit.declinedHash.clear();
                edit.size = edit.checkedSize;
                edit.mtime = edit.checkedMtime;
                emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "本地副本已换成服务器上的 %1")).arg(edit.remotePath));
            } else {
                // On failure the copy and baseline stay, so the next save of that content asks
                // again.
                emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法取回 %1：%2")).arg(edit.remotePath, TransferQueueModel::editReason(error, edit.remotePath, edit.sidePath)));
            }
            backToEditing(id);
            return;
        case Phase::Sending:
            if (!ok) {
                // sentHash is unchanged, so the next save of the same content is tried again.
                emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "上传 %1 失败：%2")).arg(edit.remotePath, TransferQueueModel::editReason(error, edit.remotePath, edit.sidePath)));
                backToEditing(id);
                return;
            }
            // pendingHash is the hash of the side file that was uploaded.
            edit.sentHash = edit.pendingHash;
            edit.declinedHash.clear();
            // What the upload left there is the reference for the next save.
            edit.phase = Phase::Confirming;
            m_controller->statEntry(edit.remotePath);
            return;
        default:
            return;
        }
    }
}

void RemoteFileEditor::watch(const Edit &edit)
{
    // The folder is always watched, so a save that replaces the file by rename is still seen; the
    // file itself only when it exists, since a missing path cannot be added.
    const QString folder = QFileInfo(edit.localPath).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (!m_watcher->files().contains(edit.localPath) && QFileInfo::exists(edit.localPath))
        m_watcher->addPath(edit.localPath);
}

void RemoteFileEditor::onTouched(int id)
{
    Edit &edit = m_edits[id];
    // No copy is in place before the download ends.
    if (edit.phase == Phase::Looking || edit.phase == Phase::Fetching)
        return;
    // The watch ends when the file is replaced; the new one is watched from here on.
    m_watcher->removePath(edit.localPath);
    watch(edit);
    // During a check, question or transfer the change is only noted; backToEditing() replays it.
    if (edit.phase != Phase::Editing) {
        edit.touchedMeanwhile = true;
        return;
    }
    // -2 matches no real size or time, so the first settle only records the values and waits
    // another interval.
    edit.lookSize = edit.lookTime = -2;
    // Each further change restarts the timer, so a burst of writes leads to one settle.
    edit.settle->start(m_settleMs);
}

void RemoteFileEditor::onSettled(int id)
{
    settle(id);
    // A settle that found nothing to send may be the last thing closing was waiting for.
    checkClosing();
}

void RemoteFileEditor::settle(int id)
{
    Edit &edit = m_edits[id];
    if (edit.phase != Phase::Editing) {
        edit.touchedMeanwhile = true;
        return;
    }
    const QFileInfo info(edit.localPath);
    // Gone for the moment (an editor between writing and renaming): its return is seen.
    if (!info.exists())
        return;
    const qint64 size = info.size();
    const qint64 time = info.lastModified().toMSecsSinceEpoch();
    // The file must show the same size and time on two ticks in a row. Example: a save writes 120
    // bytes; the first tick records 120 against -2 and restarts, the next sees 120 again and
    // copies.
    if (size != edit.lookSize || time != edit.lookTime) {
        edit.lookSize = size;
        edit.lookTime = time;
        edit.settle->start(m_settleMs);
        return;
    }
    // What is sent is this copy of the content, whatever the editor does next.
    QByteArray hash;
    qint64 copied = 0;
    if (!copyWithHash(edit.localPath, edit.sidePath, &hash, &copied)) {
        emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法读取 %1 的本地副本")).arg(edit.remotePath));
        return;
    }
    const QFileInfo after(edit.localPath);
    // A short copy, or a size or time changed during the copy, means the editor was still writing:
    // start over.
    if (copied != size || after.size() != size || after.lastModified().toMSecsSinceEpoch() != time) {
        edit.lookSize = edit.lookTime = -2;
        edit.settle->start(m_settleMs);
        return;
    }
    // Content already on the server, or content the user declined to upload, is not sent again.
    if (hash == edit.sentHash || hash == edit.declinedHash)
        return;
    edit.pendingHash = hash;
    // The stat answer in onStat() decides between sending and asking.
    edit.phase = Phase::Checking;
    m_controller->statEntry(edit.remotePath);
}

void RemoteFileEditor::ask(int id)
{
    Edit &edit = m_edits[id];
    // Asking is not Editing, so busy() keeps closing waiting for the answer.
    edit.phase = Phase::Asking;
    auto *box = new QMessageBox(m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "远程文件已被修改")));
    box->setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "服务器上的 %1 在打开之后被修改过。\n要用编辑器保存的内容覆盖它吗？"))
                     .arg(edit.remotePath));
    QPushButton *overwrite =
        box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "覆盖远程文件")), QMessageBox::AcceptRole);
    QPushButton *keep = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "保留远程文件")), QMessageBox::ActionRole);
    QPushButton *cancel = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "取消")), QMessageBox::RejectRole);
    // Default and Escape both mean cancel, so Enter or Escape never overwrites the server's file.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, id, box, overwrite, keep] {
        // Answers for an edit no longer present are ignored.
        if (!m_edits.contains(id))
            return;
        if (box->clickedButton() == overwrite) {
            send(id);
        } else if (box->clickedButton() == keep) {
            refetch(id);
        } else {
            // This save stays unsent; the next one asks again.
            Edit &edit = m_edits[id];
            edit.declinedHash = edit.pendingHash;
            emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "没有上传 %1：服务器上的文件已被修改")).arg(edit.remotePath));
            backToEditing(id);
        }
    });
    box->open();
}

void RemoteFileEditor::send(int id)
{
    Edit &edit = m_edits[id];
    // Uploads the side file, which holds the content hashed as pendingHash, not the live copy the
    // editor may still write.
    edit.phase = Phase::Sending;
    edit.taskId = m_controller ? m_controller->startReplaceFile(edit.sidePath, edit.remotePath) : -1;
    // Not started: back to editing with sentHash unchanged, so the next save tries again.
    if (edit.taskId < 0) {
        backToEditing(id);
        return;
    }
    if (m_queue)
        m_queue->addEditRow(edit.taskId, TransferQueueModel::EditStep::Save, edit.remotePath, edit.sidePath);
}

void RemoteFileEditor::refetch(int id)
{
    Edit &edit = m_edits[id];
    // The side file still holds the declined content; it is removed before the download reuses
    // that path.
    QFile::remove(edit.sidePath);
    edit.phase = Phase::Refetching;
    edit.taskId = m_controller ? m_controller->startDownloadFile(edit.remotePath, edit.sidePath) : -1;
    if (edit.taskId < 0) {
        backToEditing(id);
        return;
    }
    if (m_queue)
        m_queue->addEditRow(edit.taskId, TransferQueueModel::EditStep::Refetch, edit.remotePath, edit.sidePath);
}

void RemoteFileEditor::backToEditing(int id)
{
    Edit &edit = m_edits[id];
    edit.phase = Phase::Editing;
    // A change seen during the check or transfer is handled now, restarting the settle timer.
    if (std::exchange(edit.touchedMeanwhile, false))
        onTouched(id);
    checkClosing();
}

void RemoteFileEditor::startEditor(Edit &edit)
{
    // The setting is split like a shell command line; an empty setting falls back to xdg-open.
    QStringList arguments = QProcess::splitCommand(ConfigManager::instance()->globalConfig().sftpEditorCommand);
    if (arguments.isEmpty())
        arguments.append(QStringLiteral("xdg-open"));
    const QString program = arguments.takeFirst();
    bool placed = false;
    // Every "{file}" is replaced by the copy's path, otherwise the path is appended. Example:
    // "editor -n {file}" runs editor with arguments -n and the copy's path.
    for (QString &argument : arguments) {
        if (argument.contains(QLatin1String("{file}"))) {
            argument.replace(QLatin1String("{file}"), edit.localPath);
            placed = true;
        }
    }
    if (!placed)
        arguments.append(edit.localPath);
    // The editor runs detached and is not tracked; its saves are seen only through the watcher.
    if (!QProcess::startDetached(program, arguments)) {
        emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法启动编辑器：%1")).arg(program));
        return;
    }
    emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "已用编辑器打开 %1，每次保存都会上传，直到关闭这个窗口"))
                    .arg(edit.remotePath));
}

void RemoteFileEditor::drop(int id)
{
    // Taken by value, so its paths stay usable after the entry is gone.
    const Edit edit = m_edits.take(id);
    // The timer is owned by this object and would otherwise live on until it is destroyed.
    delete edit.settle;
    m_watcher->removePath(edit.localPath);
    m_watcher->removePath(QFileInfo(edit.localPath).absolutePath());
    // Removes the id folder with the copy, then its "-send" sibling with the side file.
    QDir(QFileInfo(edit.localPath).absolutePath()).removeRecursively();
    QDir(QFileInfo(edit.sidePath).absolutePath()).removeRecursively();
}

bool RemoteFileEditor::unsent(const Edit &edit) const
{
    // Nothing was edited before the download ended, and a missing copy has nothing to keep.
    if (edit.phase == Phase::Looking || edit.phase == Phase::Fetching || !QFileInfo::exists(edit.localPath))
        return false;
    // An unreadable copy hashes empty, counts as unsent, and keep() then fails to copy it.
    return hashOf(edit.localPath) != edit.sentHash;
}

bool RemoteFileEditor::mayClose()
{
    // Returns true only when the window may go now; when false, readyToClose follows once pending
    // work ends or the box of kept copies is closed.
    switch (m_closing) {
    case Closing::Done:
        return true;
    case Closing::Waiting:
        // A second close attempt while waiting stops waiting: unsent copies are kept and closing
        // goes on.
        return finishClosing();
    case Closing::No:
        break;
    }
    m_closing = Closing::Waiting;
    const QList<int> ids = m_edits.keys();
    for (const int id : ids) {
        Edit &edit = m_edits[id];
        // Downloads are cancelled and their edits dropped.
        if (edit.phase == Phase::Looking || edit.phase == Phase::Fetching) {
            // Nothing edited yet, and no editor is started for a window that goes.
            if (m_controller && edit.taskId >= 0)
                m_controller->cancelTask(edit.taskId);
            drop(id);
            continue;
        }
        // A check, a question or an upload on its way ends in editing again, and is waited for.
        if (edit.phase != Phase::Editing || !(edit.settle->isActive() || unsent(edit)))
            continue;
        // A save the watch may not have told yet: it counts once it stays as it is now.
        const QFileInfo info(edit.localPath);
        // The current size and time are recorded instead of -2, so a single quiet tick is enough
        // to send.
        edit.lookSize = info.size();
        edit.lookTime = info.lastModified().toMSecsSinceEpoch();
        edit.settle->start(m_settleMs);
        emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "正在上传 %1 的最后一次保存，完成后关闭窗口")).arg(edit.remotePath));
    }
    // Nothing pending finishes at once; otherwise checkClosing() finishes when the last edit is
    // back in Editing with no timer running.
    return !busy() && finishClosing();
}

bool RemoteFileEditor::busy() const
{
    return std::any_of(m_edits.cbegin(), m_edits.cend(), [](const Edit &edit) {
        // Busy while any edit is mid-lookup, check, question or transfer, or has a settle timer
        // running.
        return edit.phase != Phase::Editing || edit.settle->isActive();
    });
}

void RemoteFileEditor::checkClosing()
{
    if (m_closing == Closing::Waiting && !busy() && finishClosing())
        emit readyToClose();
}

bool RemoteFileEditor::finishClosing()
{
    // Set first, so the destructor does not keep the same copies a second time.
    m_closing = Closing::Done;
    QStringList kept;
    for (Edit &edit : m_edits) {
        // Timers are stopped, so no upload starts after the unsent copies are chosen.
        edit.settle->stop();
        if (!unsent(edit))
            continue;
        const QString where = keep(edit);
        if (where.isEmpty()) {
            emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "无法保留 %1 的本地副本")).arg(edit.remotePath));
            continue;
        }
        kept.append(QStringLiteral("%1\n    → %2").arg(edit.remotePath, where));
        emit status(tx(QT_TRANSLATE_NOOP("sftpDialog", "%1 的修改没有上传，已保存在 %2")).arg(edit.remotePath, where));
    }
    // True closes now; false shows where the copies went, and closing that box emits readyToClose.
    if (kept.isEmpty() || !m_window)
        return true;
    auto *box = new QMessageBox(m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "修改没有上传")));
    box->setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "编辑器中的这些修改没有上传到服务器，已保存在本机：\n%1"))
                     .arg(kept.join(QLatin1Char('\n'))));
    box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "确定")), QMessageBox::AcceptRole);
    connect(box, &QMessageBox::finished, this, &RemoteFileEditor::readyToClose);
    box->open();
    return false;
}

QString RemoteFileEditor::keep(const Edit &edit) const
{
    const QString root = keptFolder();
    // Second-resolution stamp; a second keep in the same second uses "<stamp>-2", and so on up to
    // 99.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QDir().mkpath(root) || !QFile::setPermissions(root, kPrivate))
        return {};
    // A folder of its own, so the file keeps its name beside others of the same name.
    for (int n = 1; n < 100; ++n) {
        const QString folder = root + QLatin1Char('/') + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (QFileInfo::exists(folder) || !QDir().mkdir(folder, kPrivate))
            continue;
        const QString target = folder + QLatin1Char('/') + QFileInfo(edit.localPath).fileName();
        if (!QFile::copy(edit.localPath, target))
            return {};
        // The kept copy is readable and writable by its owner only.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }
    return {};
}
