#pragma once

#include "TerminalKeys.h"

#include "GlobalConfig.h"
#include "SessionInfo.h"

#include <QList>
#include <QMainWindow>

class CommandInputEdit;
class QAction;
class QActionGroup;
class QGroupBox;
class QMenu;
class QMenuBar;
class QSplitter;
class QStackedWidget;
class QSystemTrayIcon;
class QTabWidget;
class QToolBar;
class QTreeWidgetItem;
class SessionTreeView;
class QDockWidget;
class QLabel;
class SavedCommandsPanel;
class StartPage;
class TerminalBroadcast;
class TerminalWidget;
class UpdateDialog;
class UpdateManager;

// The program's one top-level window: session tree, terminals in tabs or tiles, command window,
// menus and tool bar, tray icon and the host-key prompt. Owns its terminals through the parent
// tree. GUI thread only.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum SessionViewMode { Tabs = 0, TileVertical = 1, TileHorizontal = 2 };
    Q_ENUM(SessionViewMode)
    enum EditConfigRequest { EditCurrentSession = 0, EditDefaultSession = 1, EditGlobalConfig = 2 };
    Q_ENUM(EditConfigRequest)

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void refreshSessionList();
    // The current tab, or in tiles the tile the keys went to last (the marked one).
    TerminalWidget *currentTerminal() const;
    int activeTerminalCount() const;

    void closeTab(int index);
    void moveTerminalToMode(TerminalWidget *widget, SessionViewMode mode);
    void switchSessionViewMode(QAction *action);

    void onConnectClicked();
    void onDisconnectClicked();
    void onUploadClicked();
    void openTunnels();
    // Stores a password or passphrase typed at login into the session's file, if it has one.
    void keepSessionSecret(const SessionInfo &info);
    void onHostKeyUnknown(const QString &host, const QString &fp, bool keyChanged);
    void cancelLogSession();
    void applyLightThemeInQt(const QString &);
    void applyDarkThemeInQt(const QString &);
    // An entry's text with an Alt+letter mnemonic in the form its script uses.
    static QString withMnemonic(const QString &text, char letter);

    // MainWindowPrompts.cpp
    void checkForUpdate();
    void editConfig(EditConfigRequest request);
    void loadGlobalConfig();
    void saveGlobalConfig(const GlobalConfig &config);
    void onThemeChanged(QString theme);
    void onLanguageChanged(const QString &code);
    void onFontSizeChanged(int size);
    void onFontFamilyChanged(const QString &family);
    void onCommandSendKeyChanged(const QString &key);

signals:
    void commandInputText(QString text);
    void languageChanged(QString langCode);
    void themeChanged(QString theme);
    void fontSizeChanged(int fontSize);
    void hostKeyAcceptedOnce();
    void hostKeyAcceptedSave();
    void hostKeyRejected();

public slots:
    void createNewTerminalTab(const SessionInfo &info);
    // A tab or tile with the user's login shell on this machine.
    TerminalWidget *openLocalShell();
    // A connection from the new-connection dialog; with save, it becomes a session once the
    // login succeeds (the session of the same host, port and user when there is one).
    void openConnection(const SessionInfo &info, bool save);
    void addSession(const SessionInfo &info);
    // The command window's text: to every receiver while broadcasting, else to the current terminal.
    void dispatchCommand(const QString &text);
    // A saved command's text (placeholders filled in) to the current terminal or every receiver.
    void sendSavedCommand(const QString &text, bool toReceivers);
    void sendCommandInput();
    void showTopBarContextMenu(const QPoint &pos);
    void onRequestEditSession(QTreeWidgetItem *item);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // MainWindowActions.cpp
    void createActions();
    void createMenus(QMenuBar *menuBar);
    void openNewConnectionDialog(const QString &group = QString());
    void forCurrentTerminal(void (TerminalWidget::*operation)());
    void onLogToggled(bool checked);
    void openHelpDocument();
    void aboutVelmoShell();
    // MainWindowPrompts.cpp
    void onUpdateAvailable();
    void reportImport(int sessions, int folders, const QStringList &failed);

    void answerHostKey(TerminalWidget *asker, void (MainWindow::*answer)());
    QString terminalTitle(const TerminalWidget *widget) const;
    // Gives every tab and tile its title again (after a rename, or a terminal came or went).
    void retitleTerminals();
    void onSessionRenamed(const QString &group, const QString &oldName, const QString &newName);
    // A new terminal in the current arrangement, wired to the window; not started yet.
    TerminalWidget *addTerminal(const SessionInfo &info);
    void closeTerminal(TerminalWidget *widget);
    // Takes a terminal away without asking, from a tab or a tile.
    void discardTerminal(TerminalWidget *widget);
    // The page of the current arrangement, or the start page while no tab is open.
    void showViewPage();
    void markFocusedTile(QWidget *focus);
    // The current tile (none: no tile is current); the commands that act on the current
    // terminal reach its terminal.
    void markTile(QWidget *current);
    // Tab keys pressed in a terminal: switch, move, open or close tabs (tiles: switch, close).
    void onTerminalTabAction(TerminalWidget *widget, TerminalKeys::Action action);
    void removeTabPage(int index);
    // Asks before ending connected sessions, unless the user said not to; true to go on.
    bool confirmClosing(const QStringList &sessions, bool quitting);
    // Broadcast input on (every terminal of the window receiving) or off.
    void setBroadcasting(bool on);
    void showBroadcastState();
    void saveWindowLayout() const;
    void restoreWindowLayout();

    QMenuBar *m_menuBar = nullptr;
    QWidget *m_topBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    QGroupBox *m_commandBox = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QSplitter *m_horizontalSplitter = nullptr;
    QSplitter *m_verticalSplitter = nullptr;
    QSplitter *m_sessionSplitter = nullptr; // session tree beside the terminals
    QSplitter *m_commandSplitter = nullptr; // terminals above the command window
    QStackedWidget *m_viewStack = nullptr;
    StartPage *m_startPage = nullptr;
    QMetaObject::Connection m_focusConnection;
    QSystemTrayIcon *m_trayIcon = nullptr;
    SessionTreeView *m_sessionManager = nullptr;
    CommandInputEdit *m_commandInput = nullptr;
    QList<TerminalWidget *> m_terminals;
    TerminalBroadcast *m_broadcast = nullptr;
    QWidget *m_broadcastStatus = nullptr; // in the status bar while broadcasting
    QLabel *m_broadcastCount = nullptr;
    SavedCommandsPanel *m_savedCommands = nullptr;
    QDockWidget *m_savedCommandsDock = nullptr;
    SessionViewMode m_viewMode = Tabs;
    GlobalConfig m_globalConfig;
    UpdateDialog *m_updateDialog = nullptr;
    UpdateManager *m_updateManager = nullptr;
    bool m_updatePromptShown = false;

    // File
    QAction *m_newConnectionAction = nullptr;
    QAction *m_localShellAction = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_importAction = nullptr;
    QAction *m_lockAction = nullptr;
    QAction *m_masterPasswordAction = nullptr;
    QAction *m_logAction = nullptr;
    QAction *m_exitAction = nullptr;
    // Edit
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_copyPasteAction = nullptr;
    QAction *m_selectAllAction = nullptr;
    QAction *m_clearScrollbackAction = nullptr;
    QAction *m_clearScreenAction = nullptr;
    // View
    QAction *m_showMenuBarAction = nullptr;
    QAction *m_showToolBarAction = nullptr;
    QAction *m_showSessionTreeAction = nullptr;
    QAction *m_showCommandBoxAction = nullptr;
    // Options
    QAction *m_currentSessionConfigAction = nullptr;
    QAction *m_defaultSessionConfigAction = nullptr;
    QAction *m_globalConfigAction = nullptr;
    // Window
    QAction *m_tabsViewAction = nullptr;
    QAction *m_verticalViewAction = nullptr;
    QAction *m_horizontalViewAction = nullptr;
    QActionGroup *m_viewModeGroup = nullptr;
    QAction *m_broadcastAction = nullptr;
    // Help
    QAction *m_helpAction = nullptr;
    QAction *m_checkUpdateAction = nullptr;
    QAction *m_aboutAction = nullptr;
    // Tool bar only
    QAction *m_connectAction = nullptr;
    QAction *m_disconnectAction = nullptr;
    QAction *m_uploadAction = nullptr;
    QAction *m_tunnelsAction = nullptr;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
};
