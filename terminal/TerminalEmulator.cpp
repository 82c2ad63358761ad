#include "TerminalEmulator.h"

#include "JsBridge.h"
#include "Logging.h"
#include "QuickJSWrapper.h"
#include "SequenceClamp.h"
#include "TerminalScripts.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <utility>

namespace {

// The engine writes at most this many UTF-16 units per tick; feeding it no more than that
// keeps its own buffer empty between ticks.
constexpr int kEngineChunk = 32768;
// What the engine takes per frame of a flood: a screenful or two of lines.
constexpr int kFloodChunk = 4096;
constexpr qint64 kFrameMs = 16;
constexpr qint64 kSkipLookAheadLines = 5000;

QString jsString(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)) + QStringLiteral("[0]");
}

} // namespace

// The emulator's thread side: owns the engine and the output queue. Everything here runs on
// the emulator's thread except the atomics, which the handle reads.
class EmulatorWorker : public QObject
{
    Q_OBJECT

public:
    std::atomic<qint64> m_pending{0}; // units handed to the handle and not yet parsed or skipped
    std::atomic<qint64> m_skipped{0};
    std::atomic_bool m_engineBusy{false};

    ~EmulatorWorker() override
    {
        // The engine's timers call into the bridge; both go before anything else.
        m_engine.reset();
        m_bridge.reset();
    }

    QuickJSWrapper *engine() const { return m_engine.get(); }

    void start()
    {
        m_bridge = std::make_unique<JsBridge>();
        m_engine = std::make_unique<QuickJSWrapper>();
        m_engine->registerJsBridge(m_bridge.get());
        if (!m_engine->init())
            qFatal("QuickJS init failed");
        TerminalScripts::load(*m_engine);
        connect(m_bridge.get(), &JsBridge::flushReceived, this, &EmulatorWorker::frame);

        // A zero timer queued behind the engine's own zero-delay write tick: when it fires, the
        // chunk handed to the engine has been written.
        m_engineWroteTimer = new QTimer(this);
        m_engineWroteTimer->setSingleShot(true);
        m_engineWroteTimer->setInterval(0);
        m_engineWroteTimer->setTimerType(Qt::PreciseTimer);
        connect(m_engineWroteTimer, &QTimer::timeout, this, &EmulatorWorker::onEngineWrote);
        m_floodTimer = new QTimer(this);
        m_floodTimer->setSingleShot(true);
        m_floodTimer->setTimerType(Qt::PreciseTimer);
        connect(m_floodTimer, &QTimer::timeout, this, &EmulatorWorker::feedEngine);
    }

    void write(const QString &text, bool acknowledge)
    {
        if (!m_engine->isReady()) {
            qCWarning(webLog) << "QuickJS not ready, drop data";
            m_pending -= text.size();
            if (acknowledge)
                emit consumed(text.size());
            return;
        }
        if (text.isEmpty())
            return;
        scanPlain(text);
        m_outputQueue.append({text, acknowledge});
        m_outputSinceFeed = true;
        if (!m_floodTimer->isActive())
            feedEngine();
    }

    void forgetAcknowledgements()
    {
        for (PendingOutput &pending : m_outputQueue)
            pending.acknowledge = false;
        m_inFlightAck = 0;
    }

    void eval(const QString &source) { m_engine->eval(source.toUtf8()); }

    void resize(int cols, int rows)
    {
        // As the scripts do: the emulator refuses less than two columns or rows.
        if (cols >= 2 && rows >= 2) {
            m_cols = cols;
            m_rows = rows;
        }
        eval(QStringLiteral("resizeTerminal(%1, %2);").arg(cols).arg(rows));
    }

signals:
    void frame(const QJsonObject &message);
    void consumed(qint64 characters);

private:
    static bool isPlain(char16_t c)
    {
        // Printable characters, tab and line ends: nothing that changes the emulator's modes,
        // attributes or cursor beyond its line (C1 controls excluded).
        return c >= 0x20 ? c != 0x7F && (c < 0x80 || c > 0x9F) : c == u'\n' || c == u'\r' || c == u'\t';
    }

    void scanPlain(const QString &text)
    {
        if (m_plainEnded)
            return;
        const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype n = text.size();
        qsizetype i = 0;
        qint64 lineFeeds = 0;
        for (; i < n; ++i) {
            const char16_t c = data[i];
            if (!isPlain(c)) {
                m_plainEnded = true;
                break;
            }
            lineFeeds += c == u'\n';
        }
        m_plainUnits += i;
        m_plainLineFeeds += lineFeeds;
    }

    void consumePlain(const QString &chunk)
    {
        const qint64 plainPart = qMin<qint64>(chunk.size(), m_plainUnits);
        m_plainLineFeeds -= QStringView(chunk).left(plainPart).count(u'\n');
        m_plainUnits -= plainPart;
        if (plainPart < chunk.size()) {
            // The character that ended the plain text is gone: look at what follows it.
            m_plainUnits = 0;
            m_plainLineFeeds = 0;
            m_plainEnded = false;
            for (const PendingOutput &pending : std::as_const(m_outputQueue))
                scanPlain(pending.text);
        }
    }

    int skipAhead()
    {
        const int capacity = m_engine->evalValue(QStringLiteral("TerminalCore.skipCapacity()")).toInt(0);
        if (capacity <= 0 || m_plainLineFeeds <= capacity)
            return capacity;

        // From the end of the plain text backwards: the last `capacity` line feeds (and all after
        // the first of them) are parsed, which pushes every line in front of them out of the
        // buffer. The skipped part ends right after a CR LF, so the cursor stands at the start of
        // a new bottom line either way, and what is parsed holds a printable character of its own.
        qsizetype piece = 0;
        qint64 pieceStart = 0;
        while (piece < m_outputQueue.size() && pieceStart + m_outputQueue.at(piece).text.size() < m_plainUnits) {
            pieceStart += m_outputQueue.at(piece).text.size();
            ++piece;
        }
        const auto charAt = [&](qint64 at) {
            while (at < pieceStart) {
                --piece;
                pieceStart -= m_outputQueue.at(piece).text.size();
            }
            return m_outputQueue.at(piece).text.at(at - pieceStart).unicode();
        };
        qint64 lineFeeds = 0;
        bool printable = false;
        qint64 boundary = -1;
        for (qint64 at = m_plainUnits - 1; at >= 1; --at) {
            const char16_t c = charAt(at);
            if (c == u'\n') {
                if (lineFeeds >= capacity && printable && charAt(at - 1) == u'\r') {
                    boundary = at + 1;
                    break;
                }
                ++lineFeeds;
            } else if (c > 0x20) {
                printable = true;
            }
        }
        if (boundary <= 0)
            return capacity;

        qint64 acknowledged = 0;
        qint64 remaining = boundary;
        while (remaining > 0) {
            PendingOutput &head = m_outputQueue.first();
            const qint64 take = qMin<qint64>(head.text.size(), remaining);
            if (head.acknowledge)
                acknowledged += take;
            if (take == head.text.size())
                m_outputQueue.removeFirst();
            else
                head.text.remove(0, take);
            remaining -= take;
        }
        m_pending -= boundary;
        m_plainUnits -= boundary;
        m_plainLineFeeds = lineFeeds;
        m_skipped += boundary;
        if (acknowledged > 0)
            emit consumed(acknowledged);
        return capacity;
    }

    void feedEngine()
    {
        if (m_engineBusy || m_outputQueue.isEmpty())
            return;
        // Only worth a look when far more lines wait than the buffer can hold.
        // Nothing may be skipped while the clamp holds back the start of a sequence.
        const int capacity = m_plainLineFeeds > kSkipLookAheadLines && !m_clamp.holdsSequence() ? skipAhead() : 0;
        const bool flooding = capacity > 0 && m_plainLineFeeds >= capacity && !m_plainEnded && m_outputSinceFeed;
        if (flooding && m_lastFloodFeed.isValid() && m_lastFloodFeed.elapsed() < kFrameMs) {
            m_floodTimer->start(int(kFrameMs - m_lastFloodFeed.elapsed()));
            return;
        }
        if (flooding)
            m_lastFloodFeed.start();
        const int chunkLimit = flooding ? kFloodChunk : kEngineChunk;
        m_outputSinceFeed = false;

        QString chunk;
        m_inFlightAck = 0;
        while (!m_outputQueue.isEmpty() && chunk.size() < chunkLimit) {
            PendingOutput &head = m_outputQueue.first();
            int take = int(qMin<qsizetype>(head.text.size(), chunkLimit - chunk.size()));
            if (take < head.text.size() && take > 0 && head.text.at(take - 1).isHighSurrogate())
                --take; // keep a surrogate pair together
            if (take <= 0)
                break;
            if (head.acknowledge)
                m_inFlightAck += take;
            if (take == head.text.size()) {
                chunk += head.text;
                m_outputQueue.removeFirst();
            } else {
                chunk += head.text.left(take);
                head.text.remove(0, take);
            }
        }
        consumePlain(chunk);

        // Busy before the queue shrinks, so that nobody sees the emulator idle in between.
        m_engineBusy = true;
        m_pending -= chunk.size();
        chunk = m_clamp.apply(chunk, m_rows, m_cols);
        if (!chunk.isEmpty() && !m_engine->call(QStringLiteral("onRemoteData"), chunk))
            qCWarning(webLog) << "onRemoteData failed";
        // The engine writes on its next zero-delay tick; ours is queued right behind it.
        m_engineWroteTimer->start();
    }

    void onEngineWrote()
    {
        if (m_inFlightAck > 0)
            emit consumed(m_inFlightAck);
        m_inFlightAck = 0;
        m_engineBusy = false;
        feedEngine();
    }

    std::unique_ptr<JsBridge> m_bridge;
    std::unique_ptr<QuickJSWrapper> m_engine;

    // Output waiting for the engine, handed over one chunk per engine write so that the
    // engine's own buffer stays small; the transport reads on only as the engine catches up.
    struct PendingOutput
    {
        QString text;
        bool acknowledge; // the sender waits for it to be processed
    };
    QList<PendingOutput> m_outputQueue;
    SequenceClamp m_clamp; // between the queue and the engine, which has this size:
    int m_cols = 80;
    int m_rows = 24;
    qint64 m_inFlightAck = 0; // units of the chunk being written that the sender counts
    // Plain text at the head of the queue: its length, its line feeds, and whether a character
    // that is not plain ends it.
    qint64 m_plainUnits = 0;
    qint64 m_plainLineFeeds = 0;
    bool m_plainEnded = false;
    QTimer *m_engineWroteTimer = nullptr;
    // A flood that holds more lines than the buffer while more keeps coming: most of what would
    // be parsed now scrolls away under what follows, so the engine takes one small chunk per
    // frame and the rest of the time goes to taking in (and skipping) output.
    bool m_outputSinceFeed = false; // output arrived since the last chunk was handed over
    QElapsedTimer m_lastFloodFeed;
    QTimer *m_floodTimer = nullptr;
};

TerminalEmulator::TerminalEmulator(QObject *parent)
    : QObject(parent)
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TerminalEmulator"));
    m_worker = new EmulatorWorker;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &EmulatorWorker::start);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &EmulatorWorker::frame, this, &TerminalEmulator::frame);
    connect(m_worker, &EmulatorWorker::consumed, this, &TerminalEmulator::consumed);
    m_thread->start();
}

TerminalEmulator::~TerminalEmulator()
{
    // The worker (and with it the engine and its timers) is deleted on its thread as it ends.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void TerminalEmulator::write(const QString &text, bool acknowledge)
{
    m_worker->m_pending += text.size();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, text, acknowledge] { worker->write(text, acknowledge); });
}

void TerminalEmulator::forgetAcknowledgements()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->forgetAcknowledgements(); });
}

void TerminalEmulator::resize(int cols, int rows)
{
    QMetaObject::invokeMethod(m_worker, [this, worker = m_worker, cols, rows] {
        worker->resize(cols, rows);
        emit resized();
    });
}

void TerminalEmulator::scrollToLine(int line)
{
    QMetaObject::invokeMethod(m_worker, [this, worker = m_worker, line] {
        worker->eval(QStringLiteral("scrollToLine(%1);").arg(line));
        emit scrolled();
    });
}

void TerminalEmulator::scrollToBottom()
{
    QMetaObject::invokeMethod(m_worker, [this, worker = m_worker] {
        worker->eval(QStringLiteral("scrollToBottom();"));
        emit scrolled();
    });
}

void TerminalEmulator::clear(bool scrollback)
{
    const QString script = scrollback ? QStringLiteral("term.write('\\x1b[3J', function () { "
                                                       "TerminalFSM.pushEvent('OutPut', 1); }); term.clear();")
                                      : QStringLiteral("term.clear(); TerminalFSM.pushEvent('OutPut', 1);");
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, script] { worker->eval(script); });
}

void TerminalEmulator::find(int id, const QString &query, bool caseSensitive)
{
    QMetaObject::invokeMethod(m_worker, [this, worker = m_worker, id, query, caseSensitive] {
        const QJsonArray matches =
            worker->engine()
                ->evalValue(QStringLiteral("TerminalSearch.find(%1, %2)")
                                .arg(jsString(query), caseSensitive ? QStringLiteral("true") : QStringLiteral("false")))
                .toArray();
        emit found(id, matches);
    });
}

void TerminalEmulator::readBuffer(int id)
{
    QMetaObject::invokeMethod(m_worker, [this, worker = m_worker, id] {
        const QString dump = worker->engine()->evalString("TerminalCore.dumpBuffer()");
        QString text;
        const QJsonArray lines = QJsonDocument::fromJson(dump.toUtf8()).array();
        for (const QJsonValue &line : lines)
            text += line.toString() + QLatin1Char('\n');
        emit bufferText(id, text);
    });
}

qint64 TerminalEmulator::pendingOutputSize() const
{
    return m_worker->m_pending;
}

qint64 TerminalEmulator::skippedOutput() const
{
    return m_worker->m_skipped;
}

bool TerminalEmulator::isBusy() const
{
    return m_worker->m_pending > 0 || m_worker->m_engineBusy;
}

void TerminalEmulator::runOnEngine(std::function<void(QuickJSWrapper &)> task)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, task = std::move(task)] { task(*worker->engine()); });
}

#include "TerminalEmulator.moc"
