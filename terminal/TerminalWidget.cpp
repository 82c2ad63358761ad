#include "TerminalWidget.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "LoginPromptDialog.h"
#include "SessionConnection.h"
#include "SilenceNotice.h"
#include "SshConfig.h"
#include "SshWorker.h"
#include "TerminalBroadcast.h"
#include "TerminalController.h"
#include "TerminalEmulator.h"
#include "TerminalView.h"
#include "TranslationManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QJsonArray>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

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

    initEmulator();
    initScrollBar();

    // Blinks while shown only (showEvent starts it): a tab never shown wakes nobody.
    m_blinkTimer.setInterval(500);
    connect(&m_blinkTimer, &QTimer::timeout, this, &TerminalWidget::onCursorBlink);

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_repaintTimer, &QTimer::timeout, this, &TerminalWidget::doRepaint);

    m_scrollBarTimer.setSingleShot(true);
    m_scrollBarTimer.setInterval(30);

    connect(&m_scrollBarTimer, &QTimer::timeout, this, &TerminalWidget::doScrollBarUpdate, Qt::QueuedConnection);
    connect(m_view, &TerminalView::ptyResizeRequested, this, &TerminalWidget::onPtyResizeRequested);
    // Straight on to the emulator's thread; the controller hears back what it consumed.
    connect(m_controller, &TerminalController::outputReady, this,
            [this](const QString &text) { queueOutput(text, true); });
    connect(m_emulator, &TerminalEmulator::consumed, m_controller, &TerminalController::acknowledgeProcessed);
    connect(m_controller, &TerminalController::connected, m_view, &TerminalView::notifySshReady);
    auto *silence = new SilenceNotice(this);
    connect(m_controller, &TerminalController::serverSilent, silence, &SilenceNotice::setSeconds);
    connect(m_controller, &TerminalController::closed, silence, [silence] { silence->setSeconds(0); });
    connect(m_controller, &TerminalController::connected, this, [this] {
        m_connected = true;
        m_reconnectAttempts = 0;
    });
    connect(m_controller, &TerminalController::shellExited, this, [this](int status) { m_shellStatus = status; });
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
    // The emulator's thread ends before anything else of the tab goes.
    delete m_emulator;
    m_emulator = nullptr;
    // The view hears its focus go now, while this is still a terminal it may ask about, not in
    // the widget teardown that follows.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

void TerminalWidget::initEmulator()
{
    m_emulator = new TerminalEmulator(this);
    connect(m_emulator, &TerminalEmulator::frame, this, &TerminalWidget::onJsFlush);
    connect(m_emulator, &TerminalEmulator::scrolled, this, [this] { --m_scrollsInFlight; });
    connect(m_emulator, &TerminalEmulator::resized, this, [this] { --m_resizesInFlight; });
    connect(m_emulator, &TerminalEmulator::found, this, &TerminalWidget::onFound);
    connect(m_emulator, &TerminalEmulator::bufferText, this, &TerminalWidget::onBufferText);
}

// A tab behind another (or a minimised window) costs the GUI thread nothing while its output
// runs: the emulator keeps its screen and sends it when the tab is shown again.
void TerminalWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_emulator)
        m_emulator->setShown(true);
    m_blinkTimer.start();
}

void TerminalWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_emulator)
        m_emulator->setShown(false);
    m_blinkTimer.stop();
}

qint64 TerminalWidget::pendingOutputSize() const
{
    return m_emulator->pendingOutputSize();
}

qint64 TerminalWidget::skippedOutput() const
{
    return m_emulator->skippedOutput();
}

// ---------------------------------------------------------------------------------------------
// Session

void TerminalWidget::setSessionInfo(const SessionInfo &info)
{
    m_session = info;
}

void TerminalWidget::startSession(const SessionInfo &info)
{
    activateTerminal();
    connectSession(info);
}

void TerminalWidget::connectSession(const SessionInfo &info)
{
    setSessionInfo(info);
    m_userClosed = false;
    m_reconnectOffered = false;
    m_autoReconnectTimer.stop();

    const SshConfig config = SessionConnection::sshConfig(info);

    const QString banner = TranslationManager::translate(QStringLiteral("MainWindow"),
                                                         QStringLiteral(QT_TRANSLATE_NOOP("MainWindow",
                                                                                          "正在连接 %1@%2:%3 ...")))
                               .arg(info.username, info.host, QString::number(info.port));
    // After earlier output (the notice of a closed connection) the banner takes a line of its own.
    const bool midLine = !m_lastOutput.isNull() && m_lastOutput != QLatin1Char('\n');
    onRemoteSshOutput((midLine ? QStringLiteral("\r\n") : QString()) + banner + QStringLiteral("\r\n\r\n"));
    // Output of an earlier connection still on its way to the engine is owed to nobody now.
    m_emulator->forgetAcknowledgements();
    m_controller->connectTo(config);
    resetPtyResizeState();
}

void TerminalWidget::startLocalShell(const QString &shell)
{
    activateTerminal();
    runLocalShell(shell);
}

void TerminalWidget::runLocalShell(const QString &shell)
{
    m_localShell = true;
    m_shell = shell;
    m_userClosed = false;
    m_reconnectOffered = false;
    m_shellStatus = -1;
    m_emulator->forgetAcknowledgements();
    m_controller->openLocalShell(shell);
    resetPtyResizeState();
}

void TerminalWidget::reconnect()
{
    if (m_reconnectPending || !m_controller)
        return;
    ++m_reconnectAttempts;
    prepareForDeletion();
    // The controller takes a new connection only once the old worker thread is gone, which
    // happens a moment after the close; start the session again then. The keys stay where they
    // are: a tile reconnecting by itself must not take them from the one the user types into.
    const auto start = [this] {
        if (m_localShell)
            runLocalShell(m_shell);
        else
            connectSession(m_session);
    };
    QThread *oldThread = m_controller->findChild<QThread *>();
    if (!oldThread) {
        start();
        return;
    }
    m_reconnectPending = true;
    connect(oldThread, &QObject::destroyed, this, [this, start] {
        if (!std::exchange(m_reconnectPending, false))
            return;
        start();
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
    if (m_localShell && m_shellStatus == 0) {
        emit closeRequested();
        return;
    }
    // The connection dropped (or never came up): one key brings it back, the old text stays.
    m_reconnectOffered = true;
    const auto text = [](const char *key) {
        return TranslationManager::translate(QStringLiteral("MainWindow"), QString::fromUtf8(key));
    };
    QString notice;
    if (m_localShell) {
        notice = text(QT_TRANSLATE_NOOP("MainWindow", "按 Enter 键重新启动 shell"));
    } else if (m_session.autoReconnect && m_reconnectAttempts < kAutoReconnectAttempts) {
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
// Broadcast marker

namespace {

// A border around a receiving terminal; the clicks go through to the terminal.
class BroadcastFrame : public QWidget
{
public:
    explicit BroadcastFrame(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 140, 0), 3));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

void TerminalWidget::setBroadcast(TerminalBroadcast *broadcast)
{
    m_broadcast = broadcast;
    if (!m_broadcastMarker) {
        m_broadcastFrame = new BroadcastFrame(this);
        m_broadcastMarker = new QToolButton(this);
        m_broadcastMarker->setObjectName(QStringLiteral("broadcastMarker"));
        m_broadcastMarker->setCheckable(true);
        m_broadcastMarker->setCursor(Qt::PointingHandCursor);
        m_broadcastMarker->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Orange on any theme when receiving, a quiet grey when not.
        m_broadcastMarker->setStyleSheet(QStringLiteral(
            "QToolButton { background: rgba(128, 128, 128, 150); color: #ffffff; border: none;"
            " border-radius: 4px; padding: 3px 10px; }"
            "QToolButton:checked { background: rgb(255, 140, 0); color: #202020; font-weight: bold; }"));
        // Its texts follow the state; a language switch gives them again.
        TranslationManager::registerText(
            m_broadcastMarker, QStringLiteral(QT_TRANSLATE_NOOP("TerminalWidget", "广播接收中")),
            [this](QObject *, const QString &) { updateBroadcastMarker(); }, QStringLiteral("TerminalWidget"));
        connect(m_broadcastMarker, &QToolButton::clicked, this, [this](bool checked) {
            if (m_broadcast)
                m_broadcast->setReceiving(this, checked);
            activateTerminal();
        });
    }
    if (broadcast)
        connect(broadcast, &TerminalBroadcast::changed, this, &TerminalWidget::updateBroadcastMarker);
    updateBroadcastMarker();
}

void TerminalWidget::updateBroadcastMarker()
{
    if (!m_broadcastMarker)
        return;
    const bool shown = m_broadcast && m_broadcast->isOn();
    const bool receiving = isBroadcasting();
    const auto text = [](const char *key) {
        return TranslationManager::translate(QStringLiteral("TerminalWidget"), QString::fromUtf8(key));
    };
    m_broadcastMarker->setChecked(receiving);
    m_broadcastMarker->setText(receiving ? text(QT_TRANSLATE_NOOP("TerminalWidget", "广播接收中"))
                                         : text(QT_TRANSLATE_NOOP("TerminalWidget", "未接收广播")));
    m_broadcastMarker->setToolTip(receiving ? text(QT_TRANSLATE_NOOP("TerminalWidget", "点击后此终端不再接收广播输入"))
                                            : text(QT_TRANSLATE_NOOP("TerminalWidget", "点击后此终端也接收广播输入")));
    m_broadcastMarker->adjustSize();
    const int barWidth = m_scrollBar ? m_scrollBar->width() : 0;
    // Bottom right, clear of the find bar at the top.
    m_broadcastMarker->move(width() - barWidth - m_broadcastMarker->width() - 6,
                            height() - m_broadcastMarker->height() - 6);
    m_broadcastMarker->setVisible(shown);
    m_broadcastMarker->raise();
    m_broadcastFrame->setGeometry(rect());
    m_broadcastFrame->setVisible(receiving);
    m_broadcastFrame->raise();
}

// ---------------------------------------------------------------------------------------------
// Remote output into the engine

void TerminalWidget::onRemoteSshOutput(const QString &text)
{
    queueOutput(text, false);
}

void TerminalWidget::queueOutput(const QString &text, bool acknowledge)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        const QString copy = text;
        QMetaObject::invokeMethod(this, [this, copy, acknowledge] { queueOutput(copy, acknowledge); },
                                  Qt::QueuedConnection);
        return;
    }
    if (!text.isEmpty())
        m_lastOutput = text.back();
    m_emulator->write(text, acknowledge);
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
    // Made before the emulator took a new size: the one after it re-sends every row.
    if (m_resizesInFlight > 0 && (rows != m_rows || cols != m_cols))
        return;
    m_totalLines = intMember(msg, "totalLines");
    m_engineViewportY = viewportY;
    ensureScreenSize(rows, cols);
    if (const QJsonValue modes = msg.value(QLatin1String("modes")); modes.isObject())
        takeInputModes(modes.toObject());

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

    // While the user's scrolling is on its way, the view keeps the place the user asked for.
    if (viewportY != m_viewportTop && m_scrollsInFlight == 0) {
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
    if (!m_view)
        return;
    if (cols == m_cols && rows == m_rows) {
        qCInfo(uiLog) << "applyTerminalResize: size unchanged" << cols << "x" << rows;
        return;
    }
    resizeScreen(cols, rows);
    updateScrollBarGeometry();
    updateScrollBar();
    ++m_resizesInFlight;
    m_emulator->resize(cols, rows);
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
    // keeps coming, at most one repaint per 16 ms, or fewer where painting the view takes long.
    const bool busy = m_emulator->isBusy();
    const int interval = busy ? busyRepaintInterval(m_view ? m_view->lastPaintMicroseconds() : 0) : 0;
    const qint64 sinceLast = m_lastRepaint.isValid() ? m_lastRepaint.elapsed() : interval;
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start(int(qMax<qint64>(0, interval - sinceLast)));
}

int TerminalWidget::busyRepaintInterval(qint64 paintMicroseconds)
{
    // A large screen that floods would otherwise keep the GUI thread painting most of the time,
    // and every other terminal's echo would wait behind its paints.
    const qint64 interval = paintMicroseconds * kPaintShare / 1000;
    return int(qBound<qint64>(kRepaintIntervalMs, interval, kMaxRepaintIntervalMs));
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
