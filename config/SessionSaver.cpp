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
    m_thread = QThread::create([this, files = prepare(sessions), existing] {
        m_outcome = write(files, existing, [this](int done, int total) {
            emit progress(done, total);
            return !m_stop;
        });
    });
    connect(m_thread, &QThread::finished, this, [this] {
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

QList<SessionSaver::File> SessionSaver::prepare(const QList<SessionInfo> &sessions)
{
    const QList<QByteArray> contents = ConfigManager::sessionFileContents(sessions);
    QList<File> files;
    files.reserve(sessions.size());
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        const SessionInfo &info = sessions.at(i);
        File file{SessionStore::sessionFilePath(info), info.name, contents.value(i)};
        // A blank name has no file of its own; a name too long for one has none either.
        if (info.name.trimmed().isEmpty() || !SessionStore::sessionNameFits(info.name))
            file.content.clear();
        files.append(file);
    }
    return files;
}

SessionSaver::Outcome SessionSaver::write(const QList<File> &files, Existing existing, const Progress &progress)
{
    Outcome outcome;
    QSet<QString> folders;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (progress && !progress(int(i), int(files.size()))) {
            outcome.stopped = true;
            break;
        }
        const File &file = files.at(i);
        if (existing == Existing::Keep && QFileInfo::exists(file.path))
            continue;
        const QString folder = QFileInfo(file.path).path();
        if (!folders.contains(folder)) {
            PrivateFiles::makeFolder(folder);
            folders.insert(folder);
        }
        if (!file.content.isEmpty() && writeWhole(file.path, file.content)) {
            outcome.files.append(file.path);
        } else {
            qCWarning(appLog) << "Could not save session" << file.name << "to" << file.path;
            outcome.failed.append(file.name);
        }
    }
    return outcome;
}
