/*
 * Builds and runs the main window: a top bar holding menu and tool bar, a session tree beside a
 * stack of view pages (tabs, two tile splitters, a start page), and a command box below, plus a
 * saved-commands dock, a broadcast status area, update checking and a tray icon. Every open
 * terminal is kept in m_terminals in opening order, and that list drives titles, tile switching,
 * broadcasting and closing. A terminal lives either as a tab page or inside a QGroupBox named
 * TerminalTile, and moveTerminalToMode moves it between the two; in tile modes the tile whose
 * focusedTile property is set is the current one. Typed commands go to broadcast receivers if
 * there are any, otherwise to the current terminal.
 */
#include "MainWindow.h"

#include "CommandInputEdit.h"
#include "ConfigManager.h"
#include "KeyManager.h"
#include "Logging.h"
#include "SessionTreeView.h"
#include "SavedCommandsPanel.h"
#include "SftpDialog.h"
#include "StartPage.h"
#include "TerminalBroadcast.h"
#include "TerminalController.h"
#include "TerminalWidget.h"
#include "ThemeManager.h"
#include "TranslationManager.h"
#include "UpdateDialog.h"
#include "UpdateManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QTabBar>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

namespace {
// Translation context for every text this window registers or translates; it must equal the
// context in each QT_TRANSLATE_NOOP below.
const QString kContext = QStringLiteral("MainWindow");
const QString kAppIcon = QStringLiteral(":/VelmoShellimages/images/VelmoShell.ico");
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    qCInfo(appLog) << "VelmoShell started,MainWindow constructed:" << this;
    ConfigManager::protectFiles();
    // Language and theme first: the master password may be asked for as soon as a saved secret
    // is read (the default session, the session tree), and that dialog must look like the rest.
    const GlobalConfig &stored = ConfigManager::instance()->globalConfig();
    onLanguageChanged(stored.language);
    ThemeManager::instance()->applyTheme(stored.theme);
    // A master password is asked for once per start, before the window shows, even when no
    // saved session needs the key yet.
    KeyManager &keys = ConfigManager::instance()->keyManager();
    if (keys.store() == KeyManager::Store::Password && !keys.isUnlocked())
        keys.key();
    loadGlobalConfig();

    setObjectName(QStringLiteral("MainWindow"));
    setWindowFlags(Qt::Window);
    setMinimumSize(1000, 680);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(kAppIcon));
    // The lambda receives each translated text and puts a fixed, untranslated prefix before it, so
    // only the suffix follows the language.
    TranslationManager::registerText(
        this, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "维尔莫终端")),
        [](QObject *target, const QString &text) {
            static_cast<QWidget *>(target)->setWindowTitle(QStringLiteral("VelmoShell - ") + text);
        },
        kContext);

    // The menu bar lives inside the top bar together with the tool bar, so both can be hidden
    // and brought back from the top bar's own context menu.
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MainMenuBar"));
    // No fixed height: a taller font (CJK scripts) would push every entry into the overflow button.

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setIconSize(QSize(18, 18));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setFixedHeight(32);

    // Menu bar above tool bar in one fixed-height widget; its custom context menu request is
    // answered by showTopBarContextMenu.
    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("TopBar"));
    auto *topLayout = new QVBoxLayout(m_topBar);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(m_menuBar);
    topLayout->addWidget(m_toolBar);
    m_topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_topBar->setContextMenuPolicy(Qt::CustomContextMenu);

    // The tree stays between 200 and 300 pixels wide however the session splitter handle is
    // dragged.
    m_sessionManager = new SessionTreeView(this);
    m_sessionManager->setMinimumWidth(200);
    m_sessionManager->setMaximumWidth(300);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("TerminalTabs"));
    m_tabWidget->setTabsClosable(true);
    m_tabWidget->setMovable(true);
    m_tabWidget->setDocumentMode(true);
    m_verticalSplitter = new QSplitter(Qt::Vertical, this);
    m_verticalSplitter->setObjectName(QStringLiteral("VerticalTiles"));
    m_horizontalSplitter = new QSplitter(Qt::Horizontal, this);
    m_horizontalSplitter->setObjectName(QStringLiteral("HorizontalTiles"));
    // Pages are always selected by pointer with setCurrentWidget, so their order in the stack does
    // not matter.
    m_viewStack = new QStackedWidget(this);
    m_viewStack->setObjectName(QStringLiteral("ViewStack"));
    m_viewStack->addWidget(m_tabWidget);
    m_viewStack->addWidget(m_horizontalSplitter);
    m_viewStack->addWidget(m_verticalSplitter);
    m_startPage = new StartPage(this);
    m_viewStack->addWidget(m_startPage);
    // With no tabs yet this shows the start page in Tabs mode, or an empty splitter in a tile
    // mode.
    showViewPage();

    m_sessionSplitter = new QSplitter(Qt::Horizontal, this);
    m_sessionSplitter->setObjectName(QStringLiteral("SessionSplitter"));
    m_sessionSplitter->addWidget(m_sessionManager);
    m_sessionSplitter->addWidget(m_viewStack);
    // Index 1 is the view stack: it takes all extra width, so the tree keeps its size when the
    // window grows.
    m_sessionSplitter->setStretchFactor(1, 1);
    m_sessionSplitter->setHandleWidth(2);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    m_commandSplitter = new QSplitter(Qt::Vertical, central);
    m_commandSplitter->setObjectName(QStringLiteral("CommandSplitter"));
    // Neither the sessions area nor the command box can be dragged down to nothing.
    m_commandSplitter->setChildrenCollapsible(false);

    m_commandInput = new CommandInputEdit(this);
    m_commandBox = new QGroupBox(this);
    m_commandBox->setObjectName(QStringLiteral("CommandBox"));
    TranslationManager::registerText(
        m_commandBox, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "发送命令至当前窗口")),
        [](QObject *target, const QString &text) { static_cast<QGroupBox *>(target)->setTitle(text); },
        kContext);
    auto *sendButton = new QPushButton(m_commandBox);
    sendButton->setObjectName(QStringLiteral("SendCommandButton"));
    TranslationManager::registerButton(sendButton, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "发送")), kContext);
    // Wide enough for the longest translation ("Senden" in German was cut at a fixed 80 px).
    sendButton->setMinimumWidth(80);
    auto *commandLayout = new QVBoxLayout(m_commandBox);
    commandLayout->setContentsMargins(6, 6, 6, 6);
    commandLayout->addWidget(m_commandInput);
    auto *sendRow = new QHBoxLayout;
    sendRow->addStretch();
    sendRow->addWidget(sendButton);
    commandLayout->addLayout(sendRow);

    m_commandSplitter->addWidget(m_sessionSplitter);
    m_commandSplitter->addWidget(m_commandBox);
    // Extra height is split nine to one between the sessions area and the command box.
    m_commandSplitter->setStretchFactor(0, 9);
    m_commandSplitter->setStretchFactor(1, 1);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(m_topBar, 0);
    // Stretch 0 keeps the top bar at its own height; the command splitter takes the rest.
    centralLayout->addWidget(m_commandSplitter, 1);
    setCentralWidget(central);

    m_broadcast = new TerminalBroadcast(this);
    m_savedCommands = new SavedCommandsPanel(this);
    m_savedCommandsDock = new QDockWidget(this);
    m_savedCommandsDock->setObjectName(QStringLiteral("SavedCommandsDock"));
    m_savedCommandsDock->setWidget(m_savedCommands);
    m_savedCommandsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // The lambda retitles the dock's toggle action as well, so the action and the dock title
    // always read alike.
    TranslationManager::registerText(
        m_savedCommandsDock, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "保存的命令")),
        [](QObject *target, const QString &text) {
            auto *dock = static_cast<QDockWidget *>(target);
            dock->setWindowTitle(text);
            dock->toggleViewAction()->setText(text);
        },
        kContext);
    addDockWidget(Qt::RightDockWidgetArea, m_savedCommandsDock);
    m_savedCommandsDock->hide();
    // The panel sends a text and whether to use the broadcast receivers; sendSavedCommand decides
    // where the text goes.
    connect(m_savedCommands, &SavedCommandsPanel::sendRequested, this, &MainWindow::sendSavedCommand);
    // A backup import may bring commands.
    connect(ConfigManager::instance(), &ConfigManager::configReloaded, m_savedCommands, &SavedCommandsPanel::reload);
    // The actions exist only after createActions, so this must come before the view-mode group and
    // before anything that reaches showBroadcastState, which uses m_broadcastAction.
    createActions();
    createMenus(m_menuBar);

    // How many terminals receive what is typed, and the one button that ends it.
    m_broadcastStatus = new QWidget(this);
    m_broadcastStatus->setObjectName(QStringLiteral("BroadcastStatus"));
    auto *broadcastLayout = new QHBoxLayout(m_broadcastStatus);
    broadcastLayout->setContentsMargins(0, 0, 6, 0);
    m_broadcastCount = new QLabel(m_broadcastStatus);
    m_broadcastCount->setObjectName(QStringLiteral("BroadcastCount"));
    // The lambda ignores the translated text it is given. showBroadcastState translates the same
    // key itself and fills in the live receiver count, so a language switch only has to trigger
    // it.
    TranslationManager::registerText(
        m_broadcastCount, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "广播输入：%1 个终端接收")),
        [this](QObject *, const QString &) { showBroadcastState(); }, kContext);
    auto *stopBroadcast = new QPushButton(m_broadcastStatus);
    stopBroadcast->setObjectName(QStringLiteral("StopBroadcastButton"));
    TranslationManager::registerButton(stopBroadcast, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "停止广播")), kContext);
    broadcastLayout->addWidget(m_broadcastCount);
    broadcastLayout->addWidget(stopBroadcast);
    statusBar()->addPermanentWidget(m_broadcastStatus);
    m_broadcastStatus->hide();
    connect(stopBroadcast, &QPushButton::clicked, this, [this] { setBroadcasting(false); });
    connect(m_broadcast, &TerminalBroadcast::changed, this, &MainWindow::showBroadcastState);
    // A receiver whose connection ended leaves the broadcast; its title stays in the status bar
    // for 10000 ms.
    connect(m_broadcast, &TerminalBroadcast::dropped, this, [this](TerminalWidget *terminal) {
        statusBar()->showMessage(
            TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "“%1”已断开，不再接收广播")))
                .arg(terminalTitle(terminal)),
            10000);
    });

    m_viewModeGroup = new QActionGroup(this);
    m_viewModeGroup->setExclusive(true);
    // Each action carries its SessionViewMode as data, and switchSessionViewMode casts that back.
    // The three values must therefore stay in step with the enum.
    m_tabsViewAction->setData(Tabs);
    m_verticalViewAction->setData(TileVertical);
    m_horizontalViewAction->setData(TileHorizontal);
    for (QAction *action : {m_tabsViewAction, m_verticalViewAction, m_horizontalViewAction})
        m_viewModeGroup->addAction(action);
    // Only the check mark is set; setChecked emits no triggered signal, so switchSessionViewMode
    // does not run here.
    m_tabsViewAction->setChecked(true);

    m_updateManager = new UpdateManager(this);
    m_updateManager->setCurrentVersion(QStringLiteral("1.2.2"));
    m_updateManager->setUpdateUrl(UpdateManager::defaultUpdateUrl());
    m_updateManager->setCheckInterval(6);
    m_updateManager->setAutoCheck(true);
    connect(m_updateManager, &UpdateManager::updateAvailable, this, &MainWindow::onUpdateAvailable);
    m_updateManager->start();

    m_updateDialog = new UpdateDialog(this);
    // The tray icon carries only the application icon and a tooltip here; close and destruction
    // hide it again.
    m_trayIcon = new QSystemTrayIcon(QIcon(kAppIcon), this);
    m_trayIcon->setToolTip(QStringLiteral("VelmoShell"));
    m_trayIcon->show();

    // The application's sheet is in place already; the tree and the window's own widgets carry
    // sheets of their own.
    const QString theme = ConfigManager::instance()->globalConfig().theme;
    qCInfo(uiLog) << "theme =" << theme;
    // Only the names light and dark restyle the window's own widgets; any other theme name leaves
    // them as they are.
    if (theme == QLatin1String("light")) {
        ThemeManager::instance()->applyLightThemeInQt(theme);
        applyLightThemeInQt(theme);
    } else if (theme == QLatin1String("dark")) {
        ThemeManager::instance()->applyDarkThemeInQt(theme);
        applyDarkThemeInQt(theme);
    }

    connect(m_tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTab);
    // A connect request from the tree opens a new terminal with that session's info and starts it
    // at once.
    connect(m_sessionManager, &SessionTreeView::connectRequested, this, &MainWindow::createNewTerminalTab);
    connect(m_sessionManager, &SessionTreeView::newSessionRequested, this, &MainWindow::openNewConnectionDialog);
    connect(m_sessionManager, &SessionTreeView::sessionRenamed, this, &MainWindow::onSessionRenamed);
    connect(ConfigManager::instance(), &ConfigManager::backupImported, this, &MainWindow::reportImport);
    // Both the editor's commandEntered signal and the Send button end in dispatchCommand; the
    // button path also skips blank text and clears the editor.
    connect(m_commandInput, &CommandInputEdit::commandEntered, this, &MainWindow::dispatchCommand);
    connect(sendButton, &QPushButton::clicked, this, &MainWindow::sendCommandInput);
    connect(m_topBar, &QWidget::customContextMenuRequested, this, &MainWindow::showTopBarContextMenu);
    connect(m_sessionManager, &SessionTreeView::requestEditSession, this, &MainWindow::onRequestEditSession);
    connect(m_viewModeGroup, &QActionGroup::triggered, this, &MainWindow::switchSessionViewMode);
    connect(m_startPage, &StartPage::newConnectionRequested, this, [this] { openNewConnectionDialog(); });
    connect(m_startPage, &StartPage::localShellRequested, this, &MainWindow::openLocalShell);
    connect(m_startPage, &StartPage::importSshConfigRequested, m_sessionManager, &SessionTreeView::importSshConfig);
    // Kept in m_focusConnection so the destructor can cut it. Every focus change in the whole
    // application arrives here, and markFocusedTile decides whether it concerns a tile.
    m_focusConnection =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { markFocusedTile(now); });
    // The update dialog mirrors the manager: log lines, no-update, failure, a found update,
    // progress and finish all feed it, and its download request goes back to the manager.
    connect(m_updateManager, &UpdateManager::logMessage, m_updateDialog, &UpdateDialog::appendLog);
    connect(m_updateManager, &UpdateManager::noUpdate, m_updateDialog, &UpdateDialog::setNoUpdate);
    connect(m_updateManager, &UpdateManager::checkFailed, m_updateDialog, &UpdateDialog::setCheckFailed);
    connect(m_updateManager, &UpdateManager::updateAvailable, m_updateDialog, &UpdateDialog::setUpdateInfo);
    connect(m_updateManager, &UpdateManager::downloadProgress, m_updateDialog, &UpdateDialog::setProgress);
    connect(m_updateManager, &UpdateManager::downloadFinished, m_updateDialog, &UpdateDialog::onDownloadFinished);
    connect(m_updateManager, &UpdateManager::progressLine, m_updateDialog, &UpdateDialog::updateProgressLine);
    connect(m_updateDialog, &UpdateDialog::startDownload, m_updateManager, &UpdateManager::startDownload);
    // Installing is started from the window, which first logs a translated line into the dialog.
    connect(m_updateDialog, &UpdateDialog::installUpdate, this, [this] {
        m_updateDialog->appendLog(TranslationManager::translate(
            kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "启动更新程序..."))));
        m_updateManager->installUpdate();
    });
    // A theme picked later (settings dialog, import) must restyle the window's own widgets too.
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this](const QString &name) {
        if (name == QLatin1String("light"))
            applyLightThemeInQt(name);
        else if (name == QLatin1String("dark"))
            applyDarkThemeInQt(name);
    });
    // Any change to the stored settings, not only a theme change, reapplies the stored theme
    // through ThemeManager.
    connect(ConfigManager::instance(), &ConfigManager::globalConfigChanged, this, [] {
        const QString theme = ConfigManager::instance()->globalConfig().theme;
        qCInfo(uiLog) << "theme =" << theme;
        ThemeManager::instance()->applyTheme(theme);
    });
    // Restored only now, after every splitter exists; restoreGeometry and restoreState refuse an
    // empty state, which leaves the sizes set above.
    restoreWindowLayout();

    // An import or another dialog changed the stored settings: the window's copy follows, or
    // the next settings dialog would start from old values and write them back.
    connect(ConfigManager::instance(), &ConfigManager::globalConfigChanged, this,
            [this] { m_globalConfig = ConfigManager::instance()->globalConfig(); });
    // One switch for all tabs: it shows whether the tab in front records.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &MainWindow::cancelLogSession);
}

MainWindow::~MainWindow()
{
    // Children going away move the focus; the window must not hear of it half destroyed.
    disconnect(m_focusConnection);
    // Hidden before deletion so the icon leaves the system tray at once.
    m_trayIcon->hide();
    delete m_trayIcon;
}

// The command window is a plain-text editor; its rule names both editor classes so it applies.
void MainWindow::applyLightThemeInQt(const QString &)
{
    m_commandInput->setStyleSheet(QStringLiteral(
        "QLineEdit, QPlainTextEdit { background: #ffffff; color: #2b2b2b; border: 1px solid #d0d0d0;"
        " border-radius: 4px; padding: 4px; }"
        "QLineEdit:focus, QPlainTextEdit:focus { border: 1px solid #4a90e2; }"));
    // The light rules style only the menu items; the bar itself keeps the application sheet's
    // background.
    m_menuBar->setStyleSheet(QStringLiteral(
        "QMenuBar::item { background: transparent; padding: 4px 10px; }"
        "QMenuBar::item:selected { background: rgba(0,0,0,20); }"));
    m_savedCommandsDock->setStyleSheet(QStringLiteral(
        "QDockWidget { color: #2b2b2b; } QDockWidget::title { background: #f5f5f5; padding: 4px 6px; }"
        "#SavedCommandsPanel { background: #f5f5f5; } #SavedCommandsEmptyHint { color: #6b6b6b; }"));
    m_toolBar->setStyleSheet(QStringLiteral(
        "QToolBar { background: #f5f5f5; border: none; border-bottom: 1px solid #d0d0d0; }"
        "QToolButton { padding: 4px; border-radius: 4px; }"
        "QToolButton:hover { background: rgba(0,0,0,0.08); }"));
}

void MainWindow::applyDarkThemeInQt(const QString &)
{
    m_commandInput->setStyleSheet(QStringLiteral(
        "QLineEdit, QPlainTextEdit { background: #1e1e1e; color: #d0d0d0; border: 1px solid #3a3a3a;"
        " border-radius: 4px; padding: 4px; }"
        "QLineEdit:focus, QPlainTextEdit:focus { border: 1px solid #5aa9ff; }"));
    // Unlike the light rules, the dark ones also paint the menu bar itself and the pressed item.
    m_menuBar->setStyleSheet(QStringLiteral(
        "QMenuBar { background: #2B2B2B; color: #E0E0E0; }"
        "QMenuBar::item { background: transparent; padding: 4px 10px; color: #E0E0E0; }"
        "QMenuBar::item:selected { background: rgba(255, 255, 255, 0.08); }"
        "QMenuBar::item:pressed { background: rgba(255, 255, 255, 0.12); }"));
    m_savedCommandsDock->setStyleSheet(QStringLiteral(
        "QDockWidget { color: #E0E0E0; } QDockWidget::title { background: #2A2A2A; padding: 4px 6px; }"
        "#SavedCommandsPanel { background: #2A2A2A; } #SavedCommandsEmptyHint { color: #A0A0A0; }"));
    // The dark tool bar sheet also styles pressed and checked buttons and separators, which the
    // light sheet leaves to the application sheet.
    m_toolBar->setStyleSheet(QStringLiteral(
        "QToolBar { background: #2A2A2A; border: none; border-bottom: 1px solid #3A3A3A; }"
        "QToolButton { padding: 4px; border-radius: 4px; color: #E0E0E0; background: transparent; }"
        "QToolButton:hover { background: rgba(255, 255, 255, 0.08); }"
        "QToolButton:pressed { background: rgba(255, 255, 255, 0.12); }"
        "QToolButton:checked { background: rgba(255, 255, 255, 0.10); }"
        "QToolBar::separator { background: #3A3A3A; width: 1px; margin: 6px 4px; }"));
}

// Read from disk with the saved order and the empty folders; a later drag saves what is shown.
void MainWindow::refreshSessionList()
{
    m_sessionManager->loadSessions();
}

// In Tabs mode, returns the current page, or null when that page is not a terminal. In tile modes,
// returns the first terminal in opening order whose tile is marked, or null when no tile is.
TerminalWidget *MainWindow::currentTerminal() const
{
    if (m_viewMode == Tabs)
        return qobject_cast<TerminalWidget *>(m_tabWidget->currentWidget());
    // Tiled: the one the keys went to last, which carries the mark.
    for (TerminalWidget *terminal : m_terminals) {
        const QWidget *tile = terminal->parentWidget();
        if (tile && tile->property("focusedTile").toBool())
            return terminal;
    }
    return nullptr;
}

int MainWindow::activeTerminalCount() const
{
    // Counts every open terminal, tabbed or tiled, connected or not.
    return int(m_terminals.size());
}

// Creates the terminal and appends it to m_terminals before placing it, so terminalTitle already
// counts it when its tab or tile is titled. It then wires all its signals. No session is started
// here; callers do that.
TerminalWidget *MainWindow::addTerminal(const SessionInfo &info)
{
    auto *widget = new TerminalWidget(this);
    widget->setSessionInfo(info);
    m_terminals.append(widget);
    moveTerminalToMode(widget, m_viewMode);
    // A new tile is the current one, as a new tab is; it takes the keys once it starts.
    if (m_viewMode != Tabs)
        markTile(widget->parentWidget());

    connect(widget, &TerminalWidget::requestCancelLogSession, this, &MainWindow::cancelLogSession);
    connect(widget, &TerminalWidget::hostKeyUnknown, this, &MainWindow::onHostKeyUnknown);
    connect(widget, &TerminalWidget::sessionSecretConfirmed, this, &MainWindow::keepSessionSecret);
    connect(widget, &TerminalWidget::tabAction, this,
            [this, widget](TerminalKeys::Action action) { onTerminalTabAction(widget, action); });
    widget->setBroadcast(m_broadcast);
    // A terminal's menu request opens the File menu: in the menu bar when that is visible,
    // otherwise as a popup near the window's top-left corner.
    connect(widget, &TerminalWidget::menuRequested, this, [this] {
        if (m_menuBar->isVisible())
            m_menuBar->setActiveAction(m_fileMenu->menuAction());
        else
            m_fileMenu->popup(mapToGlobal(QPoint(8, 8)));
    });
    // Queued, so the terminal is discarded only after the code that emitted closeRequested has
    // returned.
    connect(widget, &TerminalWidget::closeRequested, this, [this, widget] { discardTerminal(widget); },
            Qt::QueuedConnection);
    // Every terminal hears every answer; only a session that is waiting for one acts on it.
    connect(this, &MainWindow::hostKeyRejected, widget, &TerminalWidget::hostKeyRejected);
    connect(this, &MainWindow::hostKeyAcceptedSave, widget, &TerminalWidget::hostKeyAcceptedSave);
    connect(this, &MainWindow::hostKeyAcceptedOnce, widget, &TerminalWidget::hostKeyAcceptedOnce);
    return widget;
}

// Adds the terminal and starts its session with the same info it was titled with.
void MainWindow::createNewTerminalTab(const SessionInfo &info)
{
    addTerminal(info)->startSession(info);
}

// A local shell gets a translated name as its title; the caller receives the widget to act on.
TerminalWidget *MainWindow::openLocalShell()
{
    SessionInfo info;
    info.name = TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "本地终端")));
    info.port = 22; // no port in the title
    TerminalWidget *widget = addTerminal(info);
    widget->startLocalShell();
    return widget;
}

// A terminal no longer in m_terminals is ignored, so a second close request for it does nothing. A
// tab goes through removeTabPage. A tile is closed here and its box deleted later. wasCurrent and
// at are read before closing, because afterwards the terminal is no longer found. If it was
// current, the terminal now at its old position, or the last one, takes the mark. Example: closing
// the third of three tiles gives at = 2 with two left, so index 1 takes over.
void MainWindow::discardTerminal(TerminalWidget *widget)
{
    if (!m_terminals.contains(widget))
        return;
    const int index = m_tabWidget->indexOf(widget);
    if (index >= 0) {
        removeTabPage(index);
        return;
    }
    QWidget *box = widget->parentWidget();
    const bool wasCurrent = widget == currentTerminal();
    const int at = int(m_terminals.indexOf(widget));
    closeTerminal(widget);
    if (qobject_cast<QGroupBox *>(box))
        box->deleteLater();
    // Like a closed tab, a closed current tile hands its place to a neighbour.
    if (wasCurrent && !m_terminals.isEmpty()) {
        TerminalWidget *next = m_terminals.at(qMin(at, int(m_terminals.size()) - 1));
        markTile(next->parentWidget());
        next->activateTerminal();
    }
}

// Opens the terminal at once. With save set, the session is written to the tree only on its first
// successful connect, since the single-shot connection drops itself after one call. The QPointer
// skips the save if the terminal was closed before connecting.
void MainWindow::openConnection(const SessionInfo &info, bool save)
{
    createNewTerminalTab(info);
    if (!save)
        return;
    // last() is the terminal createNewTerminalTab has just appended.
    const QPointer<TerminalWidget> terminal = m_terminals.last();
    connect(terminal->controller(), &TerminalController::connected, this, [this, terminal] {
        if (!terminal)
            return;
        // What the login confirmed (a password the user chose to keep) is saved with it.
        terminal->setSessionInfo(m_sessionManager->saveConnection(terminal->sessionInfo()));
        retitleTerminals();
    }, Qt::SingleShotConnection);
}

void MainWindow::addSession(const SessionInfo &info)
{
    m_sessionManager->addSessionItem(info);
}

QString MainWindow::terminalTitle(const TerminalWidget *widget) const
{
    // Two sessions on one host differ by name, or by port where the names are the host.
    const auto baseTitle = [](const TerminalWidget *terminal) {
        const SessionInfo &info = terminal->sessionInfo();
        return info.port == 22 ? info.name : QStringLiteral("%1:%2").arg(info.name).arg(info.port);
    };
    const QString title = baseTitle(widget);
    // Several terminals of one session are counted in the order they were opened.
    int number = 1;
    for (const TerminalWidget *terminal : m_terminals) {
        if (terminal == widget)
            break;
        number += baseTitle(terminal) == title;
    }
    return number == 1 ? title : QStringLiteral("%1 (%2)").arg(title).arg(number);
}

// A title lives either in the tab text or in the tile box's title; a terminal whose parent is
// neither is skipped.
void MainWindow::retitleTerminals()
{
    for (TerminalWidget *terminal : std::as_const(m_terminals)) {
        const int index = m_tabWidget->indexOf(terminal);
        if (index >= 0)
            m_tabWidget->setTabText(index, terminalTitle(terminal));
        else if (auto *box = qobject_cast<QGroupBox *>(terminal->parentWidget()))
            box->setTitle(terminalTitle(terminal));
    }
}

// A rename in the tree reaches every open terminal of that session, matched by group and old name.
// All titles are then recomputed, since numbering may change.
void MainWindow::onSessionRenamed(const QString &group, const QString &oldName, const QString &newName)
{
    for (TerminalWidget *terminal : std::as_const(m_terminals)) {
        SessionInfo info = terminal->sessionInfo();
        if (info.group == group && info.name == oldName) {
            info.name = newName;
            terminal->setSessionInfo(info);
        }
    }
    retitleTerminals();
}

// Detaches widget from its tab or tile, which also takes it out of the tab widget. In Tabs mode it
// is added at the end and made current. In a tile mode it is wrapped in a new TerminalTile box
// appended to that mode's splitter. The final show is needed because reparenting hides a widget.
void MainWindow::moveTerminalToMode(TerminalWidget *widget, SessionViewMode mode)
{
    if (!widget)
        return;
    if (widget->parentWidget())
        widget->setParent(nullptr);

    switch (mode) {
    case Tabs:
        m_tabWidget->setCurrentIndex(m_tabWidget->addTab(widget, terminalTitle(widget)));
        showViewPage();
        break;
    case TileVertical:
    case TileHorizontal: {
        // The box is created without a parent; addWidget on the splitter gives it one.
        auto *box = new QGroupBox(terminalTitle(widget));
        box->setObjectName(QStringLiteral("TerminalTile"));
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(widget);
        box->show();
        (mode == TileVertical ? m_verticalSplitter : m_horizontalSplitter)->addWidget(box);
        break;
    }
    }
    widget->show();
}

// Rebuilds the whole arrangement: every tile box is emptied and deleted, then every terminal is
// placed again in opening order for the new mode. The current terminal is looked up first, since
// its tile mark disappears with the boxes.
void MainWindow::switchSessionViewMode(QAction *action)
{
    // The current terminal stays current in the new arrangement.
    TerminalWidget *current = currentTerminal();
    m_viewMode = static_cast<SessionViewMode>(action->data().toInt());

    // Free the terminals first, so no terminal goes down with its wrapper box.
    for (TerminalWidget *terminal : std::as_const(m_terminals)) {
        if (qobject_cast<QGroupBox *>(terminal->parentWidget()))
            terminal->setParent(nullptr);
    }
    for (QSplitter *splitter : {m_verticalSplitter, m_horizontalSplitter}) {
        const auto boxes = splitter->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
        qDeleteAll(boxes);
    }

    for (TerminalWidget *terminal : std::as_const(m_terminals))
        moveTerminalToMode(terminal, m_viewMode);

    showViewPage();
    if (current) {
        if (m_viewMode == Tabs)
            m_tabWidget->setCurrentWidget(current);
        else
            markTile(current->parentWidget());
        current->activateTerminal();
    } else {
        markFocusedTile(QApplication::focusWidget());
    }
}

void MainWindow::showViewPage()
{
    switch (m_viewMode) {
    case Tabs:
        // An empty window tells how to get a first connection.
        m_viewStack->setCurrentWidget(m_tabWidget->count() > 0 ? static_cast<QWidget *>(m_tabWidget) : m_startPage);
        break;
    // Tile modes always show their splitter, even with no tiles in it.
    case TileVertical:
        m_viewStack->setCurrentWidget(m_verticalSplitter);
        break;
    case TileHorizontal:
        m_viewStack->setCurrentWidget(m_horizontalSplitter);
        break;
    }
}

// Walks up from the focused widget to the nearest ancestor named TerminalTile. Focus inside the
// view stack but outside any tile, such as on the tab widget or the start page, clears every mark
// through markTile(nullptr).
void MainWindow::markFocusedTile(QWidget *focus)
{
    // Several tiles look alike; the one that takes the keys carries the mark.
    QWidget *focusedTile = nullptr;
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("TerminalTile")) {
            focusedTile = w;
            break;
        }
    }
    // Focus on the command window, the tree, a dialog or another program leaves the mark where
    // the keys went last.
    if (!focusedTile && (!focus || !m_viewStack->isAncestorOf(focus)))
        return;
    markTile(focusedTile);
}

// Sets focusedTile true on current and false on every other tile in both splitters; null clears
// them all. Each changed tile is unpolished and polished again because a style sheet does not
// re-evaluate a property selector when a dynamic property changes. Tiles already in the right
// state are skipped, and the log check mark is refreshed only when something changed.
void MainWindow::markTile(QWidget *current)
{
    bool changed = false;
    for (QSplitter *splitter : {m_verticalSplitter, m_horizontalSplitter}) {
        const auto tiles = splitter->findChildren<QGroupBox *>(QStringLiteral("TerminalTile"), Qt::FindDirectChildrenOnly);
        for (QGroupBox *tile : tiles) {
            const bool focused = tile == current;
            if (tile->property("focusedTile").toBool() == focused)
                continue;
            tile->setProperty("focusedTile", focused);
            tile->style()->unpolish(tile);
            tile->style()->polish(tile);
            tile->update();
            changed = true;
        }
    }
    // The log switch shows whether the current terminal records, as it does for tabs.
    if (changed)
        cancelLogSession();
}

// Ends the session, removes the terminal from the list and deletes it once control returns to the
// event loop. The retitle renumbers the rest, so web (2) becomes web when the first web closes.
// The tab or box that held it is left to the caller.
void MainWindow::closeTerminal(TerminalWidget *widget)
{
    qCInfo(uiLog) << "start t->prepareForDeletion();";
    widget->prepareForDeletion();
    m_terminals.removeAll(widget);
    widget->deleteLater();
    retitleTerminals();
}

// NewTab works the same in every mode. A tiled terminal, not found in the tab widget, handles only
// CloseTab and Previous/NextTab, and asks before closing only while connected. Previous/NextTab
// cycle through m_terminals in opening order; moving does nothing there.
void MainWindow::onTerminalTabAction(TerminalWidget *widget, TerminalKeys::Action action)
{
    using TerminalKeys::Action;
    if (action == Action::NewTab) {
        openNewConnectionDialog();
        return;
    }
    const int index = m_tabWidget->indexOf(widget);
    if (index < 0) { // tiled
        const int count = int(m_terminals.size());
        const int at = int(m_terminals.indexOf(widget));
        if (action == Action::CloseTab && (!widget->isConnected() || confirmClosing({terminalTitle(widget)}, false)))
            discardTerminal(widget);
        else if ((action == Action::PreviousTab || action == Action::NextTab) && count > 1 && at >= 0) {
            // Adding count - 1 steps back without going negative: with three terminals, Previous
            // from 0 goes to 2, and Next from 2 wraps to 0.
            m_terminals.at((at + (action == Action::NextTab ? 1 : count - 1)) % count)->activateTerminal();
        }
        return;
    }
    const int count = m_tabWidget->count();
    switch (action) {
    case Action::PreviousTab:
    case Action::NextTab:
        m_tabWidget->setCurrentIndex((index + (action == Action::NextTab ? 1 : count - 1)) % count);
        if (auto *terminal = qobject_cast<TerminalWidget *>(m_tabWidget->currentWidget()))
            terminal->activateTerminal();
        break;
    case Action::MoveTabLeft:
    case Action::MoveTabRight: {
        // Moving does not wrap: the first tab moved left or the last moved right stays where it
        // is.
        const int to = index + (action == Action::MoveTabRight ? 1 : -1);
        if (to >= 0 && to < count)
            m_tabWidget->tabBar()->moveTab(index, to);
        break;
    }
    case Action::CloseTab:
        // Goes through closeTab, so a connected terminal is confirmed exactly as with the tab's
        // close button.
        closeTab(index);
        break;
    default:
        break;
    }
}

// The page is held by QPointer and looked up again by pointer after the question. The modal box
// runs an event loop in which the page may close or other tabs may shift its index.
void MainWindow::closeTab(int index)
{
    qCInfo(uiLog) << "Tab close requested:" << index;
    const QPointer<QWidget> page = m_tabWidget->widget(index);
    auto *terminal = qobject_cast<TerminalWidget *>(page);
    if (terminal && terminal->isConnected() && !confirmClosing({terminalTitle(terminal)}, false))
        return;
    if (page)
        removeTabPage(m_tabWidget->indexOf(page));
}

// Returns true when closing may go on. The settings are reloaded from disk first, so a
// confirmClose turned off elsewhere counts. An empty list or a disabled confirmation returns true
// without a box. Anything but the proceed button, Escape included, returns false, and don't-ask is
// stored only when proceeding.
bool MainWindow::confirmClosing(const QStringList &sessions, bool quitting)
{
    ConfigManager *config = ConfigManager::instance();
    config->loadGlobalConfig();
    if (sessions.isEmpty() || !config->globalConfig().confirmClose)
        return true;
    const auto text = [](const char *key) { return TranslationManager::translate(kContext, QString::fromUtf8(key)); };
    QMessageBox box(this);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(text(QT_TRANSLATE_NOOP("MainWindow", "确认关闭")));
    // When quitting, %1 takes the number of connected sessions; closing a single one shows a fixed
    // sentence.
    box.setText(quitting ? text(QT_TRANSLATE_NOOP("MainWindow", "仍有 %1 个会话处于连接状态，确定要退出吗？")).arg(sessions.size())
                         : text(QT_TRANSLATE_NOOP("MainWindow", "此会话仍处于连接状态，确定要关闭吗？")));
    // Which sessions would end, by the titles their tabs and tiles show.
    box.setInformativeText(sessions.join(QLatin1Char('\n')));
    QPushButton *proceed = box.addButton(quitting ? text(QT_TRANSLATE_NOOP("MainWindow", "退出"))
                                                  : text(QT_TRANSLATE_NOOP("MainWindow", "关闭")),
                                         QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(text(QT_TRANSLATE_NOOP("MainWindow", "取消")), QMessageBox::RejectRole);
    box.setDefaultButton(proceed);
    box.setEscapeButton(cancel);
    auto *dontAsk = new QCheckBox(text(QT_TRANSLATE_NOOP("MainWindow", "不再询问")), &box);
    box.setCheckBox(dontAsk);
    box.exec();
    if (box.clickedButton() != proceed)
        return false;
    if (dontAsk->isChecked())
        config->setConfirmClose(false);
    return true;
}

// The tab is removed before showViewPage, so the start page appears when this was the last tab. A
// terminal page is closed and deleted later, any other page just deleted later. An index without a
// page does nothing.
void MainWindow::removeTabPage(int index)
{
    QWidget *page = m_tabWidget->widget(index);
    if (!page)
        return;
    m_tabWidget->removeTab(index);
    showViewPage();
    if (auto *terminal = qobject_cast<TerminalWidget *>(page))
        closeTerminal(terminal);
    else
        page->deleteLater();
    qCInfo(uiLog) << "Tab closed:" << index;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Transfer windows close first, each asking about its own unfinished work; one that stays
    // keeps this window open, or the program would end under it a moment later.
    for (SftpDialog *dialog : findChildren<SftpDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dialog->close()) {
            event->ignore();
            return;
        }
    }
    // Titles of connected terminals only; with none, confirmClosing does not ask.
    QStringList connected;
    for (const TerminalWidget *terminal : std::as_const(m_terminals)) {
        if (terminal->isConnected())
            connected << terminalTitle(terminal);
    }
    if (!confirmClosing(connected, true)) {
        event->ignore();
        return;
    }
    saveWindowLayout();
    // Always index 0, since each removal shifts the rest down.
    while (m_tabWidget->count() > 0)
        removeTabPage(0);
    // Tiled terminals are not tab pages; their sessions must end all the same.
    const QList<TerminalWidget *> tiled = m_terminals;
    for (TerminalWidget *terminal : tiled)
        closeTerminal(terminal);

    m_trayIcon->hide();
    // If the application is still running eight seconds after the window accepted closing, it is
    // told to quit.
    QTimer::singleShot(8000, Qt::CoarseTimer, this, [] {
        qWarning() << "Global cleanup timeout, force quit";
        QCoreApplication::quit();
    });
    event->accept();
}

// Three byte arrays under fixed keys; restoreWindowLayout reads the same keys back.
void MainWindow::saveWindowLayout() const
{
    ConfigManager::saveWindowState(QStringLiteral("geometry"), saveGeometry());
    ConfigManager::saveWindowState(QStringLiteral("sessionSplitter"), m_sessionSplitter->saveState());
    ConfigManager::saveWindowState(QStringLiteral("commandSplitter"), m_commandSplitter->saveState());
}

void MainWindow::restoreWindowLayout()
{
    restoreGeometry(ConfigManager::windowState(QStringLiteral("geometry")));
    m_sessionSplitter->restoreState(ConfigManager::windowState(QStringLiteral("sessionSplitter")));
    m_commandSplitter->restoreState(ConfigManager::windowState(QStringLiteral("commandSplitter")));
}

// An active broadcast takes precedence: the text goes to every receiver and not separately to the
// current terminal. Without receivers it goes to the current terminal, or nowhere when there is
// none, as in a tile mode with no marked tile.
void MainWindow::dispatchCommand(const QString &text)
{
    const QList<TerminalWidget *> receivers = m_broadcast->receivers();
    if (!receivers.isEmpty()) {
        for (TerminalWidget *terminal : receivers)
            terminal->sendCommandWindowInput(text);
    } else if (TerminalWidget *terminal = currentTerminal()) {
        terminal->sendCommandWindowInput(text);
    }
}

// Same routing as dispatchCommand, except that the panel can ask to skip the receivers and send to
// the current terminal only.
void MainWindow::sendSavedCommand(const QString &text, bool toReceivers)
{
    const QList<TerminalWidget *> receivers = toReceivers ? m_broadcast->receivers() : QList<TerminalWidget *>();
    if (!receivers.isEmpty()) {
        for (TerminalWidget *terminal : receivers)
            terminal->sendCommandWindowInput(text);
    } else if (TerminalWidget *terminal = currentTerminal()) {
        terminal->sendCommandWindowInput(text);
    }
}

void MainWindow::setBroadcasting(bool on)
{
    if (on) {
        // A terminal whose connection ended waits for Enter; it joins by its marker once back.
        QList<TerminalWidget *> receivers;
        for (TerminalWidget *terminal : std::as_const(m_terminals)) {
            if (!terminal->isReconnectOffered())
                receivers << terminal;
        }
        m_broadcast->start(receivers);
    } else
        m_broadcast->stop();
}

// Brings every broadcast indicator in line with m_broadcast: the action's check mark, the count
// label, the status area, and whether the saved-commands panel may offer the receivers. The
// blocker keeps the check-mark update from firing the action's signals.
void MainWindow::showBroadcastState()
{
    {
        const QSignalBlocker blocker(m_broadcastAction);
        m_broadcastAction->setChecked(m_broadcast->isOn());
    }
    m_broadcastCount->setText(
        TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "广播输入：%1 个终端接收")))
            .arg(m_broadcast->receivers().size()));
    m_broadcastStatus->setVisible(m_broadcast->isOn());
    m_savedCommands->setReceiversAvailable(!m_broadcast->receivers().isEmpty());
}

// Blank or whitespace-only text is neither sent nor cleared; otherwise the full untrimmed text
// goes out and the editor empties.
void MainWindow::sendCommandInput()
{
    const QString text = m_commandInput->toPlainText();
    if (text.trimmed().isEmpty())
        return;
    dispatchCommand(text);
    m_commandInput->clear();
}

// Acts on the current terminal only; with none, nothing happens.
void MainWindow::onConnectClicked()
{
    if (TerminalWidget *terminal = currentTerminal())
        terminal->reconnect();
}

void MainWindow::onDisconnectClicked()
{
    if (TerminalWidget *terminal = currentTerminal())
        terminal->prepareForDeletion();
}

// Only sets the log action's check mark, to whether the current terminal records; with no current
// terminal the mark is cleared. Signals are blocked so setting it does not fire the action's
// signals.
void MainWindow::cancelLogSession()
{
    const QSignalBlocker blocker(m_logAction);
    const TerminalWidget *terminal = currentTerminal();
    m_logAction->setChecked(terminal && terminal->isLogActive());
}

// Shows a modal question for the terminal that emitted hostKeyUnknown, with three answers: accept
// once, trust and save, reject. Escape rejects. The result goes out through answerHostKey with the
// asker, which is null if that terminal closed meanwhile.
void MainWindow::onHostKeyUnknown(const QString &host, const QString &fp, bool keyChanged)
{
    // The terminal may be closed while the question is open; then the answer goes to nobody.
    const QPointer<TerminalWidget> asker = qobject_cast<TerminalWidget *>(sender());
    QMessageBox box;
    box.setWindowTitle(TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "SSH指纹验证"))));
    if (keyChanged) {
        // A saved host answering with another key is what an interception looks like.
        box.setIcon(QMessageBox::Warning);
        box.setText(TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "警告：%1 的主机密钥已改变！"))).arg(host));
        box.setInformativeText(
            TranslationManager::translate(
                kContext, QStringLiteral(QT_TRANSLATE_NOOP(
                              "MainWindow", "服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。\n新指纹: %1")))
                .arg(fp));
    } else {
        box.setText(TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "未知的地址: %1"))).arg(host));
        box.setInformativeText(TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "指纹:%1"))).arg(fp));
    }

    // The buttons are created without text and handed to TranslationManager with their keys for
    // their labels.
    QPushButton *once = box.addButton(QString(), QMessageBox::AcceptRole);
    TranslationManager::registerButton(once, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "接受一次")), kContext);
    QPushButton *save = box.addButton(QString(), QMessageBox::AcceptRole);
    TranslationManager::registerButton(save, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "信任并保存")), kContext);
    QPushButton *reject = box.addButton(QString(), QMessageBox::RejectRole);
    TranslationManager::registerButton(reject, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "拒绝")), kContext);
    box.setEscapeButton(reject);
    // Enter must not wave a changed key through.
    if (keyChanged)
        box.setDefaultButton(reject);

    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == reject)
        answerHostKey(asker, &MainWindow::hostKeyRejected);
    else if (clicked == save)
        answerHostKey(asker, &MainWindow::hostKeyAcceptedSave);
    else
        answerHostKey(asker, &MainWindow::hostKeyAcceptedOnce);
}

// Blocks the signals of every terminal except asker while the answer is emitted. Each
// QSignalBlocker restores its terminal when the vector is destroyed on return. When asker is null,
// every terminal is blocked and the answer reaches none.
void MainWindow::answerHostKey(TerminalWidget *asker, void (MainWindow::*answer)())
{
    // Every terminal hears the answer, but only the one that asked passes it on: a second
    // session waiting on its own question at the same moment must not take this answer for
    // a key the user has not been shown yet.
    std::vector<QSignalBlocker> others;
    for (TerminalWidget *terminal : std::as_const(m_terminals)) {
        if (terminal != asker)
            others.emplace_back(terminal);
    }
    // The member pointer selects which of the three answer signals is emitted.
    emit(this->*answer)();
}
