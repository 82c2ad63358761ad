#include "TerminalWidget.h"

#include "ConfigManager.h"
#include "JsBridge.h"
#include "Logging.h"
#include "LoginPromptDialog.h"
#include "QuickJSWrapper.h"
#include "SilenceNotice.h"
#include "SshConfig.h"
#include "SshWorker.h"
#include "TerminalController.h"
#include "TerminalScripts.h"
#include "TerminalView.h"
#include "TranslationManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QJsonArray>
#include <QMutexLocker>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The engine writes at most this many UTF-16 units per tick; feeding it no more than that
// keeps its own buffer empty between ticks.
constexpr int kEngineChunk = 32768;
// What the engine takes per frame of a flood: a screenful or two of lines.
constexpr int kFloodChunk = 4096;

int intMember(const QJsonObject &msg, const char *name)
{
    return msg.value(QLatin1String(name)).toInt(0);
}

} // namespace

TerminalWidget::TerminalWidget(QWidget *parent)
    : QWidget(parent)
{
    qCInfo(uiLog) << "TerminaWidget created:" << static_cast<void *>(this);

    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button come through from the view: for programs that read every move
    // and for links under the mouse.
    setMouseTracking(true);
    if (parent)
        parent->installEventFilter(this);

    m_controller = new TerminalController(this);
    m_controller->setOutputLimit(kOutputLimit, kPlainOutputLimit);
    m_view = new TerminalView(this, nullptr);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_bridge = new JsBridge(this);
    m_bridge->setOwner(this);

    initJs();
    initScrollBar();

    m_blinkTimer.setInterval(500);
    connect(&m_blinkTimer, &QTimer::timeout, this, &TerminalWidget::onCursorBlink);
    m_blinkTimer.start();

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_repaintTimer, &QTimer::timeout, this, &TerminalWidget::doRepaint);

    m_scrollBarTimer.setSingleShot(true);
    m_scrollBarTimer.setInterval(30);

    // A zero timer queued behind the engine's own zero-delay write tick: when it fires, the
    // chunk handed to the engine has been written.
    m_engineWroteTimer.setSingleShot(true);
    m_engineWroteTimer.setInterval(0);
    m_engineWroteTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_engineWroteTimer, &QTimer::timeout, this, &TerminalWidget::onEngineWrote);
    m_floodTimer.setSingleShot(true);
    m_floodTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_floodTimer, &QTimer::timeout, this, &TerminalWidget::feedEngine);

    connect(m_bridge, &JsBridge::flushReceived, this, &TerminalWidget::onJsFlush, Qt::QueuedConnection);
    connect(&m_scrollBarTimer, &QTimer::timeout, this, &TerminalWidget::doScrollBarUpdate, Qt::QueuedConnection);
    connect(m_view, &TerminalView::ptyResizeRequested, this, &TerminalWidget::onPtyResizeRequested);
    connect(m_controller, &TerminalController::outputReady, this, &TerminalWidget::onControllerOutput,
            Qt::QueuedConnection);
    connect(m_controller, &TerminalController::connected, m_view, &TerminalView::notifySshReady);
    auto *silence = new SilenceNotice(this);
    connect(m_controller, &TerminalController::serverSilent, silence, &SilenceNotice::setSeconds);
    connect(m_controller, &TerminalController::closed, silence, [silence] { silence->setSeconds(0); });
    connect(m_controller, &TerminalController::connected, this, [this] {
        m_connected = true;
        m_reconnectAttempts = 0;
    });
    connect(m_controller, &TerminalController::closed, this, &TerminalWidget::onConnectionClosed);
    m_autoReconnectTimer.setSingleShot(true);
    connect(&m_autoReconnectTimer, &QTimer::timeout, this, &TerminalWidget::reconnect);
    connect(m_controller, &TerminalController::hostKeyUnknown, this, &TerminalWidget::onHostKeyUnknown,
            Qt::QueuedConnection);
    connect(this, &TerminalWidget::hostKeyRejected, m_controller, &TerminalController::hostKeyRejected,
            Qt::QueuedConnection);
    connect(this, &TerminalWidget::hostKeyAcceptedSave, m_controller, &TerminalController::hostKeyAcceptedSave,
            Qt::QueuedConnection);
    connect(this, &TerminalWidget::hostKeyAcceptedOnce, m_controller, &TerminalController::hostKeyAcceptedOnce,
            Qt::QueuedConnection);
    connect(m_controller, &TerminalController::prompt, this, &TerminalWidget::onLoginPrompt, Qt::QueuedConnection);
    connect(m_controller, &TerminalController::secretConfirmed, this, &TerminalWidget::onSecretConfirmed,
            Qt::QueuedConnection);
    connect(this, &TerminalWidget::commandWindowInput, m_controller, &TerminalController::sendCommand,
            Qt::QueuedConnection);
    connect(this, &TerminalWidget::localInput, m_controller, &TerminalController::sendInput,
            Qt::QueuedConnection);
}

TerminalWidget::~TerminalWidget()
{
    // The engine's timers call into the bridge; both go before anything else of the tab.
    delete m_engine;
    m_engine = nullptr;
}

void TerminalWidget::initJs()
{
    if (m_engineInitialized)
        return;
    m_engine = new QuickJSWrapper(nullptr);
    m_engine->registerJsBridge(m_bridge);
    if (!m_engine->init())
        qFatal("QuickJS init failed");
    TerminalScripts::load(*m_engine);
    m_engineInitialized = true;
}

// ---------------------------------------------------------------------------------------------
// Session

void TerminalWidget::setSessionInfo(const SessionInfo &info)
{
    m_session = info;
}

void TerminalWidget::startSession(const SessionInfo &info)
{
    setSessionInfo(info);
    m_userClosed = false;
    m_reconnectOffered = false;
    m_autoReconnectTimer.stop();

    SshConfig config;
    config.host = info.host;
    config.port = info.port;
    config.user = info.username;
    config.password = info.password;
    config.keepaliveInterval = ConfigManager::instance()->globalConfig().keepaliveInterval;
    config.keyFile = info.keyfile;
    config.passphrase = info.passphrase;
    if (info.auth == QLatin1String("automatic"))
        config.auth = SshAuthMethod::Automatic;
    else if (info.auth == QLatin1String("keyfile"))
        config.auth = SshAuthMethod::KeyFile;
    else
        config.auth = SshAuthMethod::Password;
    config.interactive = true;

    const QString banner = TranslationManager::translate(QStringLiteral("MainWindow"),
                                                         QStringLiteral(QT_TRANSLATE_NOOP("MainWindow",
                                                                                          "正在连接 %1@%2:%3 ...")))
                               .arg(info.username, info.host, QString::number(info.port));
    // After earlier output (the notice of a closed connection) the banner takes a line of its own.
    const bool midLine = !m_lastOutput.isNull() && m_lastOutput != QLatin1Char('\n');
    onRemoteSshOutput((midLine ? QStringLiteral("\r\n") : QString()) + banner + QStringLiteral("\r\n\r\n"));
    activateTerminal();
    // Output of an earlier connection still on its way to the engine is owed to nobody now.
    for (PendingOutput &pending : m_outputQueue)
        pending.acknowledge = false;
    m_inFlightAck = 0;
    m_controller->connectTo(config);
    resetPtyResizeState();
}

void TerminalWidget::reconnect()
{
    if (m_reconnectPending || !m_controller)
        return;
    ++m_reconnectAttempts;
    prepareForDeletion();
    // The controller takes a new connection only once the old worker thread is gone, which
    // happens a moment after the close; start the session again then.
    QThread *oldThread = m_controller->findChild<QThread *>();
    if (!oldThread) {
        startSession(m_session);
        return;
    }
    m_reconnectPending = true;
    connect(oldThread, &QObject::destroyed, this, [this] {
        if (!std::exchange(m_reconnectPending, false))
            return;
        startSession(m_session);
    }, Qt::SingleShotConnection);
}

void TerminalWidget::prepareForDeletion()
{
    m_connected = false;
    m_userClosed = true;
    m_reconnectOffered = false;
    m_autoReconnectTimer.stop();
    m_reconnectPending = false;
    if (m_controller)
        m_controller->close();
    resetPtyResizeState();
}

void TerminalWidget::onConnectionClosed()
{
    m_connected = false;
    if (m_userClosed)
        return;
    // The connection dropped (or never came up): one key brings it back, the old text stays.
    m_reconnectOffered = true;
    const auto text = [](const char *key) {
        return TranslationManager::translate(QStringLiteral("MainWindow"), QString::fromUtf8(key));
    };
    QString notice;
    if (m_session.autoReconnect && m_reconnectAttempts < kAutoReconnectAttempts) {
        const int seconds = qMin(kAutoReconnectFirstSeconds << m_reconnectAttempts, kAutoReconnectMaxSeconds);
        m_autoReconnectTimer.start(seconds * 1000);
        notice = text(QT_TRANSLATE_NOOP("MainWindow", "%1 秒后自动重新连接，按 Enter 键立即重新连接")).arg(seconds);
    } else {
        notice = text(QT_TRANSLATE_NOOP("MainWindow", "按 Enter 键重新连接"));
    }
    // Queued behind the controller's own disconnect notice, which is on its way already.
    const QString line = QStringLiteral("\r\n") + notice + QStringLiteral("\r\n");
    QMetaObject::invokeMethod(this, [this, line] { onRemoteSshOutput(line); }, Qt::QueuedConnection);
}


void TerminalWidget::resetPtyResizeState()
{
    m_rows = -1;
    m_cols = -1;
    qCInfo(uiLog) << "resetPtyResizeState: the next engine message re-creates the screen";
}

void TerminalWidget::activateTerminal()
{
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void TerminalWidget::setFontSize(int size)
{
    if (size < 1 || !m_view)
        return;
    m_view->setFontSize(size);
}

void TerminalWidget::setFontFamily(const QString &family)
{
    if (m_view)
        m_view->setFontFamily(family);
}

void TerminalWidget::onLoginPrompt(const SshPrompt &prompt)
{
    // Closing the tab instead of answering ends the wait as a cancellation.
    TerminalController *controller = m_controller;
    LoginPromptDialog::ask(
        prompt, this, controller,
        [controller](const QStringList &answers, bool save) { emit controller->promptAnswered(answers, save); },
        [controller] { emit controller->promptCancelled(); });
}

void TerminalWidget::onSecretConfirmed(int kind, const QString &secret)
{
    if (kind == SshPrompt::Passphrase)
        m_session.passphrase = secret;
    else
        m_session.password = secret;
    emit sessionSecretConfirmed(m_session);
}

void TerminalWidget::onHostKeyUnknown(const QString &host, const QString &fp, bool changed)
{
    emit hostKeyUnknown(host, fp, changed);
}

// ---------------------------------------------------------------------------------------------
// Remote output into the engine

void TerminalWidget::onRemoteSshOutput(const QString &text)
{
    queueOutput(text, false);
}

void TerminalWidget::onControllerOutput(const QString &text)
{
    queueOutput(text, true);
}

void TerminalWidget::queueOutput(const QString &text, bool acknowledge)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        const QString copy = text;
        QMetaObject::invokeMethod(this, [this, copy, acknowledge] { queueOutput(copy, acknowledge); },
                                  Qt::QueuedConnection);
        return;
    }
    if (!m_engine || !m_engine->isReady()) {
        qCWarning(webLog) << "QuickJS not ready, drop data";
        if (acknowledge)
            m_controller->acknowledgeProcessed(text.size());
        return;
    }
    if (text.isEmpty())
        return;
    m_lastOutput = text.back();
    scanPlain(text);
    m_outputQueue.append({text, acknowledge});
    m_outputQueued += text.size();
    m_outputSinceFeed = true;
    if (!m_floodTimer.isActive())
        feedEngine();
}

bool TerminalWidget::isPlain(char16_t c)
{
    // Printable characters, tab and line ends: nothing that changes the emulator's modes,
    // attributes or cursor beyond its line (C1 controls excluded).
    return c >= 0x20 ? c != 0x7F && (c < 0x80 || c > 0x9F) : c == u'\n' || c == u'\r' || c == u'\t';
}

void TerminalWidget::scanPlain(const QString &text)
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

void TerminalWidget::consumePlain(const QString &chunk)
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

int TerminalWidget::skipAhead()
{
    const int capacity = m_engine->evalValue(QStringLiteral("TerminalCore.skipCapacity()")).toInt(0);
    if (capacity <= 0 || m_plainLineFeeds <= capacity)
        return capacity;

    // From the end of the plain text backwards: the last `capacity` line feeds (and all after the
    // first of them) are parsed, which pushes every line in front of them out of the buffer. The
    // skipped part ends right after a CR LF, so the cursor stands at the start of a new bottom
    // line either way, and what is parsed holds a printable character of its own.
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
    m_outputQueued -= boundary;
    m_plainUnits -= boundary;
    m_plainLineFeeds = lineFeeds;
    m_skippedOutput += boundary;
    if (acknowledged > 0)
        m_controller->acknowledgeProcessed(acknowledged);
    return capacity;
}

void TerminalWidget::feedEngine()
{
    if (m_engineBusy || m_outputQueue.isEmpty())
        return;
    // Only worth a look when far more lines wait than the buffer can hold.
    // Nothing may be skipped while the clamp holds back the start of a sequence.
    const int capacity = m_plainLineFeeds > kSkipLookAheadLines && !m_clamp.holdsSequence() ? skipAhead() : 0;
    const bool flooding = capacity > 0 && m_plainLineFeeds >= capacity && !m_plainEnded && m_outputSinceFeed;
    if (flooding && m_lastFloodFeed.isValid() && m_lastFloodFeed.elapsed() < kRepaintIntervalMs) {
        m_floodTimer.start(int(kRepaintIntervalMs - m_lastFloodFeed.elapsed()));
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
    m_outputQueued -= chunk.size();
    consumePlain(chunk);

    chunk = m_clamp.apply(chunk, m_rows, m_cols);
    if (!chunk.isEmpty() && !m_engine->call(QStringLiteral("onRemoteData"), chunk))
        qCWarning(webLog) << "onRemoteData failed";
    // The engine writes on its next zero-delay tick; ours is queued right behind it.
    m_engineBusy = true;
    m_engineWroteTimer.start();
}

void TerminalWidget::onEngineWrote()
{
    m_engineBusy = false;
    if (m_inFlightAck > 0)
        m_controller->acknowledgeProcessed(m_inFlightAck);
    m_inFlightAck = 0;
    feedEngine();
}

// ---------------------------------------------------------------------------------------------
// Screen model

void TerminalWidget::initScreen(int cols, int rows)
{
    {
        QMutexLocker lock(&m_screenMutex);
        m_screen.reset(cols, rows);
        m_screenInitialized = true;
        m_screenReady = true;
        m_rows = rows;
        m_cols = cols;
    }
    emit screenUpdated();
}

void TerminalWidget::resizeScreen(int cols, int rows)
{
    if (cols <= 0 || rows <= 0)
        return;
    if (!m_screenInitialized) {
        initScreen(cols, rows);
        return;
    }
    {
        QMutexLocker lock(&m_screenMutex);
        m_screen.reset(cols, rows);
        m_rows = rows;
        m_cols = cols;
    }
    emit screenUpdated();
}

void TerminalWidget::ensureScreenSize(int rows, int cols)
{
    // The first message creates the grid even when it has the initial size.
    if (rows > 0 && cols > 0 && (!m_screenInitialized || rows != m_rows || cols != m_cols))
        resizeScreen(cols, rows);
}

void TerminalWidget::onJsFlush(const QJsonObject &msg)
{
    const int rows = intMember(msg, "rows");
    const int cols = intMember(msg, "cols");
    const int viewportY = intMember(msg, "viewportY");
    m_totalLines = intMember(msg, "totalLines");
    ensureScreenSize(rows, cols);

    // Keep the grid's lines under the engine's line numbers: a replaced buffer starts afresh,
    // lines the engine dropped from the top go here as well.
    if (msg.value(QLatin1String("reset")).toBool()) {
        m_screen.reset(m_cols, 0);
        m_fullRepaint = true;
    } else if (const int trimmed = intMember(msg, "trimmed"); trimmed > 0) {
        m_screen.dropFront(trimmed);
        m_fullRepaint = true;
    }

    const QJsonArray lines = msg.value(QLatin1String("lines")).toArray();
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        const int row = intMember(line, "row");
        m_screen.setRuns(row, line.value(QLatin1String("runs")).toArray(), line.value(QLatin1String("links")).toArray(),
                         line.value(QLatin1String("wrapped")).toBool());
        const int screenRow = row - viewportY;
        if (screenRow >= 0 && screenRow < rows)
            m_dirtyRows.insert(screenRow);
    }
    m_screen.truncate(m_totalLines);

    if (viewportY != m_viewportTop) {
        m_viewportTop = viewportY;
        m_fullRepaint = true;
    }
    const int cursorRow = intMember(msg, "cursorY");
    const int cursorCol = intMember(msg, "cursorX");
    const bool cursorShown = msg.value(QLatin1String("cursorShown")).toBool();
    if (cursorRow != m_cursorRow || cursorCol != m_cursorCol || cursorShown != m_cursorVisible) {
        m_dirtyRows.insert(m_cursorRow - m_viewportTop);
        m_dirtyRows.insert(cursorRow - m_viewportTop);
        m_cursorRow = cursorRow;
        m_cursorCol = cursorCol;
        m_cursorVisible = cursorShown;
    }
    m_cacheStale = true;
    requestScrollBarUpdate();
    requestRepaint();
    scrollToBottom(false);
}

void TerminalWidget::onPtyResizeRequested(int cols, int rows)
{
    if (cols == m_cols && rows == m_rows) {
        qCInfo(uiLog) << "onPtyResizeRequested: size unchanged" << cols << "x" << rows;
        return;
    }
    applyTerminalResize(cols, rows);
}

void TerminalWidget::applyTerminalResize(int cols, int rows)
{
    // The emulator refuses anything below two columns or rows; the grid and the server must
    // not take a size it does not have.
    constexpr int kSmallest = 2;
    cols = qMax(cols, kSmallest);
    rows = qMax(rows, kSmallest);
    if (!m_engineInitialized || !m_view || !m_engine || !m_engine->isReady())
        return;
    if (cols == m_cols && rows == m_rows) {
        qCInfo(uiLog) << "applyTerminalResize: size unchanged" << cols << "x" << rows;
        return;
    }
    resizeScreen(cols, rows);
    updateScrollBarGeometry();
    updateScrollBar();
    m_engine->eval(QStringLiteral("typeof globalThis.resizeTerminal === 'function' && "
                                  "globalThis.resizeTerminal(%1,%2);")
                       .arg(cols)
                       .arg(rows)
                       .toUtf8());
    QMetaObject::invokeMethod(m_controller, "resizePty", Qt::QueuedConnection, Q_ARG(int, cols),
                              Q_ARG(int, rows));
}

void TerminalWidget::requestRepaint()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, "requestRepaint", Qt::QueuedConnection);
        return;
    }
    if (m_repaintPending)
        return;
    m_repaintPending = true;
    // Idle (the engine has written everything): paint on the next event-loop pass; while output
    // keeps coming, at most one repaint per 16 ms.
    const bool busy = m_engineBusy || !m_outputQueue.isEmpty();
    const qint64 sinceLast = m_lastRepaint.isValid() ? m_lastRepaint.elapsed() : kRepaintIntervalMs;
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start(busy ? int(qMax<qint64>(0, kRepaintIntervalMs - sinceLast)) : 0);
}

void TerminalWidget::doRepaint()
{
    m_repaintPending = false;
    m_lastRepaint.start();
    if (!m_firstRepaintDone) {
        m_firstRepaintDone = true;
        m_cursorShown = true;
        m_fullRepaint = true;
    }

    QSet<int> rows;
    if (m_fullRepaint || m_cacheStale) {
        m_viewportCache = m_screen.viewport(m_viewportTop, m_rows);
        m_cacheStale = false;
    }
    if (m_fullRepaint) {
        for (int r = 0; r < m_rows; ++r)
            rows.insert(r);
        m_fullRepaint = false;
    } else {
        for (int r : std::as_const(m_dirtyRows)) {
            if (r >= 0 && r < m_rows)
                rows.insert(r);
        }
    }
    if (m_view && !rows.isEmpty())
        emit rowsDirty(rows);
    m_dirtyRows.clear();
}

void TerminalWidget::onCursorBlink()
{
    if (!m_cursorShown)
        return;
    m_blinkOn = !m_blinkOn;
    m_dirtyRows.insert(m_cursorRow - m_viewportTop);
    requestRepaint();
}

// ---------------------------------------------------------------------------------------------
// Engine queries

int TerminalWidget::getViewportY()
{
    if (!m_engine)
        return m_viewportTop;
    m_viewportTop = m_engine->evalValue(QStringLiteral("getViewportY()")).toInt(0);
    return m_viewportTop;
}

// ---------------------------------------------------------------------------------------------
// Session log: the worker records every received byte into the file chosen here.

bool TerminalWidget::openLogFile()
{
    if (!m_controller)
        return false;
    const QString name = QStringLiteral("%1_%2.log")
                             .arg(m_session.name.isEmpty() ? QStringLiteral("unknownHost") : m_session.name,
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString defaultPath = QDir::homePath() + QLatin1Char('/') + name;
    for (;;) {
        const QString path = QFileDialog::getSaveFileName(this, tr("选择日志文件保存路径"), defaultPath,
                                                          tr("日志文件 (*.log);;所有文件 (*)"));
        if (!path.isEmpty()) {
            // The worker opens it again on every connection; one that cannot be opened now
            // would record nothing while the switch says it does.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                QMessageBox::warning(this,
                                     TranslationManager::translate(QStringLiteral("MainWindow"),
                                                                   QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "日志留存"))),
                                     tr("无法打开日志文件：%1\n%2").arg(path, file.errorString()));
                emit requestCancelLogSession();
                return false;
            }
            m_logActive = true;
            m_controller->setLogEnabled(true, path);
            return true;
        }
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, tr("确认"), tr("未选择日志文件，是否取消开启日志？"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            emit requestCancelLogSession();
            return false;
        }
    }
}

void TerminalWidget::disableLog()
{
    if (!m_controller)
        return;
    m_controller->setLogEnabled(false, QString());
    m_logActive = false;
}
