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
#include <string>
#include <utility>

namespace {

// The engine writes at most this many UTF-16 units per tick; feeding it no more than that
// keeps its own buffer empty between ticks.
constexpr int kEngineChunk = 32768;
// What the engine takes per frame of a flood: a screenful or two of lines.
constexpr int kFloodChunk = 4096;
constexpr qint64 kFrameMs = 16;
// Output that came this recently may be followed by more: the engine then takes small chunks
// and comes back between them to take in (and skip) what arrives.
constexpr qint64 kArrivalMs = 50;
// About what the buffer holds: more lines than this waiting may soon be skipped.
constexpr qint64 kSkipLookAheadLines = 5000;
// Longer SGR sequences end a skippable span, so that the pen kept in their place stays small.
constexpr qint64 kLongestPen = 256;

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
        m_outputQueue.append({text, acknowledge});
        scanSpan(text);
        m_outputSinceFeed = true;
        m_lastArrival.start();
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
    // The span at the head of the queue that may go unparsed: printable characters, tab, line
    // ends, and SGR sequences (ESC [ digits ; : m), which only change the pen.
    enum class Scan { Text, Escape, Parameters };

    static bool isPlain(char16_t c)
    {
        // Printable characters, tab and line ends: nothing that changes the emulator's modes,
        // attributes or cursor beyond its line (C1 controls excluded).
        return c >= 0x20 ? c != 0x7F && (c < 0x80 || c > 0x9F) : c == u'\n' || c == u'\r' || c == u'\t';
    }

    static bool isSgrParameter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u';' || c == u':'; }

    void scanSpan(QStringView text)
    {
        const char16_t *p = text.utf16();
        const char16_t *const end = p + text.size();
        while (p < end && !m_spanEnded) {
            if (m_scan == Scan::Text) {
                // Plain text runs make up nearly all of a flood: up to the next character that is
                // not plain, with its line feeds counted on the way.
                const char16_t *const run = p;
                qint64 lineFeeds = 0;
                while (p < end) {
                    const char16_t c = *p;
                    if (char16_t(c - 0x20) < 0x5F) { // ASCII printable, the common case
                        ++p;
                        continue;
                    }
                    if (!isPlain(c))
                        break;
                    lineFeeds += c == u'\n';
                    ++p;
                }
                // The end of the run's last printable character: back over its blanks and line ends.
                const char16_t *last = p;
                while (last > run && last[-1] <= 0x20)
                    --last;
                if (last > run)
                    m_spanLastPrintable = m_spanUnits + (last - run);
                m_spanUnits += p - run;
                m_spanLineFeeds += lineFeeds;
                if (p == end)
                    return;
                if (*p != 0x1B) {
                    m_spanEnded = true;
                    return;
                }
                m_scan = Scan::Escape;
                m_scanPartial = 1;
                ++p;
            } else if (m_scan == Scan::Escape) {
                if (*p != u'[') {
                    m_spanEnded = true;
                    return;
                }
                m_scan = Scan::Parameters;
                ++m_scanPartial;
                ++p;
            } else {
                const char16_t *const parameters = p;
                while (p < end && isSgrParameter(*p))
                    ++p;
                m_scanPartial += p - parameters;
                if (m_scanPartial > kLongestPen) {
                    m_spanEnded = true;
                    return;
                }
                if (p == end)
                    return;
                if (*p != u'm') {
                    m_spanEnded = true;
                    return;
                }
                m_spanUnits += m_scanPartial + 1;
                m_scanPartial = 0;
                m_scan = Scan::Text;
                ++p;
            }
        }
    }

    void rescanSpan()
    {
        m_spanUnits = 0;
        m_spanLineFeeds = 0;
        m_spanLastPrintable = 0;
        m_spanEnded = false;
        m_scan = Scan::Text;
        m_scanPartial = 0;
        for (const PendingOutput &pending : std::as_const(m_outputQueue)) {
            scanSpan(pending.text);
            if (m_spanEnded)
                break;
        }
    }

    // `taken` units left the head of the queue.
    void consumeSpan(QStringView taken)
    {
        if (taken.size() > m_spanUnits) {
            // What ended the span (or began a sequence not yet complete) is gone: look again.
            rescanSpan();
            return;
        }
        m_spanLineFeeds -= taken.count(u'\n');
        m_spanUnits -= taken.size();
        m_spanLastPrintable = qMax<qint64>(0, m_spanLastPrintable - taken.size());
    }

    // Skips the part of the span whose lines all scroll out of the buffer under the lines after
    // it, keeping what it does to the pen and the cursor's column; returns the engine's capacity
    // (0: nothing may be skipped now).
    int skipAhead()
    {
        const QJsonArray state = m_engine->evalValue(QStringLiteral("TerminalCore.skipState()")).toArray();
        const int capacity = state.at(0).toInt(0);
        if (capacity <= 0 || m_spanLineFeeds <= capacity)
            return capacity;
        const int cols = state.at(2).toInt(0);
        const bool wraps = state.at(3).toBool();

        // The last `capacity` line feeds of the span (and all after the first of them) are
        // parsed, which pushes every line in front of them out of the buffer; what goes before
        // them is walked here for what outlives it: the pen (the SGR sequences since the last
        // that resets it) and the column a line feed leaves the cursor in.
        const qint64 target = m_spanLineFeeds - capacity;
        // -1: the column depends on widths or tab stops only the emulator knows.
        int x = m_prefix.isEmpty() ? (wraps ? state.at(1).toInt(0) : -1) : m_prefixColumn;
        QString pen = m_prefixPen;
        qint64 lineFeeds = 0;
        qint64 at = 0;
        qint64 boundary = -1;
        qint64 boundaryLineFeeds = 0;
        int boundaryColumn = 0;
        QString boundaryPen;
        // The boundary's pen is the current one until the pen next changes: copied only then, not
        // at every line end.
        bool boundaryHasPen = false;
        QString sequence; // an SGR sequence cut by the end of a piece, so far
        bool inSequence = false;
        const auto endOfSgr = [&](QStringView sgr) {
            if (boundaryHasPen) {
                boundaryPen = pen;
                boundaryHasPen = false;
            }
            // ESC [ m, ESC [ 0 m and ESC [ 0 ; … m reset everything SGR sets, except an underline
            // colour's mode: before one of those, what came earlier matters no more.
            const QStringView parameters = sgr.mid(2, sgr.size() - 3);
            qsizetype first = 0;
            while (first < parameters.size() && parameters.at(first) == u'0')
                ++first;
            const bool resets = first == parameters.size() || parameters.at(first) == u';';
            if (resets && !pen.contains(QLatin1String("58")))
                pen = sgr.toString();
            else
                pen += sgr;
        };
        for (qsizetype piece = 0; piece < m_outputQueue.size() && lineFeeds < target; ++piece) {
            const QString &text = m_outputQueue.at(piece).text;
            const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
            const qsizetype n = text.size();
            const qint64 pieceStart = at;
            qsizetype i = 0;
            // Everything walked lies within the span: plain text and whole SGR sequences, each
            // sequence ending at its first `m`.
            const auto sequenceFrom = [&](qsizetype start) {
                const char16_t *m = std::char_traits<char16_t>::find(data + i, size_t(n - i), u'm');
                if (!m) {
                    sequence += QStringView(data + start, n - start);
                    inSequence = true;
                    i = n;
                    return;
                }
                i = m - data + 1;
                inSequence = false;
                if (sequence.isEmpty()) {
                    endOfSgr(QStringView(data + start, i - start));
                } else {
                    sequence += QStringView(data + start, i - start);
                    endOfSgr(sequence);
                    sequence.clear();
                }
            };
            if (inSequence)
                sequenceFrom(0);
            while (i < n && lineFeeds < target) {
                // A run of printable ASCII moves the cursor by its length, wrapping at the edge.
                const qsizetype run = i;
                while (i < n && char16_t(data[i] - 0x20) < 0x5F)
                    ++i;
                if (i > run && x >= 0) {
                    if (x >= cols)
                        x = 0; // the first character wraps onto a new line
                    const qsizetype end = x + (i - run);
                    x = end <= cols ? int(end) : cols > 0 ? int((end - 1) % cols) + 1 : 1;
                }
                if (i == n)
                    break;
                const char16_t c = data[i];
                if (c == 0x1B) {
                    ++i;
                    sequenceFrom(i - 1);
                } else if (c == u'\n') {
                    ++i;
                    ++lineFeeds;
                    if (x >= cols)
                        x = cols - 1;
                    if (x >= 0 && pieceStart + i < m_spanLastPrintable) {
                        boundary = pieceStart + i;
                        boundaryLineFeeds = lineFeeds;
                        boundaryColumn = x;
                        boundaryHasPen = true;
                    }
                } else {
                    ++i;
                    x = c == u'\r' ? 0 : -1;
                }
            }
            at = pieceStart + i;
        }
        if (boundary <= 0)
            return capacity;
        if (boundaryHasPen)
            boundaryPen = pen;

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
        m_spanUnits -= boundary;
        m_spanLineFeeds -= boundaryLineFeeds;
        m_spanLastPrintable -= boundary;
        m_skipped += boundary;
        // What the engine gets first: the pen, and the cursor moved to the column a full parse
        // leaves it in (on a line that the rest pushes out of the buffer anyway).
        m_prefixPen = boundaryPen;
        m_prefixColumn = boundaryColumn;
        m_prefix = boundaryPen + QStringLiteral("\r")
                   + (boundaryColumn > 0 ? QStringLiteral("\x1b[%1C").arg(boundaryColumn) : QString());
        if (acknowledged > 0)
            emit consumed(acknowledged);
        return capacity;
    }

    // Where a chunk should end so that no escape sequence is cut in two: the engine's parser is
    // then between sequences after it, which a skip needs. `text.size()` when nothing is cut.
    static qsizetype sequenceStart(const QString &text)
    {
        const qsizetype end = text.size();
        for (qsizetype at = end - 1; at >= qMax<qsizetype>(0, end - kLongestPen - 3); --at) {
            if (text.at(at) != QChar(0x1B))
                continue;
            for (qsizetype i = at + 1; i < end; ++i) {
                const char16_t c = text.at(i).unicode();
                if (!(c == u'[' && i == at + 1) && (c < 0x20 || c > 0x3F))
                    return end; // complete
            }
            return at;
        }
        return end;
    }

    void feedEngine()
    {
        if (m_engineBusy || m_outputQueue.isEmpty())
            return;
        // Worth a look once more than a screenful of lines waits. Nothing may be skipped while the
        // clamp holds back the start of a sequence.
        const int capacity = m_spanLineFeeds > m_rows && !m_clamp.holdsSequence() ? skipAhead() : 0;
        // More than a screenful of skippable lines waits and more keeps coming: what would be
        // parsed now mostly scrolls away under what follows, so the engine takes one small chunk
        // per frame and the thread takes in (and skips) the rest meanwhile. Between arrivals too,
        // once a good part of a buffer waits: parsing it all as it comes would leave nothing to
        // skip while the engine keeps up, at many times the cost.
        const bool keepsComing = m_outputSinceFeed
                                 || (m_lastArrival.isValid() && m_lastArrival.elapsed() < kFrameMs
                                     && m_spanLineFeeds > capacity / 4);
        const bool flooding = capacity > 0 && !m_spanEnded && keepsComing;
        if (flooding && m_lastFloodFeed.isValid() && m_lastFloodFeed.elapsed() < kFrameMs) {
            m_floodTimer->start(int(kFrameMs - m_lastFloodFeed.elapsed()));
            return;
        }
        if (flooding)
            m_lastFloodFeed.start();
        // A large chunk holds the thread for a long while (this interpreter parses under a
        // megabyte a second): only when nothing has arrived for a while, and never while more
        // lines wait than the buffer holds, so that the skip starts as soon as the engine allows.
        const bool arriving = m_lastArrival.isValid() && m_lastArrival.elapsed() < kArrivalMs;
        const bool skipSoon = m_spanLineFeeds > kSkipLookAheadLines && !m_spanEnded;
        // The end of a long skippable span is known (a prompt came after a flood, say): all of it
        // that is left gets parsed whatever arrives, so in large chunks, up to that end.
        const bool spanClosing = m_spanEnded && m_spanUnits > kFloodChunk;
        const int chunkLimit = spanClosing ? int(qMin<qint64>(kEngineChunk, m_spanUnits))
                               : flooding || arriving || skipSoon ? kFloodChunk
                                                                  : kEngineChunk;
        m_outputSinceFeed = false;

        // What a skip left for the engine to do first.
        QString chunk = std::exchange(m_prefix, QString());
        m_prefixPen.clear();
        const qsizetype prefixSize = chunk.size();
        m_inFlightAck = 0;
        bool lastAcknowledged = false;
        qsizetype lastTaken = 0;
        while (!m_outputQueue.isEmpty() && chunk.size() - prefixSize < chunkLimit) {
            PendingOutput &head = m_outputQueue.first();
            int take = int(qMin<qsizetype>(head.text.size(), chunkLimit - (chunk.size() - prefixSize)));
            if (take < head.text.size() && take > 0 && head.text.at(take - 1).isHighSurrogate())
                --take; // keep a surrogate pair together
            if (take <= 0)
                break;
            if (head.acknowledge)
                m_inFlightAck += take;
            lastAcknowledged = head.acknowledge;
            lastTaken = take;
            if (take == head.text.size()) {
                chunk += head.text;
                m_outputQueue.removeFirst();
            } else {
                chunk += head.text.left(take);
                head.text.remove(0, take);
            }
        }
        if (!m_outputQueue.isEmpty()) {
            // More follows: a sequence cut off at the end goes with the next chunk.
            const qsizetype cut = sequenceStart(chunk);
            const qsizetype back = chunk.size() - cut;
            if (back > 0 && back <= lastTaken && cut > prefixSize) {
                PendingOutput &head = m_outputQueue.first();
                if (head.acknowledge == lastAcknowledged)
                    head.text.prepend(QStringView(chunk).mid(cut));
                else
                    m_outputQueue.prepend({chunk.mid(cut), lastAcknowledged});
                if (lastAcknowledged)
                    m_inFlightAck -= back;
                chunk.truncate(cut);
            }
        }
        consumeSpan(QStringView(chunk).mid(prefixSize));

        // Busy before the queue shrinks, so that nobody sees the emulator idle in between.
        m_engineBusy = true;
        m_pending -= chunk.size() - prefixSize;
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
    // The span at the head of the queue that may go unparsed: its length, its line feeds, the end
    // of its last printable character, whether something else ends it, and a sequence that may
    // still turn out to be SGR (its state and length so far).
    qint64 m_spanUnits = 0;
    qint64 m_spanLineFeeds = 0;
    qint64 m_spanLastPrintable = 0;
    bool m_spanEnded = false;
    Scan m_scan = Scan::Text;
    qint64 m_scanPartial = 0;
    // Left by a skip for the engine, before the rest of the queue: the pen's SGR sequences and
    // the cursor's column, as text; the pen and the column apart, for a next skip before it goes.
    QString m_prefix;
    QString m_prefixPen;
    int m_prefixColumn = 0;
    QTimer *m_engineWroteTimer = nullptr;
    // A flood that holds more lines than the buffer while more keeps coming: most of what would
    // be parsed now scrolls away under what follows, so the engine takes one small chunk per
    // frame and the rest of the time goes to taking in (and skipping) output.
    bool m_outputSinceFeed = false; // output arrived since the last chunk was handed over
    QElapsedTimer m_lastFloodFeed;
    QElapsedTimer m_lastArrival;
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

void TerminalEmulator::setShown(bool shown)
{
    const QString script = shown ? QStringLiteral("TerminalFSM.setShown(true);") : QStringLiteral("TerminalFSM.setShown(false);");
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
