/*
 * Tests hand work to the worker only through queued calls (init, call), so it runs on the
 * harness's thread while the test goes on. The worker's signals come back through connections
 * whose context is the harness, so each lambda runs on the test's thread and fills the public
 * fields with no locking. Tests then read these fields, usually by polling until a value appears,
 * and look up events by task id. Destroying the harness cancels the worker and stops the thread.
 */
#pragma once

// Runs an SftpWorker on its own thread for tests and records what it reports, in order, on
// the test's thread.

#include "SftpWorker.h"

#include <QList>
#include <QObject>
#include <QThread>

// One signal from the worker. text holds the title for Started and the error for Finished, and is
// empty for Progress. done and total are set only for Progress, and ok only for Finished.
struct WorkerEvent
{
    enum Kind { Started, Progress, Finished };
    Kind kind;
    int taskId;
    QString text; // title or error
    qint64 done = 0;
    qint64 total = 0;
    bool ok = false;
};

class WorkerHarness : public QObject
{
    Q_OBJECT
public:
    // All connections are made before m_thread.start(), with the harness as context. Because the
    // worker lives on another thread, each signal is queued and its lambda runs on the harness's
    // thread.
    explicit WorkerHarness(const SshConfig &config)
    {
        worker = new SftpWorker(1, config);
        worker->moveToThread(&m_thread);
        // The worker has no parent and belongs to m_thread, so it is freed through deleteLater
        // when the thread finishes, not by the harness.
        connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &SftpWorker::sftpWorkerReady, this, [this] { ready = true; });
        connect(worker, &SftpWorker::initFailed, this, [this](const QString &message) { initFailure = message; });
        connect(worker, &SftpWorker::initialDirReady, this, [this](const QString &dir) { initialDir = dir; });
        connect(worker, &SftpWorker::hostKeyUnknown, this, [this](const QString &host, const QString &fp) {
            questionHost = host;
            questionFingerprint = fp;
        });
        connect(worker, &SftpWorker::entriesSkipped, this, [this](const QString &path, const QStringList &names) {
            skipped.append(path + QLatin1Char(':') + names.join(QLatin1Char('|')));
        });
        connect(worker, &SftpWorker::listingIncomplete, this, [this](const QString &path) { incomplete.append(path); });
        connect(worker, &SftpWorker::listDirReady, this, [this](const QString &path, const QList<RemoteFileInfo> &list) {
            listings.append({path, list});
        });
        connect(worker, &SftpWorker::started, this, [this](int id, const QString &title, const QString &) {
            events.append({WorkerEvent::Started, id, title});
        });
        connect(worker, &SftpWorker::progress, this, [this](int id, qint64 done, qint64 total) {
            events.append({WorkerEvent::Progress, id, QString(), done, total});
            // The event is recorded before the hook runs, so a hook that inspects events already
            // sees this progress step. A test can use the hook to act, such as cancelling, at a
            // chosen amount done.
            if (onProgress)
                onProgress(id, done);
        });
        connect(worker, &SftpWorker::finished, this, [this](int id, bool ok, const QString &error) {
            events.append({WorkerEvent::Finished, id, error, 0, 0, ok});
        });
        m_thread.start();
    }

    // cancel comes first so a running task returns. Otherwise quit could not end the event loop,
    // which only stops between slots, and wait would block until the transfer ended on its own.
    ~WorkerHarness() override
    {
        worker->cancel();
        m_thread.requestInterruption();
        m_thread.quit();
        m_thread.wait();
    }

    // Returns at once. The outcome arrives later as ready, initFailure or the host-key question
    // fields.
    void init() { QMetaObject::invokeMethod(worker, "sftpWorkerInit", Qt::QueuedConnection); }

    // The method is found by name at run time, so it must be a slot or invokable of SftpWorker,
    // and args must be in the form invokeMethod accepts.
    template<typename... Args>
    void call(const char *method, Args... args)
    {
        QMetaObject::invokeMethod(worker, method, Qt::QueuedConnection, args...);
    }

    // Returns the first Finished event for the id, or nullptr. The pointer goes into events and
    // must not be kept across anything that lets queued signals append to it.
    const WorkerEvent *finishedEvent(int taskId) const
    {
        for (const WorkerEvent &event : events) {
            if (event.kind == WorkerEvent::Finished && event.taskId == taskId)
                return &event;
        }
        return nullptr;
    }

    QList<WorkerEvent> eventsOf(int taskId) const
    {
        QList<WorkerEvent> result;
        for (const WorkerEvent &event : events) {
            if (event.taskId == taskId)
                result.append(event);
        }
        return result;
    }

    // Gives the position in arrival order, so tests can compare the order of two events. Returns
    // -1 when no event matches.
    int indexOf(WorkerEvent::Kind kind, int taskId) const
    {
        for (int i = 0; i < events.size(); ++i) {
            if (events.at(i).kind == kind && events.at(i).taskId == taskId)
                return i;
        }
        return -1;
    }

    SftpWorker *worker = nullptr;
    bool ready = false;
    QString initFailure;
    QString initialDir;
    QString questionHost;
    QString questionFingerprint;
    QStringList skipped;
    QStringList incomplete; // paths whose listing broke off
    // Each listing paired with the path it was asked for, in arrival order.
    QList<QPair<QString, QList<RemoteFileInfo>>> listings;
    QList<WorkerEvent> events;
    std::function<void(int, qint64)> onProgress;

private:
    QThread m_thread;
};
