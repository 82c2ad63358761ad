#pragma once

#include "SessionInfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QThread;

// Saves many sessions at once, each into the file saveSession would write (the folder of its
// group, the file named after it), each written whole or not at all. The master key protects
// the secrets on the GUI thread; the rest needs no key and runs, for start(), on a thread of
// its own: the contents are made through one scratch settings file, then written a file each.
class SessionSaver : public QObject
{
    Q_OBJECT
public:
    enum class Existing { Keep, Replace }; // what becomes of a session file already there

    struct Outcome
    {
        QStringList files;  // the files written, in the order of the sessions
        QStringList failed; // the names of the sessions that could not be saved
        bool stopped = false;
    };

    // Hears of each session before it is saved; false stops there.
    using Progress = std::function<bool(int done, int total)>;

    // Saves on the calling thread, the GUI thread.
    static Outcome save(const QList<SessionInfo> &sessions, Existing existing, const Progress &progress = {});

    explicit SessionSaver(QObject *parent = nullptr);
    // Stops and waits for the file being written.
    ~SessionSaver() override;

    // Protects the secrets here; once the event loop runs again, a thread of its own makes and
    // writes the files. finished() follows.
    void start(const QList<SessionInfo> &sessions, Existing existing);
    // The files written so far stay; finished() follows once the one being written is done.
    void stop();

signals:
    void progress(int done, int total);
    void finished(const SessionSaver::Outcome &outcome);

private:
    struct Batch
    {
        QList<SessionInfo> sessions; // secrets protected
        QStringList paths;
        QList<bool> savable;         // false: no file can be made for that name
        QString scratchFolder;
    };
    static Batch prepare(const QList<SessionInfo> &sessions);
    static Outcome write(const Batch &batch, Existing existing, const Progress &progress);

    QThread *m_thread = nullptr;
    Outcome m_outcome; // written by the thread, read once it has ended
    std::atomic_bool m_stop{false};
};
