/*
 * Saves a list of sessions in two stages. prepare() runs on the caller's thread: it protects each
 * session's secrets, fixes its target path and notes whether its name can have a file. write()
 * then builds every file's content in one call through a scratch folder and writes the files one
 * by one, recording each written path or failed name. save() runs both stages in a row; start()
 * runs prepare() at once and write() on a new thread, where stop() sets a flag that the progress
 * callback reads before each session.
 */
#include "SessionSaver.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "PrivateFiles.h"
#include "SessionStore.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QThread>

namespace {

// Written aside and moved into place (QSaveFile syncs it first): a stop, a full disk or a
// crash leaves the old file or the new one, never a part.
bool writeWhole(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write returns false before commit(), so the QSaveFile is discarded and the old file
    // at the path is left as it was.
    return file.write(content) == content.size() && file.commit();
}

} // namespace

SessionSaver::Outcome SessionSaver::save(const QList<SessionInfo> &sessions, Existing existing, const Progress &progress)
{
    return write(prepare(sessions), existing, progress);
}

SessionSaver::SessionSaver(QObject *parent)
    : QObject(parent)
{
}

SessionSaver::~SessionSaver()
{
    // The write loop sees the flag at its next progress check and ends; the thread is deleted here
    // because the finished handler cannot run once this object is gone.
    if (m_thread) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

void SessionSaver::start(const QList<SessionInfo> &sessions, Existing existing)
{
    Q_ASSERT(!m_thread);
    m_stop = false;
    // The batch is made here, on the calling thread, and copied into the lambda, so only the
    // keyless work runs on the new thread.
    m_thread = QThread::create([this, batch = prepare(sessions), existing] {
        m_outcome = write(batch, existing, [this](int done, int total) {
            emit progress(done, total);
            return !m_stop;
        });
    });
    connect(m_thread, &QThread::finished, this, [this] {
        // This runs on this object's thread; waiting first ensures the worker has finished writing
        // m_outcome before it is read.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        emit finished(m_outcome);
    });
    // Begins once the event loop runs again, so whoever started it can connect first.
    QMetaObject::invokeMethod(m_thread, [thread = m_thread] { thread->start(); }, Qt::QueuedConnection);
}

void SessionSaver::stop()
{
    m_stop = true;
}

SessionSaver::Batch SessionSaver::prepare(const QList<SessionInfo> &sessions)
{
    Batch batch;
    batch.scratchFolder = ConfigManager::dataFolder();
    for (const SessionInfo &info : sessions) {
        batch.sessions.append(ConfigManager::withSecretsProtected(info));
        batch.paths.append(SessionStore::sessionFilePath(info));
        // A blank name has no file of its own; a name too long for one has none either.
        batch.savable.append(!info.name.trimmed().isEmpty() && SessionStore::sessionNameFits(info.name));
    }
    return batch;
}

SessionSaver::Outcome SessionSaver::write(const Batch &batch, Existing existing, const Progress &progress)
{
    const QList<QByteArray> contents = ConfigManager::sessionFileContents(batch.sessions, batch.scratchFolder);
    Outcome outcome;
    QSet<QString> folders;
    const int total = int(batch.sessions.size());
    for (int i = 0; i < total; ++i) {
        // Called with i before session i is written, so done counts the sessions already handled;
        // false stops here and keeps the files written so far.
        if (progress && !progress(i, total)) {
            outcome.stopped = true;
            break;
        }
        const QString &path = batch.paths.at(i);
        if (existing == Existing::Keep && QFileInfo::exists(path))
            continue;
        const QString folder = QFileInfo(path).path();
        // Each distinct folder is made once per batch, not once per session.
        if (!folders.contains(folder)) {
            PrivateFiles::makeFolder(folder);
            folders.insert(folder);
        }
        // A session with no file of its own, or whose content came back empty, is counted as
        // failed; nothing is written for it.
        const QByteArray content = batch.savable.at(i) ? contents.value(i) : QByteArray();
        if (!content.isEmpty() && writeWhole(path, content)) {
            outcome.files.append(path);
        } else {
            qCWarning(appLog) << "Could not save session" << batch.sessions.at(i).name << "to" << path;
            outcome.failed.append(batch.sessions.at(i).name);
        }
    }
    return outcome;
}
