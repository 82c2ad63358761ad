#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class EmulatorWorker;
class QThread;
class QuickJSWrapper;

// One terminal tab's emulator: xterm.js headless and our scripts in a QuickJS runtime of their
// own, the output waiting for them, and the skip over output that would scroll out of the buffer
// unseen. The runtime, its script timers and the output queue live on a thread of the
// emulator's own, so a busy tab never holds up the GUI thread or another tab.
//
// This object is the GUI thread's handle: every request below is queued to that thread in the
// order it is made and returns at once; results come back as signals on the GUI thread. Owned by
// the tab's TerminalWidget; destroying it ends the thread (after the chunk being parsed, if any).
// Knows nothing of the transport: whoever feeds it output (the SSH controller today) acknowledges
// what it reports as consumed.
class TerminalEmulator : public QObject
{
    Q_OBJECT

public:
    explicit TerminalEmulator(QObject *parent = nullptr);
    ~TerminalEmulator() override;

    // Output for the emulator, in arrival order. acknowledge: counted in consumed() once parsed or
    // skipped (output the tab shows of its own, like notices, is not).
    void write(const QString &text, bool acknowledge);
    // Output already queued is owed to nobody any more (a new connection starts).
    void forgetAcknowledgements();
    // Each answered by resized() / scrolled() once the emulator has done it; change messages
    // that come before the answer were made before the request.
    void resize(int cols, int rows);
    void scrollToLine(int line);
    void scrollToBottom();
    void clear(bool scrollback);
    // A tab out of sight gets no change messages (except for new input modes); shown again, one
    // message brings its screen up to date.
    void setShown(bool shown);
    // Every match of `query` in the whole buffer, answered by found(id, …).
    void find(int id, const QString &query, bool caseSensitive);
    // The whole buffer as text, one line end after every line, answered by bufferText(id, …).
    void readBuffer(int id);

    // Output handed to write() and not yet given to the parser or skipped, in UTF-16 units.
    qint64 pendingOutputSize() const;
    // Output never parsed because it would have scrolled out of the buffer unseen.
    qint64 skippedOutput() const;
    // Output waits or the parser has some it has not finished.
    bool isBusy() const;

    // Runs `task` with the engine on the emulator's thread (tests and benchmarks look inside).
    void runOnEngine(std::function<void(QuickJSWrapper &)> task);

signals:
    // A change message of the scripts' renderer ("flush"), already parsed.
    void frame(const QJsonObject &message);
    void consumed(qint64 characters);
    void resized();
    void scrolled();
    // Matches as [row, col, endRow, endCol] (end column exclusive), top to bottom.
    void found(int id, const QJsonArray &matches);
    void bufferText(int id, const QString &text);

private:
    QThread *m_thread = nullptr;
    EmulatorWorker *m_worker = nullptr; // lives on m_thread, deleted there when it finishes
};
