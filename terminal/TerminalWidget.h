#pragma once

#include "ScreenGrid.h"
#include "TerminalSelection.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "SessionInfo.h"
#include "SshConfig.h"
#include "TerminalKeys.h"

class QScrollBar;
class QToolButton;
class TerminalBroadcast;
class TerminalController;
class TerminalEmulator;
class TerminalSearchBar;
class TerminalView;

// One terminal tab: owns the tab's SSH controller, view and emulator (which parses on a thread of
// its own), keeps the native cell grid fed by the emulator's change messages, and turns keys,
// mouse and clipboard into input for the server; selection, links and the find bar work on that
// grid or ask the emulator without waiting. Lives on the GUI thread; owned by the main window.
class TerminalWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TerminalWidget(QWidget *parent = nullptr);
    ~TerminalWidget() override;

    // Session
    void setSessionInfo(const SessionInfo &info);
    const SessionInfo &sessionInfo() const { return m_session; }
    void startSession(const SessionInfo &info);
    // Runs the user's login shell on this machine instead of a session (empty: $SHELL, else
    // /bin/sh); its exit with status 0 asks for the tab to be closed, any other offers a restart.
    void startLocalShell(const QString &shell = QString());
    bool isLocalShell() const { return m_localShell; }
    // Closes the connection and starts the session again once the old one is gone (the tool
    // bar's connect, Enter or the timer after a drop). Further calls while that is pending
    // change nothing; prepareForDeletion() cancels it.
    void reconnect();
    bool isReconnectPending() const { return m_reconnectPending; }
    void prepareForDeletion();
    void resetPtyResizeState();
    void activateTerminal();
    void setFontSize(int size);
    void setFontFamily(const QString &family);
    TerminalController *controller() const { return m_controller; }
    // Logged in and not yet disconnected.
    bool isConnected() const { return m_connected; }
    // After a connection ended by itself: Enter (or the automatic timer) opens it again.
    bool isReconnectOffered() const { return m_reconnectOffered; }
    TerminalView *view() const { return m_view; }
    TerminalEmulator *emulator() const { return m_emulator; }

    // Screen model
    void initScreen(int cols, int rows);
    void resizeScreen(int cols, int rows);
    void ensureScreenSize(int rows, int cols);
    bool isScreenReady() const { return m_screenReady; }
    int screenRows() const { return m_rows; }
    int screenCols() const { return m_cols; }
    const ScreenGrid &screen() const { return m_screen; }
    const TermLines &viewportCache() const { return m_viewportCache; }
    int viewportTop() const { return m_viewportTop; }
    int totalLines() const { return m_totalLines; }
    int visibleRows() const { return m_visibleRows; }
    bool isStickToBottom() const { return m_stickToBottom; }

    // The engine's cursor as of its last change message: buffer line, column, and whether the
    // program shows it.
    int cursorRow() const { return m_cursorRow; }
    int cursorCol() const { return m_cursorCol; }
    bool isCursorVisible() const { return m_cursorVisible; }
    bool isBlinkOn() const { return m_blinkOn; }
    bool isCursorShown() const { return m_cursorShown; }

    // Selection and clipboard
    bool isCellSelected(int line, int col) const;
    bool hasSelection() const;
    void selectAll();
    void toggleSelectAll();
    void clearSelection();
    // The selected text of the grid; for a selection of everything, the emulator's whole
    // buffer, which arrives later: `done` runs on the GUI thread (not after `context` is gone).
    void fetchSelectedText(QObject *context, std::function<void(const QString &)> done);
    // The text of a selection within the grid (not a selection of everything).
    QString selectedText() const;
    void copy();
    void paste();
    void clearScreen();
    void clearScrollback();
    void sendCommandWindowInput(const QString &text);

    // Find in the buffer: matches top to bottom, the current one selected and scrolled to.
    struct SearchMatch
    {
        int row = 0;
        int col = 0;
        int endRow = 0;
        int endCol = 0; // exclusive
    };
    void openSearch();
    void find(const QString &text, bool caseSensitive);
    void findPrevious();
    void findNext();
    const QList<SearchMatch> &searchMatches() const { return m_matches; }
    bool isCellMatched(int line, int col) const;

    // Links under the mouse while Control is held: underlined, opened with a click.
    bool isCellInHoveredLink(int line, int col) const;
    QString hoveredLink() const { return m_hoverLink.target; }
    int currentMatch() const { return m_matchIndex; }
    TerminalSearchBar *searchBar() const { return m_searchBar; }

    // Session log
    bool openLogFile();
    void disableLog();
    bool isLogActive() const { return m_logActive; }

    // Output that reached the tab but is not yet handed to the parser, in UTF-16 units.
    qint64 pendingOutputSize() const;
    // Bound on the server's output (in bytes) received but not yet written into the emulator...
    static constexpr qint64 kOutputLimit = 256 * 1024;
    // ... and the bound while all of it is plain text (colours and attributes included), so that a flood can be seen far enough
    // ahead to skip what scrolls away; no more, as all of it is taken in before Control+C's echo.
    static constexpr qint64 kPlainOutputLimit = 2 * 1024 * 1024;
    // Plain text never parsed because it would have scrolled out of the buffer unseen.
    qint64 skippedOutput() const;

    // Broadcast input of the window: while this terminal receives, what is typed into it goes to
    // every receiver; a marker in its corner shows whether it receives and switches that.
    void setBroadcast(TerminalBroadcast *broadcast);
    bool isBroadcasting() const;
    // Input typed into another receiving terminal, sent as this terminal's own would be: keys
    // with its key modes, a paste bracketed when its program asked for that.
    void typeKey(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    void typeText(const QString &text);
    void sendPaste(QString text);
    // The program asked for pastes in brackets (as of the emulator's last change message).
    bool isPasteBracketed() const { return m_inputModes.bracketedPaste; }

    // Key presses and input-method text that reached the view.
    void handleKeyPress(QKeyEvent *event) { keyPressEvent(event); }
    void handleInputMethod(QInputMethodEvent *event) { inputMethodEvent(event); }

    Q_INVOKABLE void applyTerminalResize(int cols, int rows);
    // Milliseconds between two repaints while output keeps coming, given what the last paint took.
    static int busyRepaintInterval(qint64 paintMicroseconds);
    Q_INVOKABLE void requestRepaint();

signals:
    void rowsDirty(QSet<int> dirtyRows);
    void localInput(QString text);
    void commandWindowInput(QString text);
    void requestCancelLogSession();
    void flushSignal();
    void webViewLoadReady();
    void outputToJs(QString text);
    void screenUpdated();
    void screenResized(int rows, int cols);
    void cursorMoved(int row, int col);
    void viewportYChanged(int y);
    void hostKeyUnknown(QString host, QString fp, bool changed);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();
    // A password or passphrase the user typed during login and asked to keep has logged in;
    // info is this tab's session with it filled in.
    void sessionSecretConfirmed(const SessionInfo &info);
    // A local shell ended with status 0: the tab has nothing more to show.
    void closeRequested();
    // F10 at a prompt (not in a full-screen program, which may want it): the window's menus.
    void menuRequested();
    // A key for the window's tabs (switch, move, new, close) was pressed in this terminal.
    void tabAction(TerminalKeys::Action action);
    // The matches of the latest find() are in searchMatches().
    void searchFinished();

public slots:
    void onJsFlush(const QJsonObject &msg);
    void onRemoteSshOutput(const QString &text);
    void onHostKeyUnknown(const QString &host, const QString &fp, bool changed);
    void onLoginPrompt(const SshPrompt &prompt);
    // A secret of this session (kind: SshPrompt::Kind) that logged in and is to be kept; also
    // from the tab's file transfer connection.
    void onSecretConfirmed(int kind, const QString &secret);
    void onPtyResizeRequested(int cols, int rows);
    void onCursorBlink();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void doRepaint();
    void doScrollBarUpdate();
    void onScrollBarValueChanged(int value);
    void onFound(int id, const QJsonArray &found);
    void onBufferText(int id, const QString &text);
    void onConnectionClosed();

private:
    // startSession() and startLocalShell() without taking the keyboard focus.
    void connectSession(const SessionInfo &info);
    void runLocalShell(const QString &shell);
    void initEmulator();
    void initScrollBar();
    void updateScrollBarGeometry();
    void updateScrollBar();
    void requestScrollBarUpdate();
    void scrollToBottom(bool force);
    void queueOutput(const QString &text, bool acknowledge);
    void emitBytes(const QByteArray &bytes);
    void copyTo(QClipboard::Mode mode);
    void pasteFrom(QClipboard::Mode mode);
    void scrollPage(int direction);
    void zoom(TerminalKeys::Action action);
    void showMatch();
    struct CellLink
    {
        int line = -1;
        int startCol = 0;
        int endCol = 0; // exclusive
        QString target;
        bool url = false;
    };
    CellLink linkAt(const QPointF &pos) const;
    void setHoverLink(const CellLink &link);
    void placeSearchBar();
    void updateBroadcastMarker();
    struct InputModes
    {
        TerminalKeys::KeyModes keys;
        TerminalKeys::MouseReport mouse;
        bool alternateScreen = false;
        bool bracketedPaste = false;
    };
    InputModes inputModes() const { return m_inputModes; }
    void takeInputModes(const QJsonObject &modes);
    bool reportMouse(QMouseEvent *event, TerminalKeys::MouseEventKind kind);
    QPointF viewportPosition(const QPointF &pos) const;
    QPoint screenCellAt(const QPointF &pos) const;
    QPoint cellAt(const QPointF &pos) const;
    int cellWidth() const;
    int cellHeight() const;

    // Screen model (GUI thread; the mutex only serialises grid re-creation)
    QMutex m_screenMutex;
    int m_rows = 24;
    int m_cols = 80;
    ScreenGrid m_screen;
    bool m_screenInitialized = false;
    bool m_screenReady = false;
    int m_totalLines = 0;
    int m_viewportTop = 0;
    int m_visibleRows = 0;
    int m_cursorRow = 0;
    int m_cursorCol = 0;
    bool m_cursorVisible = true;
    QSet<int> m_dirtyRows;
    bool m_fullRepaint = true;
    bool m_cacheStale = false;
    bool m_repaintPending = false;
    QTimer m_repaintTimer;
    QElapsedTimer m_lastRepaint;
    static constexpr qint64 kRepaintIntervalMs = 16;
    // While output keeps coming, painting takes at most one part in kPaintShare of the time,
    // yet the screen moves at least every kMaxRepaintIntervalMs.
    static constexpr qint64 kPaintShare = 4;
    static constexpr qint64 kMaxRepaintIntervalMs = 250;
    bool m_firstRepaintDone = false;
    TermLines m_viewportCache;

    // Cursor blink
    QTimer m_blinkTimer;
    bool m_blinkOn = true;
    bool m_cursorShown = false;

    // Input, selection, scrolling
    bool m_selectionActive = false;
    bool m_selectAllMode = false;
    int m_selStartRow = 0;
    int m_selStartCol = 0;
    int m_selEndRow = 0;
    int m_selEndCol = 0;
    bool m_dragging = false;
    int m_anchorRow = 0;
    int m_anchorCol = 0;
    // A double-click selects words and a triple-click lines; dragging on extends by the same.
    enum class SelectUnit { Character, Word, Line };
    SelectUnit m_selectUnit = SelectUnit::Character;
    TerminalSelection::Span m_anchorSpan;
    QElapsedTimer m_lastClick;
    QPointF m_lastClickPos;
    int m_clicks = 0; // of the last press in a quick succession at one place
    TerminalSelection::Span spanAt(const QPointF &pos, SelectUnit unit) const;
    void selectFrom(const TerminalSelection::Span &anchor, const TerminalSelection::Span &pointer);
    bool m_tabPending = false;
    QElapsedTimer m_tabTimer;
    bool m_stickToBottom = true;
    QScrollBar *m_scrollBar = nullptr;
    bool m_scrollBarUpdatePending = false;
    QTimer m_scrollBarTimer;
    int m_lastTotalLines = -1;
    int m_lastViewportTop = -1;
    int m_lastVisibleRows = -1;
    TerminalSearchBar *m_searchBar = nullptr;
    CellLink m_hoverLink;
    QList<SearchMatch> m_matches;
    int m_matchIndex = -1;
    int m_wheelRemainder = 0; // wheel movement not yet scrolled, in 120ths of a line or report

    // Broadcast
    QPointer<TerminalBroadcast> m_broadcast;
    QToolButton *m_broadcastMarker = nullptr;
    QWidget *m_broadcastFrame = nullptr;

    // Wiring
    TerminalController *m_controller = nullptr;
    TerminalView *m_view = nullptr;
    TerminalEmulator *m_emulator = nullptr;
    InputModes m_inputModes; // as of the emulator's last change message
    // Requests on their way to the emulator: change messages made before it answered still
    // show the old viewport or size.
    int m_scrollsInFlight = 0;
    int m_resizesInFlight = 0;
    int m_engineViewportY = 0; // the emulator's viewport top in its last change message
    int m_searchId = 0;
    int m_bufferReadId = 0;
    QList<std::pair<QPointer<QObject>, std::function<void(const QString &)>>> m_bufferReaders;
    SessionInfo m_session;
    bool m_logActive = false;
    bool m_connected = false;
    bool m_userClosed = false;       // the session was ended on purpose, not dropped
    bool m_reconnectOffered = false;
    int m_reconnectAttempts = 0;     // since the last successful connect
    QTimer m_autoReconnectTimer;
    static constexpr int kAutoReconnectAttempts = 10;
    static constexpr int kAutoReconnectFirstSeconds = 2; // doubling up to the maximum
    static constexpr int kAutoReconnectMaxSeconds = 60;
    bool m_reconnectPending = false;
    bool m_localShell = false;
    QString m_shell; // of a local shell tab; empty: the user's
    int m_shellStatus = -1; // of the local shell that ended last
    QChar m_lastOutput; // last character handed towards the engine
};
