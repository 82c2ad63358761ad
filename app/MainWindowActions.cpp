// The main window's actions, menus, tool bar and top-bar context menu.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "ConfigManager.h"
#include "MasterKeyDialog.h"
#include "SessionTreeView.h"
#include "SftpDialog.h"
#include "TunnelsDialog.h"
#include "TerminalController.h"
#include "TerminalWidget.h"
#include "TranslationManager.h"
#include "NewConnectionDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QUrl>

namespace {

// Translation context for every text registered here; it matches the "MainWindow" context in the
// QT_TRANSLATE_NOOP markers, so the strings that are extracted and the strings looked up at run
// time fall under the same context.
const QString kContext = QStringLiteral("MainWindow");

// Texts of one entry; an empty key leaves that text unset.
struct ActionTexts
{
    // Source-language key of the entry's text; a null key leaves the text unset, so a toolbar-only
    // action made with null tip keys gets no tooltip or status tip.
    const char *text;
    const char *toolTip;
    const char *statusTip;
    // Three-value brace initialisers leave this at 0, which withMnemonic treats as "no mnemonic".
    char mnemonic = 0; // Alt+letter for a text whose translation carries none
};

} // namespace

// Scripts with letters on the keyboard mark the letter itself ("&File", "Select &all");
// Chinese, Japanese, Korean and the like take the letter in brackets after the text ("文件(&F)").
QString MainWindow::withMnemonic(const QString &text, char letter)
{
    // Two cases return the text unchanged: a zero letter, or a translation that already carries an
    // ampersand. For example, the key "新建连接(&N)" keeps its own marker.
    if (!letter || text.contains(QLatin1Char('&')))
        return text;
    // The upper-case form serves both the search and the bracketed suffix. For example, 'a' with
    // "文件" gives "文件(&A)".
    const QChar wanted = QChar::fromLatin1(letter).toUpper();
    const QString bracketed = text + QStringLiteral("(&") + wanted + QLatin1Char(')');
    // Any single Han, Hiragana, Katakana or Hangul character makes the whole text take the
    // bracketed form, even when Latin letters are mixed in.
    for (const QChar c : text) {
        const QChar::Script script = c.script();
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
            || script == QChar::Script_Hangul)
            return bracketed;
    }
    // Case-insensitive search, so the first matching letter gets the ampersand. For example,
    // "Select all" with 'A' finds 'a' at index 7 and gives "Select &all".
    const int same = text.indexOf(wanted, 0, Qt::CaseInsensitive);
    if (same >= 0)
        return QString(text).insert(same, QLatin1Char('&'));
    // No match for the wanted letter, so the first cased letter is marked instead. For example,
    // "Help" with 'X' gives "&Help". Digits, punctuation and letters without case are passed over.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isUpper() || text.at(i).isLower())
            return QString(text).insert(i, QLatin1Char('&'));
    }
    // Reached only when the text has no letter with case at all (for example, only digits and
    // symbols). The bracketed letter then still gives the entry an Alt key.
    return bracketed;
}

namespace {

// Hooks one of the action's three texts to the translation manager. The callback receives the
// translated text for the key and runs it through withMnemonic before calling the given QAction
// setter.
void registerActionText(QAction *action, const char *key, void (QAction::*setter)(const QString &),
                        char mnemonic = 0)
{
    // A null key means this text is never set; nothing is registered for it.
    if (!key)
        return;
    TranslationManager::registerText(
        action, QString::fromUtf8(key),
        [setter, mnemonic](QObject *target, const QString &text) {
            (static_cast<QAction *>(target)->*setter)(MainWindow::withMnemonic(text, mnemonic));
        },
        kContext);
}

// Every action made here is parented to the given object, so it lives as long as that object does.
// The icon name is looked up under the compiled-in icons resource prefix, and an empty name makes
// an action without an icon.
QAction *makeAction(QObject *parent, const ActionTexts &texts, const QString &icon = QString())
{
    auto *action = icon.isEmpty() ? new QAction(parent)
                                  : new QAction(QIcon(QStringLiteral(":/VelmoShellicons/icons/") + icon), QString(), parent);
    // Only the menu text takes the mnemonic; tool tips and status tips are registered without one.
    registerActionText(action, texts.text, &QAction::setText, texts.mnemonic);
    registerActionText(action, texts.toolTip, &QAction::setToolTip);
    registerActionText(action, texts.statusTip, &QAction::setStatusTip);
    return action;
}

// The initial check state is set before createActions connects any toggled handler, so this
// setChecked fires no handler. That is why the show-menu-bar and similar actions can start checked
// without touching their widgets.
QAction *makeCheckable(QObject *parent, const ActionTexts &texts, bool checked)
{
    QAction *action = makeAction(parent, texts);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Adds the menu with an empty title; the title arrives through the registered callback, with its
// Alt letter applied by withMnemonic.
QMenu *makeMenu(QMenuBar *menuBar, const char *titleKey, char mnemonic, const QList<QAction *> &entries)
{
    auto *menu = menuBar->addMenu(QString());
    TranslationManager::registerText(
        menu, QString::fromUtf8(titleKey),
        [mnemonic](QObject *target, const QString &text) {
            static_cast<QMenu *>(target)->setTitle(MainWindow::withMnemonic(text, mnemonic));
        },
        kContext);
    // A null pointer in the entry list stands for a separator, so menus are described as flat
    // lists.
    for (QAction *entry : entries) {
        if (entry)
            menu->addAction(entry);
        else
            menu->addSeparator();
    }
    return menu;
}

} // namespace

// Precondition: m_menuBar, m_toolBar, m_sessionManager and m_commandBox must already exist,
// because their setVisible slots are connected below; with a null receiver, Qt makes no
// connection. Every action is parented to the window.
void MainWindow::createActions()
{
    m_newConnectionAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "新建连接(&N)"), QT_TRANSLATE_NOOP("MainWindow", "新建连接"),
         QT_TRANSLATE_NOOP("MainWindow", "创建一个新的连接.")},
        QStringLiteral("add.png"));
    m_localShellAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "本地终端"), QT_TRANSLATE_NOOP("MainWindow", "本地终端"),
         QT_TRANSLATE_NOOP("MainWindow", "在本机打开一个登录 shell.")},
        QStringLiteral("terminal.png"));
    m_exportAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "导出配置"), QT_TRANSLATE_NOOP("MainWindow", "导出配置"),
         QT_TRANSLATE_NOOP("MainWindow", "导出已有的连接和配置.")});
    m_importAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "导入配置"), QT_TRANSLATE_NOOP("MainWindow", "导入配置"),
         QT_TRANSLATE_NOOP("MainWindow", "导入配置至VelmoShell.")});
    m_lockAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "锁定已保存的密码"), QT_TRANSLATE_NOOP("MainWindow", "锁定已保存的密码"),
         QT_TRANSLATE_NOOP("MainWindow", "从内存中清除主密钥，下次需要时再询问.")});
    m_masterPasswordAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "主密码…"), QT_TRANSLATE_NOOP("MainWindow", "主密码"),
         QT_TRANSLATE_NOOP("MainWindow", "设置或更改保护已保存密码的主密码.")});
    m_logAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "日志留存"), QT_TRANSLATE_NOOP("MainWindow", "日志留存"),
         QT_TRANSLATE_NOOP("MainWindow", "留存后续终端输入和输出.")},
        false);
    m_exitAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "退出"), QT_TRANSLATE_NOOP("MainWindow", "退出"),
         QT_TRANSLATE_NOOP("MainWindow", "退出Velmoconsole应用程序.")});

    m_copyAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "拷贝"), QT_TRANSLATE_NOOP("MainWindow", "拷贝"),
         QT_TRANSLATE_NOOP("MainWindow", "拷贝已选择的文本.")});
    m_pasteAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "粘贴"), QT_TRANSLATE_NOOP("MainWindow", "粘贴"),
         QT_TRANSLATE_NOOP("MainWindow", "粘贴已选择的文本到光标处.")});
    m_copyPasteAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "拷贝并粘贴"), QT_TRANSLATE_NOOP("MainWindow", "拷贝并粘贴"),
         QT_TRANSLATE_NOOP("MainWindow", "拷贝已选择的文本并粘贴到光标.")});
    m_selectAllAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "全选/取消全选"), QT_TRANSLATE_NOOP("MainWindow", "全选/取消全选"),
         QT_TRANSLATE_NOOP("MainWindow", "选择当前窗口所有文本或者取消选择当前窗口所有文本."), 'A'});
    m_clearScrollbackAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "清空缓冲区"), QT_TRANSLATE_NOOP("MainWindow", "清空缓冲区"),
         QT_TRANSLATE_NOOP("MainWindow", "清空缓冲区内容.")});
    m_clearScreenAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "清空屏幕"), QT_TRANSLATE_NOOP("MainWindow", "清空屏幕"),
         QT_TRANSLATE_NOOP("MainWindow", "清空屏幕显示内容.")});

    m_showMenuBarAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "菜单栏"), QT_TRANSLATE_NOOP("MainWindow", "菜单栏"),
         QT_TRANSLATE_NOOP("MainWindow", "控制菜单栏是否显示.")},
        true);
    m_showToolBarAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "工具栏"), QT_TRANSLATE_NOOP("MainWindow", "工具栏"),
         QT_TRANSLATE_NOOP("MainWindow", "控制工具栏是否显示.")},
        true);
    m_showSessionTreeAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "连接管理"), QT_TRANSLATE_NOOP("MainWindow", "连接管理"),
         QT_TRANSLATE_NOOP("MainWindow", "进行连接管理."), 'N'},
        true);
    m_showCommandBoxAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "命令窗口"), QT_TRANSLATE_NOOP("MainWindow", "命令窗口"),
         QT_TRANSLATE_NOOP("MainWindow", "控制命令窗口是否显示.")},
        true);

    m_currentSessionConfigAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "当前连接配置"), QT_TRANSLATE_NOOP("MainWindow", "当前连接配置"),
         QT_TRANSLATE_NOOP("MainWindow", "修改当前连接配置.")},
        QStringLiteral("settings.png"));
    m_defaultSessionConfigAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "默认连接配置"), QT_TRANSLATE_NOOP("MainWindow", "默认连接配置"),
         QT_TRANSLATE_NOOP("MainWindow", "修改默认连接配置.")});
    m_globalConfigAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "全局配置"), QT_TRANSLATE_NOOP("MainWindow", "全局配置"),
         QT_TRANSLATE_NOOP("MainWindow", "修改全局配置.")});

    // Checkable; the exclusive group built by the constructor gives them their data and checks "标签".
    m_tabsViewAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "标签"), QT_TRANSLATE_NOOP("MainWindow", "标签"),
         QT_TRANSLATE_NOOP("MainWindow", "控制标签是否展示.")},
        false);
    m_verticalViewAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "垂直平铺"), QT_TRANSLATE_NOOP("MainWindow", "垂直平铺"),
         QT_TRANSLATE_NOOP("MainWindow", "配置连接窗口为垂直平铺.")},
        false);
    m_horizontalViewAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "水平平铺"), QT_TRANSLATE_NOOP("MainWindow", "水平平铺"),
         QT_TRANSLATE_NOOP("MainWindow", "配置连接窗口为水平平铺.")},
        false);

    m_broadcastAction = makeCheckable(this,
        {QT_TRANSLATE_NOOP("MainWindow", "广播输入"), QT_TRANSLATE_NOOP("MainWindow", "广播输入 (Ctrl+Shift+B)"),
         QT_TRANSLATE_NOOP("MainWindow", "在一个终端中输入的内容同时发送到所有接收广播的终端.")},
        false);
    // Set after makeAction because this action is made without an icon argument. makeCheckable
    // passes no icon through.
    m_broadcastAction->setIcon(QIcon(QStringLiteral(":/VelmoShellicons/icons/broadcast.png")));
    m_helpAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "帮助文档"), QT_TRANSLATE_NOOP("MainWindow", "帮助文档"),
         QT_TRANSLATE_NOOP("MainWindow", "程序帮助说明文档.")});
    m_checkUpdateAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "检查更新"), QT_TRANSLATE_NOOP("MainWindow", "检查更新"),
         QT_TRANSLATE_NOOP("MainWindow", "检查软件更新.")});
    m_aboutAction = makeAction(this,
        {QT_TRANSLATE_NOOP("MainWindow", "关于维尔莫终端"), QT_TRANSLATE_NOOP("MainWindow", "关于维尔莫终端"),
         QT_TRANSLATE_NOOP("MainWindow", "关于维尔莫终端")});
    // On macOS, Qt would otherwise move an about-like entry into the application menu by a text
    // heuristic. NoRole keeps it in the Help menu.
    m_aboutAction->setMenuRole(QAction::NoRole);

    // The connect, disconnect and upload actions have no tool tip or status tip; their null keys
    // register nothing for those texts.
    m_connectAction = makeAction(this, {QT_TRANSLATE_NOOP("MainWindow", "连接"), nullptr, nullptr},
                                 QStringLiteral("link.png"));
    m_disconnectAction = makeAction(this, {QT_TRANSLATE_NOOP("MainWindow", "断开连接"), nullptr, nullptr},
                                    QStringLiteral("link_off.png"));
    m_uploadAction = makeAction(this, {QT_TRANSLATE_NOOP("MainWindow", "上传文件"), nullptr, nullptr},
                                QStringLiteral("upload.png"));
    // The tunnels action has a text and a tool tip but no status tip. The two tunnel refusals in
    // openTunnels cover the cases where it cannot act.
    m_tunnelsAction = makeAction(this, {QT_TRANSLATE_NOOP("MainWindow", "隧道..."),
                                        QT_TRANSLATE_NOOP("MainWindow", "当前连接的端口转发及其状态"), nullptr});

    // Copy, paste and select all belong to the terminal's own key table, which also serves tiled
    // terminals; here they are only shown, and work while the menu itself is open.
    const auto shortcut = [](QAction *action, QKeySequence keys, Qt::ShortcutContext context) {
        // Sets both the keys and their scope.
        action->setShortcut(keys);
        action->setShortcutContext(context);
    };
    // Window scope: the keys fire whenever this window is active, whatever widget has focus inside
    // it.
    shortcut(m_newConnectionAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), Qt::WindowShortcut);
    shortcut(m_exitAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q), Qt::WindowShortcut);
    // Widget scope limits these keys to focus on a widget the action is added to; the shortcut
    // text still shows beside the menu entry.
    shortcut(m_copyAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Qt::WidgetShortcut);
    shortcut(m_pasteAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), Qt::WidgetShortcut);
    shortcut(m_selectAllAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), Qt::WidgetShortcut);
    shortcut(m_helpAction, QKeySequence(Qt::Key_F1), Qt::WindowShortcut);
    shortcut(m_broadcastAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), Qt::WindowShortcut);
    // Toggling by menu, tool bar or Ctrl+Shift+B all pass the new check state to setBroadcasting.
    connect(m_broadcastAction, &QAction::toggled, this, &MainWindow::setBroadcasting);

    // Wrapped in a lambda so the dialog gets its default empty group instead of the triggered
    // signal's bool.
    connect(m_newConnectionAction, &QAction::triggered, this, [this] { openNewConnectionDialog(); });
    connect(m_localShellAction, &QAction::triggered, this, &MainWindow::openLocalShell);
    connect(m_exitAction, &QAction::triggered, this, &QCoreApplication::quit);

    // Each edit command acts on currentTerminal at the moment it fires. In tiles, that is the
    // marked tile, and with no terminal the command does nothing.
    connect(m_copyAction, &QAction::triggered, this, [this] { forCurrentTerminal(&TerminalWidget::copy); });
    connect(m_pasteAction, &QAction::triggered, this, [this] { forCurrentTerminal(&TerminalWidget::paste); });
    // Copy runs before paste, so paste inserts the selection copy has just put on the clipboard.
    // Each call looks up the current terminal again.
    connect(m_copyPasteAction, &QAction::triggered, this, [this] {
        forCurrentTerminal(&TerminalWidget::copy);
        forCurrentTerminal(&TerminalWidget::paste);
    });
    connect(m_selectAllAction, &QAction::triggered, this,
            [this] { forCurrentTerminal(&TerminalWidget::toggleSelectAll); });
    connect(m_clearScrollbackAction, &QAction::triggered, this,
            [this] { forCurrentTerminal(&TerminalWidget::clearScrollback); });
    connect(m_clearScreenAction, &QAction::triggered, this,
            [this] { forCurrentTerminal(&TerminalWidget::clearScreen); });

    // The show actions and their widgets stay in step only through these connections; the top-bar
    // context menu reuses the same actions.
    connect(m_showMenuBarAction, &QAction::toggled, m_menuBar, &QWidget::setVisible);
    connect(m_showToolBarAction, &QAction::toggled, m_toolBar, &QWidget::setVisible);
    connect(m_showSessionTreeAction, &QAction::toggled, m_sessionManager, &QWidget::setVisible);
    connect(m_showCommandBoxAction, &QAction::toggled, m_commandBox, &QWidget::setVisible);

    connect(m_connectAction, &QAction::triggered, this, &MainWindow::onConnectClicked);
    connect(m_disconnectAction, &QAction::triggered, this, &MainWindow::onDisconnectClicked);
    connect(m_uploadAction, &QAction::triggered, this, &MainWindow::onUploadClicked);
    connect(m_tunnelsAction, &QAction::triggered, this, &MainWindow::openTunnels);

    // The import reloads the session tree and the settings through ConfigManager's signals.
    connect(m_exportAction, &QAction::triggered, this, [] { ConfigManager::instance()->exportToJson(); });
    // These lambdas capture nothing, since they only reach the ConfigManager singleton.
    connect(m_importAction, &QAction::triggered, this, [] { ConfigManager::instance()->importFromJson(); });
    connect(m_lockAction, &QAction::triggered, this, [] { ConfigManager::instance()->lockSecrets(); });
    // The dialog is parented to this window, and the key manager comes from ConfigManager at the
    // time of the click.
    connect(m_masterPasswordAction, &QAction::triggered, this,
            [this] { MasterKeyDialog::changePassword(ConfigManager::instance()->keyManager(), this); });
    // onLogToggled receives the new check state, including the unchecking done by a user.
    connect(m_logAction, &QAction::toggled, this, &MainWindow::onLogToggled);

    connect(m_currentSessionConfigAction, &QAction::triggered, this, [this] {
        // The session of the terminal in front, whatever the tree has selected; one the tree
        // no longer holds leaves the default session to edit.
        if (TerminalWidget *terminal = currentTerminal()) {
            // Selecting the front terminal's session in the tree is what tells editConfig which
            // session to edit.
            if (!m_sessionManager->selectSession(terminal->sessionInfo()))
                m_sessionManager->setCurrentItem(nullptr);
        }
        // Runs even with no terminal open; in that case editConfig works from whatever the tree
        // already has selected.
        editConfig(EditCurrentSession);
    });
    connect(m_defaultSessionConfigAction, &QAction::triggered, this, [this] { editConfig(EditDefaultSession); });
    connect(m_globalConfigAction, &QAction::triggered, this, [this] { editConfig(EditGlobalConfig); });

    connect(m_helpAction, &QAction::triggered, this, &MainWindow::openHelpDocument);
    connect(m_checkUpdateAction, &QAction::triggered, this, &MainWindow::checkForUpdate);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::aboutVelmoShell);
}

// Must run after createActions, since it only places the existing actions. m_toolBar and
// m_savedCommandsDock must already exist.
void MainWindow::createMenus(QMenuBar *menuBar)
{
    m_fileMenu = makeMenu(menuBar, QT_TRANSLATE_NOOP("MainWindow", "文件"), 'F',
                          {m_newConnectionAction, m_localShellAction, m_importAction, m_exportAction, nullptr,
                           m_lockAction, m_masterPasswordAction, nullptr, m_logAction, m_exitAction});
    m_editMenu = makeMenu(menuBar, QT_TRANSLATE_NOOP("MainWindow", "编辑"), 'E',
                          {m_copyAction, m_pasteAction, m_copyPasteAction, m_selectAllAction, nullptr,
                           m_clearScrollbackAction, m_clearScreenAction});
    m_viewMenu = makeMenu(menuBar, QT_TRANSLATE_NOOP("MainWindow", "视图"), 'V',
                          {m_showMenuBarAction, m_showToolBarAction, m_showSessionTreeAction, nullptr,
                           m_showCommandBoxAction, m_savedCommandsDock->toggleViewAction(), nullptr, m_tunnelsAction});
    m_optionsMenu = makeMenu(menuBar, QT_TRANSLATE_NOOP("MainWindow", "选项"), 'O',
                             {m_currentSessionConfigAction, m_defaultSessionConfigAction, nullptr, m_globalConfigAction});
    m_windowMenu = makeMenu(menuBar, QT_TRANSLATE_NOOP("MainWindow", "窗口"), 'W',
                            {m_tabsViewAction, m_verticalViewAction, nullptr, m_horizontalViewAction, nullptr,
                             m_broadcastAction});
    m_helpMenu = makeMenu(menuBar, QT_TRANSLATE_NOOP("MainWindow", "帮助"), 'H',
                          {m_helpAction, nullptr, m_checkUpdateAction, m_aboutAction});

    // The tool bar shares the same action objects as the menus, so enabled state, check state and
    // translated texts match in both places.
    m_toolBar->addAction(m_newConnectionAction);
    m_toolBar->addAction(m_localShellAction);
    m_toolBar->addAction(m_connectAction);
    m_toolBar->addAction(m_disconnectAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_currentSessionConfigAction);
    m_toolBar->addAction(m_uploadAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_broadcastAction);
}

// pos arrives in m_topBar coordinates and is mapped to global coordinates for exec. The menu lives
// on the stack, and exec blocks until the user chooses or dismisses it.
void MainWindow::showTopBarContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    menu.addAction(m_showMenuBarAction);
    menu.addAction(m_showToolBarAction);
    menu.addAction(m_showSessionTreeAction);
    menu.addAction(m_showCommandBoxAction);
    // The actions here are the shared ones, so any toggle made here also updates the View menu
    // checks and the widgets' visibility.
    menu.exec(m_topBar->mapToGlobal(pos));
}

// The dialog is not modal, and several can be open at once. Each one is parented to this window
// and deleted once it finishes, whether accepted or rejected.
void MainWindow::openNewConnectionDialog(const QString &group)
{
    auto *dialog = new NewConnectionDialog(this);
    dialog->setGroup(group);
    // The signal's connection info and save flag go straight to openConnection.
    connect(dialog, &NewConnectionDialog::newConnectionRequested, this, &MainWindow::openConnection);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->show();
}

// Both refusals also run when the user unchecks the action; in every refusal case,
// cancelLogSession is called after the message.
void MainWindow::onLogToggled(bool checked)
{
    const auto refuse = [this](const char *key) {
        QMessageBox::critical(this, TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Terminal"))),
                              TranslationManager::translate(kContext, QString::fromUtf8(key)));
        // Called after the error message, on every refusal.
        cancelLogSession();
    };
    TerminalWidget *terminal = currentTerminal();
    if (!terminal) {
        refuse(QT_TRANSLATE_NOOP("MainWindow", "Terminal未打开，无法操作日志！"));
        return;
    }
    if (!terminal->controller()) {
        refuse(QT_TRANSLATE_NOOP("MainWindow", "连接异常，无法操作日志！"));
        return;
    }
    // Unchecking turns logging off. Checking opens the log file, and a failed open is handed to
    // cancelLogSession.
    if (!checked)
        terminal->disableLog();
    else if (!terminal->openLogFile())
        cancelLogSession();
}

// Three checks run in order: no terminal, then a local shell, then a missing controller. Each
// check shows its own error and stops.
void MainWindow::onUploadClicked()
{
    const auto refuse = [this](const char *key) {
        QMessageBox::critical(this, TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "Terminal"))),
                              TranslationManager::translate(kContext, QString::fromUtf8(key)));
    };
    TerminalWidget *terminal = currentTerminal();
    if (!terminal) {
        refuse(QT_TRANSLATE_NOOP("MainWindow", "Terminal未打开，无法打开对应sftp窗口！"));
        return;
    }
    if (terminal->isLocalShell()) {
        refuse(QT_TRANSLATE_NOOP("MainWindow", "本地终端没有文件传输窗口。"));
        return;
    }
    TerminalController *controller = terminal->controller();
    if (!controller) {
        refuse(QT_TRANSLATE_NOOP("MainWindow", "连接异常，无法打开对应sftp窗口！"));
        return;
    }
    // The dialog works through the terminal's controller and SSH settings. The session name is
    // passed to the dialog along with them.
    auto *dialog = new SftpDialog(controller, terminal->sessionInfo().name, controller->sshConfig(), this);
    // The remote OS can be detected after the dialog opens. Because the dialog is the receiver, Qt
    // drops this connection when the dialog is deleted.
    connect(controller, &TerminalController::remoteOsDetected, dialog, &SftpDialog::setRemoteOs);
    // Kept through the tab, which holds the session record and hands it on to be saved.
    connect(dialog, &SftpDialog::secretConfirmed, terminal, &TerminalWidget::onSecretConfirmed);
    // The dialog is deleted when closed and does not block the window. raise and activateWindow
    // bring it in front of the main window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::openTunnels()
{
    // Checked in order, so a terminal without a controller gets the "open a connection" message
    // even if it is a local shell.
    TerminalWidget *terminal = currentTerminal();
    // A local shell has no session settings to add forwards to.
    const char *refusal = !terminal || !terminal->controller() ? QT_TRANSLATE_NOOP("MainWindow", "请先打开一个连接。")
                          : terminal->isLocalShell()            ? QT_TRANSLATE_NOOP("MainWindow", "本地终端没有隧道。")
                                                                : nullptr;
    if (refusal) {
        QMessageBox::information(this, TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "隧道"))),
                                 TranslationManager::translate(kContext, QString::fromUtf8(refusal)));
        return;
    }
    // The dialog gets the controller and session name. It is deleted on close and not modal, like
    // the upload dialog.
    auto *dialog = new TunnelsDialog(terminal->controller(), terminal->sessionInfo().name, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::openHelpDocument()
{
    // The address is joined from literals and the docs-host macro at compile time; the system's
    // default handler opens it.
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://" VELMO_DOCS_HOST "/velmoshell-docs")));
}

void MainWindow::aboutVelmoShell()
{
    // Modal and on the stack, so the dialog is destroyed as soon as exec returns.
    AboutDialog dialog(this);
    dialog.exec();
}

// Runs a TerminalWidget member with no arguments on the current terminal. When currentTerminal
// returns null, the call is skipped.
void MainWindow::forCurrentTerminal(void (TerminalWidget::*operation)())
{
    if (TerminalWidget *terminal = currentTerminal())
        (terminal->*operation)();
}
