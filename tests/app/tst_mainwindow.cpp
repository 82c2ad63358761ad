// The real main window on the offscreen platform: layout, arrangements, commands, menus and
// the host-key prompt, against a throwaway OpenSSH server on loopback.
#include "MainWindow.h"

#include "CommandInputEdit.h"
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "NewConnectionDialog.h"
#include "QuitProbe.h"
#include "SessionStore.h"
#include "SessionTreeView.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "SessionTreeView.h"
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalEmulator.h"
#include "TerminalWidget.h"
#include "TestMain.h"
#include "TranslationManager.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Looks up a descendant of type T by object name (findChild searches recursively, and an empty
// name matches any object of that type); qFatal stops the run when it is absent, so callers never
// dereference null.
template<typename T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("missing child %s", qPrintable(name));
    return found;
}

// Searches every QAction under the window for an exact text match, "&" mnemonics included, and
// returns the first in findChildren order; with no match the run stops.
QAction *actionWithText(QObject *window, const QString &text)
{
    const auto actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    qFatal("missing action %s", qPrintable(text));
    return nullptr;
}

// Lives under the test's HOME; init deletes it so that each case starts with no trusted host keys
// and any server connection asks about the key.
QString knownHostsPath()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

// An absent file yields an empty list and blank lines are skipped, so the size is the number of
// stored host entries.
QStringList knownHostsLines()
{
    QFile file(knownHostsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Reports how many times a terminal sits in the container, as a page or inside a wrapper box.
int placements(QWidget *container, TerminalWidget *terminal)
{
    // count rather than contains, so a terminal placed twice (for example as a tab and in a
    // wrapper box) reports 2.
    return container->findChildren<TerminalWidget *>().count(terminal);
}

// The terminal's cell grid as text, one line per buffer line.
QString screenText(TerminalWidget *terminal)
{
    QString text;
    // Reads only the grid's lines as the widget holds them now; output still being parsed by the
    // emulator is not included.
    const ScreenGrid &grid = terminal->screen();
    for (int i = 0; i < grid.lineCount(); ++i)
        text += grid.line(i).toString() + QLatin1Char('\n');
    return text;
}

// A shell prompt: a line that ends in "$" or "#" after the connect banner.
bool showsPrompt(TerminalWidget *terminal)
{
    // MultilineOption lets "$" match at each line end; the search starts at the connect banner, so
    // "$" or "#" earlier on screen does not count. Example: "正在连接...\nuser@host:~$ " matches; a
    // screen without the banner gives indexOf -1 and false.
    static const QRegularExpression prompt(QStringLiteral("[$#]\\s*$"), QRegularExpression::MultilineOption);
    const QString text = screenText(terminal);
    const int banner = text.indexOf(QStringLiteral("正在连接"));
    return banner >= 0 && prompt.match(text, banner).hasMatch();
}

// Prefixes every text of the window's context, so a language switch is visible.
class MarkingTranslator : public QTranslator
{
public:
    // An empty result for any other context means no translation there, so only the main window's
    // own texts get the "T:" prefix, e.g. "文件(&F)" becomes "T:文件(&F)".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return {};
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    // Reporting a non-empty translator keeps it from being treated as holding no translations.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each case gets a fresh, shown MainWindow from init; m_server holds an OpenSSH server only for
// the cases that start one.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsMenusToolBarAndTopBar();
    void emptyWindowShowsStartPage();
    void localShellTab();
    void focusedTileIsMarked();
    void actionsReachFocusedTile_data();
    void actionsReachFocusedTile();
    void tileFrameMarksWhereKeysGo_data();
    void tileFrameMarksWhereKeysGo();
    void viewEntriesAreExclusive();
    void visibilityEntriesToggleTheirWidget_data();
    void visibilityEntriesToggleTheirWidget();
    void menuBarComesBackFromTopBarMenu();
    void languageSwitchRelabelsEveryEntry();

    void arrangementsKeepEveryTerminalOnce_data();
    void arrangementsKeepEveryTerminalOnce();
    void closedTabNeverComesBack();
    void tabKeysInATerminal();
    void closingWindowEndsTiledTerminalsToo();
    void exitEntryAndClosedWindowQuit();
    void closingWithBusyTerminalsEndsEveryThread();

    void blankCommandIsNeitherSentNorCleared();
    void editEntriesWithoutTerminalDoNothing();
    void tabTitleIsNameWithPortUnless22_data();
    void tabTitleIsNameWithPortUnless22();
    void terminalsOfOneSessionHaveDistinctTitles();
    void renamedSessionRenamesItsTerminals();
    void newConnectionIsSavedOnlyAfterLogin_data();
    void newConnectionIsSavedOnlyAfterLogin();
    void newConnectionToSavedPlaceUsesWhatWasTyped();

    void hostKeyPromptAnswers_data();
    void hostKeyPromptAnswers();
    void changedKeyPromptNamesTheChange();

    void rejectingChangedServerKeyEndsConnection();
    void commandRunsInCurrentTerminal();
    void saveAnswerReachesBothTerminalsOnlyAskerActs();
    void twoOpenQuestionsKeepTheirOwnAnswers();
    void connectReconnectsAndDisconnectEndsWithNotice();
    void connectClicksNeverStack();
    void newConnectionDialogConnectsAfterPrompt();
    void closingConnectedSessionsAsks();
    void windowLayoutIsRemembered();
    void backupImportNamesUnsavedSessions();

private:
    MainWindow *window() { return m_window.get(); }
    TerminalWidget *openTerminal(const SessionInfo &info);
    SessionInfo serverSession() const;
    bool startServer();

    // Owned here; cleanup destroys the window before the server so terminals drop their
    // connections while the server still exists.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SshServer> m_server;
};

void TestMainWindow::init()
{
    ModalHelper::reset();
    // Without a known_hosts file every connection to the test server raises the host-key question
    // unless the case answers or trusts it.
    QFile::remove(knownHostsPath());
    // The window applies the stored language at start; these cases read the source texts.
    GlobalConfig config;
    config.language = QStringLiteral("zh_CN");
    // Saved before the window is created, since the window reads the stored settings on
    // construction.
    ConfigManager::saveGlobalConfig(config);
    // The automatic update check must stay on this machine.
    qputenv("VELMOSHELL_UPDATE_URL", "http://127.0.0.1:9/latest.json");
    // Created after the environment and settings above, so the window sees them from its first
    // moment.
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    // Window first, then server: terminals are closed against a running server.
    m_window.reset();
    m_server.reset();
    // Let deferred deletions of closed terminals run before the next window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every answer a case queued with ModalHelper must have been used; a leftover means a question
    // the case expected never came.
    QVERIFY(ModalHelper::allAnswered());
}

bool TestMainWindow::startServer()
{
    // Returns start()'s result to the caller instead of failing the case here.
    m_server = std::make_unique<SshServer>();
    return m_server->start();
}

// Without a server the session points at refusedPort(), so connecting fails at once and the
// terminal stays open but unconnected; the fixed name "test-server" is what tab titles are built
// from.
SessionInfo TestMainWindow::serverSession() const
{
    SessionInfo info;
    if (m_server) {
        info = sshServerSession(*m_server);
    } else {
        info.host = SshServer::host();
        info.port = refusedPort();
        info.username = SshServer::user();
        info.password = SshServer::password();
    }
    info.name = QStringLiteral("test-server");
    return info;
}

// Finds the new terminal by comparing the window's TerminalWidgets before and after
// createNewTerminalTab; returns nullptr if none was added.
TerminalWidget *TestMainWindow::openTerminal(const SessionInfo &info)
{
    const auto before = window()->findChildren<TerminalWidget *>();
    window()->createNewTerminalTab(info);
    const auto after = window()->findChildren<TerminalWidget *>();
    for (TerminalWidget *terminal : after) {
        if (!before.contains(terminal))
            return terminal;
    }
    return nullptr;
}

void TestMainWindow::buildsMenusToolBarAndTopBar()
{
    auto *menuBar = child<QMenuBar>(window(), QStringLiteral("MainMenuBar"));
    QStringList titles;
    for (QAction *menu : menuBar->actions())
        titles << menu->text();
    // Menu titles in order, with their "&" mnemonics; a new or reordered menu changes this list.
    QCOMPARE(titles, (QStringList{"文件(&F)", "编辑(&E)", "视图(&V)", "选项(&O)", "窗口(&W)", "帮助(&H)"}));

    QStringList fileEntries;
    // Separators are written as "|" so their positions are checked along with the entries.
    for (QAction *entry : menuBar->actions().first()->menu()->actions())
        fileEntries << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
    QCOMPARE(fileEntries, (QStringList{"新建连接(&N)", "本地终端", "导入配置", "导出配置", "|", "锁定已保存的密码", "主密码…", "|", "日志留存", "退出"}));
    QStringList viewEntries;
    for (QAction *entry : menuBar->actions().at(2)->menu()->actions())
        viewEntries << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
    QCOMPARE(viewEntries.last(), QStringLiteral("隧道..."));

    auto *toolBar = child<QToolBar>(window(), QStringLiteral("MainToolBar"));
    QStringList tools;
    for (QAction *tool : toolBar->actions())
        tools << (tool->isSeparator() ? QStringLiteral("|") : tool->toolTip());
    QCOMPARE(tools, (QStringList{"新建连接", "本地终端", "连接", "断开连接", "|", "当前连接配置", "上传文件", "|",
                                 "广播输入 (Ctrl+Shift+B)"}));
    QCOMPARE(toolBar->iconSize(), QSize(18, 18));
    for (QAction *tool : toolBar->actions()) {
        if (!tool->isSeparator())
            QVERIFY2(!tool->icon().isNull(), qPrintable(tool->text()));
    }

    // Every entry of the menus and the tool bar can be chosen.
    const auto entries = window()->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    // Counts only actions owned directly by the window, not ones created inside menus; any entry
    // added there changes the 32.
    QCOMPARE(entries.size(), 32);
    for (QAction *action : entries)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));

    QCOMPARE(window()->windowTitle(), QStringLiteral("VelmoShell - 维尔莫终端"));
}

// The start page opens a local shell in a tab; F10 at its prompt opens the menus; a failing
// exit offers a restart with Enter, a clean exit closes the tab.
void TestMainWindow::localShellTab()
{
    // A fixed shell so exit codes behave the same on every machine.
    qputenv("SHELL", "/bin/sh");
    auto *start = child<QWidget>(window(), QStringLiteral("StartPage"));
    // The start page is the view with no terminal open; its button opens the local shell as the
    // first tab.
    child<QPushButton>(start, QStringLiteral("StartLocalShellButton"))->click();
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("本地终端"));
    auto *terminal = qobject_cast<TerminalWidget *>(tabs->widget(0));
    QVERIFY(terminal && terminal->isLocalShell());
    QTRY_VERIFY(terminal->isConnected());

    // F10 is pressed on the terminal view, so the terminal must pass it on to open the menus
    // rather than sending it to the shell.
    QTest::keyClick(terminal->view(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();

    // A non-zero exit leaves the tab open and offers a restart instead of closing.
    terminal->controller()->sendInput(QStringLiteral("exit 2\n"));
    QTRY_VERIFY(terminal->isReconnectOffered());
    QCOMPARE(tabs->count(), 1);
    QTest::keyClick(terminal->view(), Qt::Key_Return);
    QTRY_VERIFY(terminal->isConnected());
    // QPointer turns null once the closed tab's widget is deleted, which may happen later through
    // deleteLater.
    const QPointer<TerminalWidget> gone = terminal;
    terminal->controller()->sendInput(QStringLiteral("exit\n"));
    QTRY_COMPARE(tabs->count(), 0);
    QTRY_VERIFY(!gone);
    // With the last tab gone the view stack shows the start page again.
    QCOMPARE(child<QStackedWidget>(window(), QStringLiteral("ViewStack"))->currentWidget(), start);
}

// An empty window shows how to connect; the first tab takes its place, and closing the last
// brings it back.
void TestMainWindow::emptyWindowShowsStartPage()
{
    auto *stack = child<QStackedWidget>(window(), QStringLiteral("ViewStack"));
    auto *start = child<QWidget>(window(), QStringLiteral("StartPage"));
    QCOMPARE(stack->currentWidget(), start);
    const auto buttons = start->findChildren<QPushButton *>();
    QStringList texts;
    for (const QPushButton *button : buttons)
        texts << button->text();
    // Button order matters: the first and last are clicked below.
    QCOMPARE(texts, (QStringList{"新建连接", "本地终端", "从 ~/.ssh/config 导入"}));

    // The first button opens the new-connection dialog.
    buttons.first()->click();
    QDialog *dialog = window()->findChild<NewConnectionDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // Rejected so no dialog stays open for the rest of the case.
    dialog->reject();

    // The second imports ~/.ssh/config into the tree.
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    QFile config(QDir::homePath() + QStringLiteral("/.ssh/config"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // A minimal config with one host entry named "started", the name looked for in the tree below.
    config.write("Host started\n  HostName 127.0.0.1\n  User someone\n");
    config.close();
    // The import ends with a message box; Ok is queued for it before the click.
    ModalHelper::answerNextMessageBox(QMessageBox::Ok);
    // The last of the three buttons is the import.
    buttons.last()->click();
    // The files are written on a thread of their own; the tree reloads once they are.
    const auto *tree = child<SessionTreeView>(window(), QStringLiteral("SessionManager"));
    // Searched at every level of the tree; QTRY waits for the reload after the files are written.
    QTRY_COMPARE(tree->findItems(QStringLiteral("started"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    QTRY_VERIFY(ModalHelper::allAnswered());
    QFile::remove(config.fileName());

    TerminalWidget *terminal = openTerminal(serverSession());
    QCOMPARE(stack->currentWidget(), child<QTabWidget>(window(), QStringLiteral("TerminalTabs")));
    // closeTab takes the tab index, so the terminal's position is looked up first.
    window()->closeTab(child<QTabWidget>(window(), QStringLiteral("TerminalTabs"))->indexOf(terminal));
    QCOMPARE(stack->currentWidget(), start);
}

// With several tiles the one that has the keyboard is marked, and only that one.
void TestMainWindow::focusedTileIsMarked()
{
    // Both terminals aim at the refused port, so they tile without a live connection.
    TerminalWidget *first = openTerminal(serverSession());
    TerminalWidget *second = openTerminal(serverSession());
    actionWithText(window(), QStringLiteral("垂直平铺"))->trigger();
    // Focus changes only count in the active window, so the window is raised and waited for.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    const auto marked = [](TerminalWidget *terminal) {
        // The mark is a dynamic property on the terminal's parent, the wrapper box of its tile.
        return terminal->parentWidget()->property("focusedTile").toBool();
    };
    // second before first, so the last tile focused is first, which the check after the command
    // window relies on.
    for (TerminalWidget *focused : {second, first}) {
        focused->view()->setFocus();
        TerminalWidget *other = focused == first ? second : first;
        QTRY_VERIFY(marked(focused));
        QVERIFY(!marked(other));
    }
    // Typing into the command window leaves the mark on the tile the keys went to last.
    child<CommandInputEdit>(window(), QString())->setFocus();
    QTRY_VERIFY(child<CommandInputEdit>(window(), QString())->hasFocus());
    QVERIFY(marked(first));
}

// Whatever the user does with tiles, the tile with the frame is the terminal the keys go to.
void TestMainWindow::tileFrameMarksWhereKeysGo_data()
{
    // "open": a new local terminal; "click N": a click into terminal N; "reconnect N": terminal N
    // starts again by itself (as after a drop); else a Window menu entry.
    QTest::addColumn<QStringList>("steps");
    // Index into the terminals opened by the row's "open" steps, naming the one that must hold the
    // keys at the end.
    QTest::addColumn<int>("keysEndAt");
    QTest::newRow("two tiled") << QStringList{"open", "open", "垂直平铺"} << 1;
    QTest::newRow("four tiled") << QStringList{"open", "open", "open", "open", "水平平铺"} << 3;
    QTest::newRow("back and forth")
        << QStringList{"open", "open", "open", "垂直平铺", "标签", "水平平铺", "垂直平铺", "标签", "垂直平铺"} << 2;
    // Terminals opened while tiled take the keys: the fourth one, index 3, ends with them.
    QTest::newRow("new terminals while tiled") << QStringList{"open", "open", "垂直平铺", "open", "open"} << 3;
    QTest::newRow("clicked tile, then retiled")
        << QStringList{"open", "open", "open", "垂直平铺", "click 0", "水平平铺", "click 2", "标签", "垂直平铺", "click 1"}
        << 1;
    // A reconnect in tile 1 must not take the keys from tile 0, which was clicked last.
    QTest::newRow("another tile reconnects") << QStringList{"open", "open", "水平平铺", "click 0", "reconnect 1"} << 0;
}

void TestMainWindow::tileFrameMarksWhereKeysGo()
{
    QFETCH(QStringList, steps);
    QFETCH(int, keysEndAt);
    // The local shells of the "open" steps run this shell.
    qputenv("SHELL", "/bin/sh");
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QList<TerminalWidget *> terminals;
    // Walks up from the focus widget to the first TerminalWidget ancestor; nullptr when focus is
    // outside every terminal.
    const auto keysGoTo = []() -> TerminalWidget * {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto *terminal = qobject_cast<TerminalWidget *>(w))
                return terminal;
        return nullptr;
    };
    // Terminals whose parent box carries focusedTile; a terminal without a parent is skipped.
    const auto framed = [&terminals]() {
        QList<TerminalWidget *> marked;
        for (TerminalWidget *terminal : std::as_const(terminals))
            if (terminal->parentWidget() && terminal->parentWidget()->property("focusedTile").toBool())
                marked << terminal;
        return marked;
    };
    for (const QString &step : steps) {
        if (step == QLatin1String("open")) {
            terminals << window()->openLocalShell();
        } else if (step.startsWith(QLatin1String("click "))) {
            // A click brings the window to the front too.
            window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window()));
            // mid(6) skips "click ", so "click 2" gives index 2; the click lands in the middle of
            // the view's viewport.
            TerminalView *view = terminals.at(step.mid(6).toInt())->view();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->rect().center());
        } else if (step.startsWith(QLatin1String("reconnect "))) {
            // mid(10) skips "reconnect ".
            TerminalWidget *terminal = terminals.at(step.mid(10).toInt());
            // Waits for the first connection so the spy below sees only the reconnect.
            QTRY_VERIFY(terminal->isConnected());
            window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window()));
            // Before reconnecting, the keys must already be with the current terminal, so any
            // change after it comes from the reconnect.
            QTRY_COMPARE(keysGoTo(), window()->currentTerminal());
            // Spy created before reconnect() so a quick signal is not missed.
            QSignalSpy connected(terminal->controller(), &TerminalController::connected);
            terminal->reconnect();
            QVERIFY(connected.wait(10000));
        } else {
            actionWithText(window(), step)->trigger();
        }
        // The tabs entry unchecked means a tiling is active.
        const bool tiled = !actionWithText(window(), QStringLiteral("标签"))->isChecked();
        const auto agree = [&] {
            TerminalWidget *keys = keysGoTo();
            if (!keys || keys != window()->currentTerminal())
                return false;
            // In tabs no box may be framed; in tiles exactly the box of the terminal with the
            // keys.
            return tiled ? framed() == QList<TerminalWidget *>{keys} : framed().isEmpty();
        };
        // On failure the message gives the step, the index with the keys, the first framed index
        // (-1 for none) and how many are framed.
        QTRY_VERIFY2(agree(), qPrintable(QStringLiteral("after %1: keys to %2, framed %3 of %4")
                                             .arg(step)
                                             .arg(terminals.indexOf(keysGoTo()))
                                             .arg(framed().isEmpty() ? -1 : terminals.indexOf(framed().first()))
                                             .arg(framed().size())));
    }
    QCOMPARE(keysGoTo(), terminals.at(keysEndAt));
}

void TestMainWindow::actionsReachFocusedTile_data()
{
    QTest::addColumn<QString>("tiling");
    QTest::newRow("vertical") << QStringLiteral("垂直平铺");
    QTest::newRow("horizontal") << QStringLiteral("水平平铺");
}

// In tiles the current terminal is the marked one, the tile the keys went to last: the command
// window, a saved command, the edit entries, the session log and disconnect reach it alone.
void TestMainWindow::actionsReachFocusedTile()
{
    QFETCH(QString, tiling);
    qputenv("SHELL", "/bin/sh");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TerminalWidget *first = window()->openLocalShell();
    actionWithText(window(), tiling)->trigger();
    // With one terminal the tiling keeps it current.
    QCOMPARE(window()->currentTerminal(), first);
    TerminalWidget *second = window()->openLocalShell();
    // A shell opened while tiled becomes current at once.
    QCOMPARE(window()->currentTerminal(), second);
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    const QList<TerminalWidget *> terminals{first, second};
    for (TerminalWidget *terminal : terminals) {
        QTRY_VERIFY(terminal->isConnected());
        // Each shell gets its own TILE value, so later echoes show which shell ran them.
        terminal->controller()->sendInput(QStringLiteral("TILE=%1\n").arg(terminals.indexOf(terminal)));
    }
    // Compares the whole file, so "0\n" and "10\n" differ.
    auto written = [&dir](const QString &name, const QString &content) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()) == content;
    };
    auto *input = window()->findChild<CommandInputEdit *>();
    QAction *selectAll = actionWithText(window(), QStringLiteral("全选/取消全选(&A)"));
    QAction *log = actionWithText(window(), QStringLiteral("日志留存"));

    // first, second, first: moving back checks the current terminal follows focus both ways.
    for (TerminalWidget *focused : {first, second, first}) {
        TerminalWidget *other = focused == first ? second : first;
        const QString tag = QString::number(terminals.indexOf(focused));
        focused->view()->setFocus();
        QTRY_COMPARE(window()->currentTerminal(), focused);
        // Typing into the command window keeps it current.
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
        QCOMPARE(window()->currentTerminal(), focused);

        // Old files are removed so output from the previous round cannot pass the check.
        for (const QString &name : {QStringLiteral("command"), QStringLiteral("saved")})
            QFile::remove(dir.filePath(name));
        input->setPlainText(QStringLiteral("echo $TILE > %1/command").arg(dir.path()));
        child<QPushButton>(window(), QStringLiteral("SendCommandButton"))->click();
        // The expected content is the tile index and a newline, e.g. "1\n" while the second tile
        // is focused.
        QTRY_VERIFY_WITH_TIMEOUT(written(QStringLiteral("command"), tag + QLatin1Char('\n')), 20000);
        window()->sendSavedCommand(QStringLiteral("echo $TILE > %1/saved\n").arg(dir.path()), false);
        QTRY_VERIFY_WITH_TIMEOUT(written(QStringLiteral("saved"), tag + QLatin1Char('\n')), 20000);

        // Select all is checked only once the screen has text.
        QTRY_VERIFY(!screenText(focused).trimmed().isEmpty());
        selectAll->trigger();
        QVERIFY(focused->hasSelection());
        QVERIFY(!other->hasSelection());
        selectAll->trigger();
        QVERIFY(!focused->hasSelection());

        const QString logPath = dir.filePath(QStringLiteral("tile%1.log").arg(tag));
        // The log asks for a file; the answer gives each tile its own file, tile0.log or
        // tile1.log.
        ModalHelper::whenModalAppears([logPath](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal))
                ModalHelper::acceptFileDialog(dialog, logPath);
        });
        log->setChecked(true);
        QTRY_VERIFY(ModalHelper::allAnswered());
        QVERIFY(focused->isLogActive());
        QVERIFY(!other->isLogActive());
        QVERIFY(log->isChecked());
        // The switch shows the state of whichever tile is current.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        other->view()->setFocus();
        // Focusing the other tile must uncheck the log switch, since it shows the current tile's
        // log state.
        QTRY_VERIFY(!log->isChecked());
        focused->view()->setFocus();
        QTRY_VERIFY(log->isChecked());
        // Unchecking stops the log of the tile that is current again.
        log->setChecked(false);
        QVERIFY(!focused->isLogActive());
    }

    // Tunnels belong to SSH sessions; the local shell tile says so.
    QString said;
    // The answer records the message text and closes the box.
    ModalHelper::whenModalAppears([&said](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            said = box->text();
            box->accept();
        }
    });
    actionWithText(window(), QStringLiteral("隧道..."))->trigger();
    QTRY_VERIFY(ModalHelper::allAnswered());
    QCOMPARE(said, QStringLiteral("本地终端没有隧道。"));

    // Disconnect reaches only first, the tile focused last in the loop.
    actionWithText(window(), QStringLiteral("断开连接"))->trigger();
    QTRY_VERIFY(!first->isConnected());
    QVERIFY(second->isConnected());

    // Back in tabs, the current tile is the tab in front.
    actionWithText(window(), QStringLiteral("标签"))->trigger();
    // first was current when tiled, so it is the tab in front after the switch.
    QCOMPARE(window()->currentTerminal(), first);
}

void TestMainWindow::viewEntriesAreExclusive()
{
    QAction *tabs = actionWithText(window(), QStringLiteral("标签"));
    QAction *vertical = actionWithText(window(), QStringLiteral("垂直平铺"));
    // Tabs is the checked view when the window starts.
    QVERIFY(tabs->isChecked());
    vertical->trigger();
    QVERIFY(vertical->isChecked());
    QVERIFY(!tabs->isChecked());
    // The view stack switches to the vertical splitter along with the checked entry.
    QCOMPARE(child<QStackedWidget>(window(), QStringLiteral("ViewStack"))->currentWidget(),
             child<QSplitter>(window(), QStringLiteral("VerticalTiles")));
}

void TestMainWindow::visibilityEntriesToggleTheirWidget_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("widget");
    QTest::newRow("menu bar") << QStringLiteral("菜单栏") << QStringLiteral("MainMenuBar");
    QTest::newRow("tool bar") << QStringLiteral("工具栏") << QStringLiteral("MainToolBar");
    QTest::newRow("session tree") << QStringLiteral("连接管理(&N)") << QStringLiteral("SessionManager");
    QTest::newRow("command window") << QStringLiteral("命令窗口") << QStringLiteral("CommandBox");
}

void TestMainWindow::visibilityEntriesToggleTheirWidget()
{
    QFETCH(QString, entry);
    QFETCH(QString, widget);
    QAction *action = actionWithText(window(), entry);
    auto *target = child<QWidget>(window(), widget);
    // Each entry starts checked with its widget visible.
    QVERIFY(action->isChecked());
    QVERIFY(target->isVisible());
    action->trigger();
    QVERIFY(!action->isChecked());
    QVERIFY(!target->isVisible());
    // A second trigger shows the widget again.
    action->trigger();
    QVERIFY(target->isVisible());
}

void TestMainWindow::menuBarComesBackFromTopBarMenu()
{
    auto *menuBar = child<QMenuBar>(window(), QStringLiteral("MainMenuBar"));
    QAction *showMenuBar = actionWithText(window(), QStringLiteral("菜单栏"));
    showMenuBar->trigger();
    QVERIFY(!menuBar->isVisible());

    // The top bar's right-click menu still offers the entry that brings it back.
    QStringList offered;
    // The menu call is expected to block until its popup closes; this callback runs while it is
    // open, records its entries and triggers the first one.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *entry : popup->actions())
            offered << entry->text();
        // The first entry is the menu bar switch, which shows the menu bar again.
        popup->actions().first()->trigger();
        popup->close();
    });
    window()->showTopBarContextMenu(QPoint(5, 5));
    // The popup offers exactly the four visibility entries, in this order.
    QCOMPARE(offered, (QStringList{"菜单栏", "工具栏", "连接管理(&N)", "命令窗口"}));
    QVERIFY(menuBar->isVisible());
    QVERIFY(showMenuBar->isChecked());
}

void TestMainWindow::languageSwitchRelabelsEveryEntry()
{
    MarkingTranslator translator;
    // retranslateAll makes the window set its texts again with the translator installed.
    QCoreApplication::installTranslator(&translator);
    TranslationManager::instance()->retranslateAll();

    auto *menuBar = child<QMenuBar>(window(), QStringLiteral("MainMenuBar"));
    for (QAction *menu : menuBar->actions()) {
        QVERIFY2(menu->text().startsWith(QLatin1String("T:")), qPrintable(menu->text()));
        for (QAction *entry : menu->menu()->actions()) {
            if (!entry->isSeparator())
                QVERIFY2(entry->text().startsWith(QLatin1String("T:")), qPrintable(entry->text()));
        }
    }
    // Status tips are retranslated as well, not only entry texts.
    QCOMPARE(actionWithText(window(), QStringLiteral("T:全选/取消全选(&A)"))->statusTip(),
             QStringLiteral("T:选择当前窗口所有文本或者取消选择当前窗口所有文本."));
    QVERIFY(child<QGroupBox>(window(), QStringLiteral("CommandBox"))->title().startsWith(QLatin1String("T:")));
    // Only the translated part of the title carries the prefix; the "VelmoShell - " part stays as
    // it is.
    QCOMPARE(window()->windowTitle(), QStringLiteral("VelmoShell - T:维尔莫终端"));

    // Removed and retranslated before the stack object goes out of scope, so the texts fall back
    // to the source language.
    QCoreApplication::removeTranslator(&translator);
    TranslationManager::instance()->retranslateAll();
    QCOMPARE(menuBar->actions().first()->text(), QStringLiteral("文件(&F)"));
}

void TestMainWindow::arrangementsKeepEveryTerminalOnce_data()
{
    QTest::addColumn<QString>("tiling");
    QTest::newRow("vertical") << QStringLiteral("垂直平铺");
    QTest::newRow("horizontal") << QStringLiteral("水平平铺");
}

void TestMainWindow::arrangementsKeepEveryTerminalOnce()
{
    QFETCH(QString, tiling);
    // No server: the sessions fail at once, the terminals stay.
    QList<TerminalWidget *> terminals;
    for (int i = 0; i < 3; ++i) {
        SessionInfo info = serverSession();
        // Distinct names, so each tab title is its own.
        info.name = QStringLiteral("t%1").arg(i);
        terminals << openTerminal(info);
        QVERIFY(terminals.last());
    }

    auto *stack = child<QStackedWidget>(window(), QStringLiteral("ViewStack"));
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    auto *vertical = child<QSplitter>(window(), QStringLiteral("VerticalTiles"));
    auto *horizontal = child<QSplitter>(window(), QStringLiteral("HorizontalTiles"));
    const QList<QWidget *> containers{tabs, vertical, horizontal};

    // Each terminal must sit exactly once in the visible container and nowhere in the other two.
    auto check = [&](QWidget *visible) {
        QCOMPARE(stack->currentWidget(), visible);
        for (TerminalWidget *terminal : terminals) {
            QCOMPARE(placements(visible, terminal), 1);
            for (QWidget *other : containers) {
                if (other != visible)
                    QCOMPARE(placements(other, terminal), 0);
            }
        }
        // Every wrapper box holds exactly one terminal; none is left empty.
        for (QSplitter *splitter : {vertical, horizontal}) {
            // Direct children only, so these are the wrapper boxes the splitter holds.
            const auto boxes = splitter->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(boxes.size(), splitter == visible ? terminals.size() : 0);
            for (QGroupBox *box : boxes)
                QCOMPARE(box->findChildren<TerminalWidget *>().size(), 1);
        }
    };

    QCOMPARE(tabs->count(), 3);
    // The refused port is not 22, so the title is name and port, e.g. "t0:" followed by the port.
    QCOMPARE(tabs->tabText(0), QStringLiteral("t0:%1").arg(terminals.at(0)->sessionInfo().port));
    check(tabs);
    actionWithText(window(), tiling)->trigger();
    check(tiling == QStringLiteral("垂直平铺") ? static_cast<QWidget *>(vertical) : horizontal);
    // Tiling empties the tab widget; its terminals now sit in the splitter's boxes.
    QCOMPARE(tabs->count(), 0);
    // The tab in front stays the current terminal as a tile.
    QCOMPARE(window()->currentTerminal(), terminals.last());
    actionWithText(window(), QStringLiteral("标签"))->trigger();
    check(tabs);
    QCOMPARE(tabs->count(), 3);
    // The terminals come back in the order they were opened.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tabs->widget(i), terminals.at(i));
}

void TestMainWindow::closedTabNeverComesBack()
{
    QPointer<TerminalWidget> first = openTerminal(serverSession());
    QPointer<TerminalWidget> second = openTerminal(serverSession());
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    QCOMPARE(tabs->count(), 2);

    // The closed terminal is deleted later; QTRY waits for that.
    window()->closeTab(0);
    QCOMPARE(tabs->count(), 1);
    QTRY_VERIFY(first.isNull());

    // Switching through every arrangement must not bring the closed terminal back.
    for (const char *mode : {"垂直平铺", "水平平铺", "标签"}) {
        actionWithText(window(), QString::fromUtf8(mode))->trigger();
        QCOMPARE(window()->findChildren<TerminalWidget *>().size(), 1);
    }
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->widget(0), second.data());

    window()->closeTab(5); // no such page
    QCOMPARE(tabs->count(), 1);
}

// Control+PgUp/PgDn switch tabs, with Shift they move the tab, Control+Shift+W closes it;
// none of them reaches the server.
void TestMainWindow::tabKeysInATerminal()
{
    QPointer<TerminalWidget> first = openTerminal(serverSession());
    QPointer<TerminalWidget> second = openTerminal(serverSession());
    QPointer<TerminalWidget> third = openTerminal(serverSession());
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    QCOMPARE(tabs->currentWidget(), third.data());
    // localInput would show a key reaching the terminal as input.
    QSignalSpy typed(third.data(), &TerminalWidget::localInput);
    const auto press = [](TerminalWidget *terminal, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(terminal->view(), key, modifiers);
    };

    press(third, Qt::Key_PageDown, Qt::ControlModifier); // wraps round
    QCOMPARE(tabs->currentWidget(), first.data());
    press(first, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentWidget(), third.data());
    // Control+Shift+PageUp moves the tab from index 2 to 1 and keeps it in front.
    press(third, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->indexOf(third), 1);
    QCOMPARE(tabs->currentWidget(), third.data());
    press(third, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->indexOf(third), 2);
    press(third, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier); // already last
    QCOMPARE(tabs->indexOf(third), 2);
    QCOMPARE(typed.size(), 0);

    // Closes the tab in front; the two others keep their order.
    press(third, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->count(), 2);
    QTRY_VERIFY(third.isNull());
    QCOMPARE(tabs->widget(0), first.data());
    QCOMPARE(tabs->widget(1), second.data());
}

void TestMainWindow::closingWindowEndsTiledTerminalsToo()
{
    QPointer<TerminalWidget> tabbed = openTerminal(serverSession());
    // The first terminal starts as a tab and moves into tiles; the second opens while tiled.
    actionWithText(window(), QStringLiteral("水平平铺"))->trigger();
    QPointer<TerminalWidget> tiled = openTerminal(serverSession());
    QVERIFY(tabbed && tiled);

    // Nothing is connected, so closing asks nothing and succeeds.
    QVERIFY(window()->close());
    QTRY_VERIFY(tabbed.isNull());
    QTRY_VERIFY(tiled.isNull());
    // No terminal is left active in either arrangement.
    QCOMPARE(window()->activeTerminalCount(), 0);
}

void TestMainWindow::exitEntryAndClosedWindowQuit()
{
    // The exit entry must request a quit during the call.
    QVERIFY(quitRequestedBy([this] { actionWithText(window(), QStringLiteral("退出"))->trigger(); }));
    // A closed window forces the quit after eight seconds even if something holds the loop open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto restore = qScopeGuard([] { QGuiApplication::setQuitOnLastWindowClosed(true); });
    // With quitOnLastWindowClosed off, closing alone does not request a quit right away.
    QVERIFY(!quitRequestedBy([this] { window()->close(); }));
    // Waiting 9000 ms goes one second past the limit, so the forced quit must come within it.
    QVERIFY(quitRequestedBy([] { QTest::qWait(9000); }));
}

// Threads of terminal emulators that are still running (named after their class).
static int emulatorThreads()
{
    int count = 0;
    // Each thread of the process has a directory under /proc/self/task; its comm file holds the
    // thread name, cut to 15 characters, which is why only a prefix is compared.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("TerminalEmulat"))
            ++count;
    }
    return count;
}

void TestMainWindow::closingWithBusyTerminalsEndsEveryThread()
{
    // The terminals of earlier cases end their threads once their last chunk is parsed.
    QTRY_COMPARE(emulatorThreads(), 0);
    // Zero after the wait above; kept as the base the later counts are compared with.
    const int before = emulatorThreads();
    // Colour and line erasing: nothing of it may be skipped, every tab's emulator has plenty to do.
    QString flood;
    // 20000 lines, each coloured 30 to 37 by i % 8; i = 10 gives colour 32 and the text "10 busy",
    // followed by a reset, an erase to line end and a new line.
    for (int i = 0; i < 20000; ++i)
        flood += QStringLiteral("\x1b[3%1m%2 busy\x1b[0m\x1b[K\r\n").arg(i % 8).arg(i);
    QList<QPointer<TerminalWidget>> terminals;
    for (int i = 0; i < 8; ++i) {
        SessionInfo info = serverSession(); // no server: the tabs stay, not connected
        info.name = QStringLiteral("busy%1").arg(i);
        TerminalWidget *terminal = openTerminal(info);
        QVERIFY(terminal);
        // Output goes straight into the widget's emulator, so no connection is needed to keep it
        // busy.
        terminal->onRemoteSshOutput(flood);
        terminals << terminal;
    }
    // A thread takes its name once it runs, a moment after it was started.
    QTRY_COMPARE(emulatorThreads(), before + 8);
    // Every emulator must still be working when the window closes.
    for (const QPointer<TerminalWidget> &terminal : std::as_const(terminals))
        QVERIFY(terminal->emulator()->isBusy());

    window()->close();
    m_window.reset();
    // Runs the deleteLater calls of the closed terminals, so the QPointers below can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<TerminalWidget> &terminal : std::as_const(terminals))
        QVERIFY(terminal.isNull());
    // Each thread has finished its work when its tab is gone; the system takes a moment more.
    QTRY_COMPARE(emulatorThreads(), before);
}

void TestMainWindow::blankCommandIsNeitherSentNorCleared()
{
    TerminalWidget *terminal = openTerminal(serverSession());
    QVERIFY(terminal);
    QSignalSpy sent(terminal, &TerminalWidget::commandWindowInput);

    auto *input = window()->findChild<CommandInputEdit *>();
    QVERIFY(input);
    // Only spaces and line breaks.
    const QString blank = QStringLiteral("   \n  \n ");
    input->setPlainText(blank);
    child<QPushButton>(window(), QStringLiteral("SendCommandButton"))->click();
    // Text that is only blank is kept as it was, not cleared.
    QCOMPARE(input->toPlainText(), blank);
    // Lets any queued signal arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(sent.count(), 0);
}

void TestMainWindow::editEntriesWithoutTerminalDoNothing()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    auto *input = window()->findChild<CommandInputEdit *>();
    QVERIFY(input);
    input->setPlainText(QStringLiteral("draft"));
    // Copy, paste, copy-and-paste, select all, clear buffer, clear screen, connect and disconnect,
    // all triggered with no terminal open.
    for (const char *entry : {"拷贝", "粘贴", "拷贝并粘贴", "全选/取消全选(&A)", "清空缓冲区", "清空屏幕", "连接", "断开连接"})
        actionWithText(window(), QString::fromUtf8(entry))->trigger();
    // A command with no terminal must be dropped, not open one.
    window()->dispatchCommand(QStringLiteral("ls\n"));
    QCoreApplication::processEvents();
    // No terminal was opened, nothing was asked, and neither the clipboard nor the draft changed.
    QCOMPARE(window()->activeTerminalCount(), 0);
    QVERIFY(window()->findChildren<TerminalWidget *>().isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(input->toPlainText(), QStringLiteral("draft"));
}

void TestMainWindow::tabTitleIsNameWithPortUnless22_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("title");
    QTest::newRow("standard port") << 22 << "web";
    QTest::newRow("other port") << 2222 << "web:2222";
}

void TestMainWindow::tabTitleIsNameWithPortUnless22()
{
    QFETCH(int, port);
    // Placed without starting: nothing connects to a real port 22.
    auto *terminal = new TerminalWidget;
    SessionInfo info = serverSession();
    info.name = QStringLiteral("web");
    info.port = port;
    terminal->setSessionInfo(info);
    // Placing the terminal as a tab gives it a title from its session.
    window()->moveTerminalToMode(terminal, MainWindow::Tabs);
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    // QTEST compares with the row's "title" column: "web" for port 22, "web:2222" otherwise.
    QTEST(tabs->tabText(tabs->indexOf(terminal)), "title");
    window()->moveTerminalToMode(terminal, MainWindow::TileVertical);
    // In tiles the title sits on the wrapper box instead of a tab.
    QTEST(qobject_cast<QGroupBox *>(terminal->parentWidget())->title(), "title");
    // Deleting the box deletes the terminal it parents too.
    delete terminal->parentWidget();
}

void TestMainWindow::terminalsOfOneSessionHaveDistinctTitles()
{
    // Nothing listens on the port: the terminals stay, unconnected.
    const SessionInfo info = serverSession();
    // The expected base title, "test-server:" and the refused port.
    const QString title = QStringLiteral("test-server:%1").arg(info.port);
    QPointer<TerminalWidget> first = openTerminal(info);
    QPointer<TerminalWidget> second = openTerminal(info);
    actionWithText(window(), QStringLiteral("垂直平铺"))->trigger();
    const auto titleOf = [](TerminalWidget *terminal) {
        return qobject_cast<QGroupBox *>(terminal->parentWidget())->title();
    };
    QCOMPARE(titleOf(first), title);
    // The second terminal of the same session gets " (2)" appended.
    QCOMPARE(titleOf(second), title + QStringLiteral(" (2)"));
    actionWithText(window(), QStringLiteral("标签"))->trigger();
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    QCOMPARE(tabs->tabText(tabs->indexOf(second)), title + QStringLiteral(" (2)"));
    window()->closeTab(tabs->indexOf(first));
    // Once the first closes, the second is the only one and loses the suffix.
    QCOMPARE(tabs->tabText(tabs->indexOf(second)), title);
}

void TestMainWindow::renamedSessionRenamesItsTerminals()
{
    const SessionInfo info = serverSession();
    // Saved and reloaded so the tree holds the session to select.
    SessionStore::saveSession(info);
    window()->refreshSessionList();
    QPointer<TerminalWidget> terminal = openTerminal(info);
    auto *tree = window()->findChild<SessionTreeView *>();
    QVERIFY(tree->selectSession(info));
    SessionInfo renamed = tree->currentSession();
    renamed.name = QStringLiteral("renamed");
    // Renaming in the tree must reach the open terminal's tab and its session info.
    tree->updateCurrentSession(renamed);
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));
    QCOMPARE(tabs->tabText(tabs->indexOf(terminal)), QStringLiteral("renamed:%1").arg(info.port));
    QCOMPARE(terminal->sessionInfo().name, QStringLiteral("renamed"));
    // Removes saved sessions so later cases start without them.
    QDir(SessionStore::sessionsRoot()).removeRecursively();
}

void TestMainWindow::newConnectionIsSavedOnlyAfterLogin_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("save");
    QTest::newRow("refused, save asked") << false << true;
    QTest::newRow("logged in, save asked") << true << true;
    QTest::newRow("logged in, not saved") << true << false;
}

void TestMainWindow::newConnectionIsSavedOnlyAfterLogin()
{
    QFETCH(bool, reachable);
    QFETCH(bool, save);
    // Starts from an empty session store, so the file checked below can only come from this
    // connection.
    QDir(SessionStore::sessionsRoot()).removeRecursively();
    if (reachable) {
        m_server = std::make_unique<SshServer>();
        VELMO_START_SSH_SERVER(*m_server);
        // The first connection to the fresh server asks about its key; trust is queued.
        ModalHelper::answerNextModal(QStringLiteral("信任并保存"));
    }
    SessionInfo info = serverSession();
    // With the host as name the session file is expected at sessionsRoot()/127.0.0.1.ini, the path
    // built below.
    info.name = info.host;
    window()->openConnection(info, save);
    TerminalWidget *terminal = window()->currentTerminal();
    QVERIFY(terminal);
    const QString file = SessionStore::sessionsRoot() + QStringLiteral("/127.0.0.1.ini");
    if (!reachable) {
        // Refused: the connection ends, and a session that never logged in is not saved.
        QSignalSpy closed(terminal->controller(), &TerminalController::closed);
        QVERIFY(closed.wait(20000));
        QVERIFY(!QFileInfo::exists(file));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(terminal->isConnected(), 20000);
    // Lets the work that follows the login run before the file is checked.
    QCoreApplication::processEvents();
    QCOMPARE(QFileInfo::exists(file), save);
    if (save) {
        const SessionInfo saved = SessionStore::loadSession(file);
        QCOMPARE(saved.port, info.port);
        QCOMPARE(saved.username, info.username);
        auto *tree = window()->findChild<SessionTreeView *>();
        // The saved session appears in the tree and can be selected.
        QVERIFY(tree->selectSession(saved));
    }
    QDir(SessionStore::sessionsRoot()).removeRecursively();
}

// A saved session for the place holds a key file that does not log in and a password; the
// dialog names another key. The connection uses the dialog's key, and the session takes it
// while keeping its password.
void TestMainWindow::newConnectionToSavedPlaceUsesWhatWasTyped()
{
    QDir(SessionStore::sessionsRoot()).removeRecursively();
    // Only public-key login works, so the saved key file path cannot log in and the typed key must
    // be used.
    m_server = std::make_unique<SshServer>(SshServer::Auth::PublicKeyOnly);
    VELMO_START_SSH_SERVER(*m_server);
    QVERIFY(m_server->trustHostKey());
    SessionInfo saved = sshServerSession(*m_server);
    saved.name = QStringLiteral("mine");
    saved.auth = QStringLiteral("keyfile");
    saved.keyfile = QStringLiteral("/nonexistent/id_rsa");
    saved.password = QStringLiteral("kept");
    QCOMPARE(SessionStore::saveSession(saved), SessionStore::Error::None);
    window()->refreshSessionList();

    SessionInfo typed = sshServerSession(*m_server);
    typed.name = typed.host;
    typed.auth = QStringLiteral("keyfile");
    typed.keyfile = m_server->clientKeyPath();
    // The typed connection has no password; the stored password must still be "kept" afterwards.
    typed.password.clear();
    window()->openConnection(typed, true);
    TerminalWidget *terminal = window()->currentTerminal();
    QVERIFY(terminal);
    QTRY_VERIFY_WITH_TIMEOUT(terminal->isConnected(), 20000);
    QCoreApplication::processEvents();

    const SessionInfo stored = SessionStore::loadSession(SessionStore::sessionFilePath(saved));
    QCOMPARE(stored.keyfile, typed.keyfile);
    QCOMPARE(stored.password, QStringLiteral("kept"));
    // The terminal takes the saved session's name.
    QCOMPARE(terminal->sessionInfo().name, QStringLiteral("mine"));
    // Exactly one session file: the connection updated "mine.ini" rather than adding one named
    // after the host.
    QCOMPARE(QDir(SessionStore::sessionsRoot()).entryList({QStringLiteral("*.ini")}, QDir::Files),
             QStringList{QStringLiteral("mine.ini")});
    QDir(SessionStore::sessionsRoot()).removeRecursively();
}

void TestMainWindow::hostKeyPromptAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected"); // 0 once, 1 save, 2 reject
    QTest::newRow("accept once") << QStringLiteral("接受一次") << 0;
    QTest::newRow("trust and save") << QStringLiteral("信任并保存") << 1;
    QTest::newRow("reject") << QStringLiteral("拒绝") << 2;
    // An empty answer means Escape is pressed instead of a button.
    QTest::newRow("escape rejects") << QString() << 2;
}

void TestMainWindow::hostKeyPromptAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);
    QSignalSpy once(window(), &MainWindow::hostKeyAcceptedOnce);
    QSignalSpy save(window(), &MainWindow::hostKeyAcceptedSave);
    QSignalSpy reject(window(), &MainWindow::hostKeyRejected);

    QString title, text, details;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        details = box->informativeText();
        if (answer.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QVERIFY(ModalHelper::pressButton(box, answer));
    });
    // 64 characters, passed as the fingerprint text.
    const QString fp(64, QLatin1Char('a'));
    // changed is false: the first-contact question.
    window()->onHostKeyUnknown(QStringLiteral("example.test"), fp, false);

    QCOMPARE(title, QStringLiteral("SSH指纹验证"));
    QCOMPARE(text, QStringLiteral("未知的地址: example.test"));
    // The fingerprint is given in the informative text after "指纹:".
    QCOMPARE(details, QStringLiteral("指纹:") + fp);
    QVERIFY(!text.contains(QStringLiteral("已改变")));
    // Exactly one of the three signals fires, the one for the answer given.
    QCOMPARE(once.count(), expected == 0 ? 1 : 0);
    QCOMPARE(save.count(), expected == 1 ? 1 : 0);
    QCOMPARE(reject.count(), expected == 2 ? 1 : 0);
}

void TestMainWindow::changedKeyPromptNamesTheChange()
{
    auto ask = [this](const QString &host, const QString &fp, bool changed) {
        QString text, details;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            text = box->text();
            details = box->informativeText();
            // The default button's text is appended, so the check below can see what Enter would
            // do.
            if (box->defaultButton())
                details += QStringLiteral("\ndefault:") + box->defaultButton()->text();
            // Every question here is rejected.
            ModalHelper::pressButton(box, QStringLiteral("拒绝"));
        });
        window()->onHostKeyUnknown(host, fp, changed);
        return text + QLatin1Char('\n') + details;
    };

    const QString fp = QStringLiteral("ED25519 key SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU");
    const QString changed = ask(QStringLiteral("example.test"), fp, true);
    QVERIFY2(changed.contains(QStringLiteral("主机密钥已改变")), qPrintable(changed));
    QVERIFY2(changed.contains(QStringLiteral("截获")), qPrintable(changed));
    QVERIFY(changed.contains(fp));
    QVERIFY2(changed.endsWith(QStringLiteral("default:拒绝")), qPrintable(changed)); // Enter rejects

    // A first contact must not speak of a change and has no rejecting default.
    const QString firstTime = ask(QStringLiteral("new.test"), fp, false);
    QVERIFY2(!firstTime.contains(QStringLiteral("已改变")), qPrintable(firstTime));
    QVERIFY(firstTime.startsWith(QStringLiteral("未知的地址: new.test")));
    QVERIFY(!firstTime.contains(QStringLiteral("default:拒绝")));
}

// --- against the real server ---

void TestMainWindow::rejectingChangedServerKeyEndsConnection()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);
    const QString realKey = m_server->hostKeyFingerprint();
    QVERIFY(!realKey.isEmpty());
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh")));
    // A known_hosts entry for the server's host is written before connecting, so the server's key
    // is compared with it.
    QFile file(knownHostsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write((SshServer::host() + QLatin1Char(' ') + QString(64, QLatin1Char('0')) + QLatin1Char('\n')).toUtf8());
    file.close();

    QString prompt;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        prompt = box->text() + QLatin1Char('\n') + box->informativeText();
        ModalHelper::pressButton(box, QStringLiteral("拒绝"));
    }, 20000);
    TerminalWidget *terminal = openTerminal(serverSession());
    QSignalSpy connected(terminal->controller(), &TerminalController::connected);
    QSignalSpy closed(terminal->controller(), &TerminalController::closed);
    // The connection may already have closed before wait() starts; the count covers that.
    QVERIFY(closed.wait(20000) || closed.count() > 0);

    QVERIFY2(prompt.contains(QStringLiteral("主机密钥已改变")), qPrintable(prompt));
    // The question shows the key the server really offers.
    QVERIFY(prompt.contains(realKey));
    QCOMPARE(connected.count(), 0);
    // No password was tried: the rejection ends the connection before login.
    QCOMPARE(m_server->passwordAttempts(), 0);
    // The stored entry is neither replaced nor joined by a second one.
    QCOMPARE(knownHostsLines().size(), 1);
}

void TestMainWindow::commandRunsInCurrentTerminal()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh")));

    // Accept once: the key is used for this connection only.
    ModalHelper::answerNextModal(QStringLiteral("接受一次"));
    TerminalWidget *terminal = openTerminal(serverSession());
    QSignalSpy connected(terminal->controller(), &TerminalController::connected);
    QVERIFY(connected.wait(20000) || connected.count() > 0);
    // Select all needs the emulator's first screen; under the sanitizers it comes well after the login.
    QTRY_VERIFY2_WITH_TIMEOUT(showsPrompt(terminal), qPrintable(screenText(terminal)), 20000);

    // The command writes a file in the user's home, proving it ran in the remote shell.
    const QString marker = SshServer::userHome() + QStringLiteral("/velmo-command-box");
    QFile::remove(marker);
    // The guard removes the file when the case ends, failed or not.
    const auto removeMarker = qScopeGuard([&] { QFile::remove(marker); });
    // The edit entries act on the current terminal.
    QAction *selectAll = actionWithText(window(), QStringLiteral("全选/取消全选(&A)"));
    selectAll->trigger();
    QVERIFY(terminal->hasSelection());
    selectAll->trigger();
    QVERIFY(!terminal->hasSelection());

    auto *input = window()->findChild<CommandInputEdit *>();
    input->setPlainText(QStringLiteral("echo from-command-box > ") + marker);
    child<QPushButton>(window(), QStringLiteral("SendCommandButton"))->click();
    // A sent command clears the input.
    QVERIFY(input->toPlainText().isEmpty());
    auto written = [&marker] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "from-command-box\n";
    };
    QTRY_VERIFY_WITH_TIMEOUT(written(), 20000);
}

void TestMainWindow::saveAnswerReachesBothTerminalsOnlyAskerActs()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);

    ModalHelper::answerNextModal(QStringLiteral("接受一次"));
    TerminalWidget *first = openTerminal(serverSession());
    QSignalSpy firstConnected(first->controller(), &TerminalController::connected);
    QVERIFY(firstConnected.wait(20000) || firstConnected.count() > 0);
    // Accept once writes nothing to known_hosts.
    QVERIFY(knownHostsLines().isEmpty());

    // Spied before the second connection, so any close after the trust answer is counted.
    QSignalSpy firstClosed(first->controller(), &TerminalController::closed);
    ModalHelper::answerNextModal(QStringLiteral("信任并保存"));
    TerminalWidget *second = openTerminal(serverSession());
    QSignalSpy secondConnected(second->controller(), &TerminalController::connected);
    QVERIFY(secondConnected.wait(20000) || secondConnected.count() > 0);

    const QStringList lines = knownHostsLines();
    QCOMPARE(lines.size(), 1);
    // The single saved line trusts the server's key.
    QVERIFY(m_server->knownHostsTrustKey());
    // The first session was not waiting: the answer changed nothing for it.
    QTest::qWait(200);
    QCOMPARE(firstClosed.count(), 0);
    QCOMPARE(firstConnected.count(), 1);
}

void TestMainWindow::twoOpenQuestionsKeepTheirOwnAnswers()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);

    // Both sessions wait at once: the second question opens over the first. Trust the key in
    // the upper one, then reject the lower one; each answer must reach only its own session.
    QPointer<QWidget> lower;
    bool upperAnswered = false;
    // Polls every 10 ms, as both questions are modal and the test can only act from the event
    // loop.
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *active = QApplication::activeModalWidget();
        if (clock.elapsed() > 25000) { // the questions never overlapped: let the test fail, not hang
            poll.stop();
            if (active)
                ModalHelper::pressButton(active, QStringLiteral("拒绝"));
            return;
        }
        if (!upperAnswered) {
            QList<QWidget *> open;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox *>(widget) && widget->isVisible())
                    open << widget;
            }
            // Two visible questions at once, one active: the active one is the upper; the other is
            // kept as lower.
            if (open.size() == 2 && open.contains(active)) {
                lower = open.at(0) == active ? open.at(1) : open.at(0);
                upperAnswered = true;
                QVERIFY(ModalHelper::pressButton(active, QStringLiteral("信任并保存")));
            }
        } else if (lower && active == lower) {
            poll.stop();
            QVERIFY(ModalHelper::pressButton(lower, QStringLiteral("拒绝")));
        }
    });
    poll.start();

    QList<QSignalSpy *> spies;
    const auto cleanupSpies = qScopeGuard([&] { qDeleteAll(spies); });
    for (int i = 0; i < 2; ++i) {
        TerminalWidget *terminal = openTerminal(serverSession());
        spies << new QSignalSpy(terminal->controller(), &TerminalController::connected)
              << new QSignalSpy(terminal->controller(), &TerminalController::closed);
    }
    // Spies alternate per terminal: indexes 0 and 2 count connected, 1 and 3 closed.
    auto connectedCount = [&] { return int(!spies[0]->isEmpty()) + int(!spies[2]->isEmpty()); };
    auto closedCount = [&] { return int(!spies[1]->isEmpty()) + int(!spies[3]->isEmpty()); };
    // Both sessions must end up either connected or closed.
    QTRY_COMPARE_WITH_TIMEOUT(connectedCount() + closedCount(), 2, 30000);
    QVERIFY(upperAnswered);
    QCOMPARE(connectedCount(), 1);
    QCOMPARE(closedCount(), 1);
    // The trust answer saved exactly one entry.
    QCOMPARE(knownHostsLines().size(), 1);
}

void TestMainWindow::connectReconnectsAndDisconnectEndsWithNotice()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);

    ModalHelper::answerNextModal(QStringLiteral("信任并保存"));
    TerminalWidget *terminal = openTerminal(serverSession());
    TerminalController *controller = terminal->controller();
    QSignalSpy connected(controller, &TerminalController::connected);
    QSignalSpy output(controller, &TerminalController::outputReady);
    QVERIFY(connected.wait(20000) || connected.count() > 0);
    QCOMPARE(m_server->logins(), 1);
    // Password attempts are counted only where the server allows password login.
    if (SshServer::passwordLogin())
        QCOMPARE(m_server->passwordAttempts(), 1);

    // Connect on the current terminal logs in again in the same terminal (no prompt: key saved).
    actionWithText(window(), QStringLiteral("连接"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 20000);
    QCOMPARE(m_server->logins(), 2);
    if (SshServer::passwordLogin())
        QCOMPARE(m_server->passwordAttempts(), 2);
    // Reconnecting keeps the same terminal rather than opening another.
    QCOMPARE(window()->activeTerminalCount(), 1);

    // Cleared so only output after the disconnect is searched for the notice.
    output.clear();
    actionWithText(window(), QStringLiteral("断开连接"))->trigger();
    auto sawNotice = [&] {
        for (const QList<QVariant> &args : output) {
            if (args.first().toString().contains(QStringLiteral("连接已断开")))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(sawNotice(), 20000);
    QCOMPARE(window()->activeTerminalCount(), 1);
}

void TestMainWindow::connectClicksNeverStack()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);
    ModalHelper::answerNextModal(QStringLiteral("信任并保存"));
    TerminalWidget *terminal = openTerminal(serverSession());
    QSignalSpy connected(terminal->controller(), &TerminalController::connected);
    QVERIFY(connected.wait(20000) || connected.count() > 0);
    QAction *connect = actionWithText(window(), QStringLiteral("连接"));
    // Counted in the whole buffer, scrollback included.
    const auto banners = [terminal] {
        terminal->selectAll();
        // The scrollback comes from the terminal's emulator thread.
        QString all;
        bool ready = false;
        terminal->fetchSelectedText(terminal, [&](const QString &text) {
            all = text;
            ready = true;
        });
        if (!QTest::qWaitFor([&] { return ready; }, 20000))
            return -1;
        terminal->clearSelection();
        return int(all.count(QStringLiteral("正在连接")));
    };

    // Twice while the old connection is still closing: one new connection, one banner.
    connect->trigger();
    // The first click leaves a reconnect pending while the old connection closes.
    QVERIFY(terminal->isReconnectPending());
    connect->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 20000);
    // Two banners: the first login and one reconnect, not one per click.
    QTRY_VERIFY2_WITH_TIMEOUT(showsPrompt(terminal) && banners() == 2, qPrintable(screenText(terminal)), 20000);
    QVERIFY(!terminal->isReconnectPending());

    // Connect and at once disconnect: the disconnect holds.
    connect->trigger();
    // The controller's connection thread, which disconnect must end.
    QPointer<QThread> old = terminal->controller()->findChild<QThread *>();
    QVERIFY(old);
    actionWithText(window(), QStringLiteral("断开连接"))->trigger();
    QVERIFY(!terminal->isReconnectPending());
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 20000);
    QCoreApplication::processEvents();
    QCOMPARE(terminal->controller()->findChild<QThread *>(), nullptr);
    // The cancelled connect never connected.
    QCOMPARE(connected.count(), 2);
}

void TestMainWindow::newConnectionDialogConnectsAfterPrompt()
{
    // Skipped where the server allows no password login.
    if (!SshServer::passwordLogin())
        QSKIP("the dialog logs in with a password, which needs the server run as root");
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);

    actionWithText(window(), QStringLiteral("新建连接(&N)"))->trigger();
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window()->findChild<QDialog *>(QStringLiteral("sshinitDialog"))));
    const auto edits = dialog->findChildren<QLineEdit *>(QStringLiteral("inputBox"));
    // Four edits, used as host, port, user and password in that order.
    QCOMPARE(edits.size(), 4);
    QTest::keyClicks(edits.at(0), SshServer::host());
    // The port edit is cleared first, so typing does not append to a value it already holds.
    edits.at(1)->clear();
    QTest::keyClicks(edits.at(1), QString::number(m_server->port()));
    QTest::keyClicks(edits.at(2), SshServer::user());
    QTest::keyClicks(edits.at(3), SshServer::password());

    QString prompt;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        prompt = qobject_cast<QMessageBox *>(modal)->text();
        ModalHelper::pressButton(modal, QStringLiteral("接受一次"));
    }, 20000);
    child<QPushButton>(dialog, QStringLiteral("connectButton"))->click();

    QTRY_COMPARE(window()->activeTerminalCount(), 1);
    TerminalWidget *terminal = window()->currentTerminal();
    QVERIFY(terminal);
    QSignalSpy connected(terminal->controller(), &TerminalController::connected);
    QVERIFY(connected.count() > 0 || connected.wait(20000));
    // The question names the address as host:port.
    QCOMPARE(prompt, QStringLiteral("未知的地址: %1:%2").arg(SshServer::host()).arg(m_server->port()));
    QTRY_VERIFY2_WITH_TIMEOUT(showsPrompt(terminal), qPrintable(screenText(terminal)), 20000);
}

void TestMainWindow::closingConnectedSessionsAsks()
{
    m_server = std::make_unique<SshServer>();
    VELMO_START_SSH_SERVER(*m_server);
    ModalHelper::answerNextModal(QStringLiteral("信任并保存"));
    QPointer<TerminalWidget> first = openTerminal(serverSession());
    QTRY_VERIFY_WITH_TIMEOUT(first->isConnected(), 20000);
    auto *tabs = child<QTabWidget>(window(), QStringLiteral("TerminalTabs"));

    // Cancel keeps the tab and its connection; the question names the session.
    QString closing;
    ModalHelper::whenModalAppears([&closing](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            closing = box->informativeText();
        // Cancel keeps the tab and its connection.
        ModalHelper::pressButton(modal, QStringLiteral("取消"));
    });
    window()->closeTab(0);
    QCOMPARE(closing, tabs->tabText(0));
    QCOMPARE(tabs->count(), 1);
    QVERIFY(first && first->isConnected());

    // Quitting asks too, says how many sessions are connected and names them; cancel keeps the window.
    QString question;
    QString named;
    ModalHelper::whenModalAppears([&question, &named](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            question = box->text();
            named = box->informativeText();
        }
        ModalHelper::pressButton(modal, QStringLiteral("取消"));
    });
    // Cancelling the question makes close() return false and keeps the window.
    QVERIFY(!window()->close());
    QCOMPARE(question, QStringLiteral("仍有 1 个会话处于连接状态，确定要退出吗？"));
    QCOMPARE(named, tabs->tabText(0));
    QVERIFY(window()->isVisible());
    QVERIFY(first && first->isConnected());

    // Closing with "don't ask again" ends the session, and the next one closes without asking.
    ModalHelper::whenModalAppears([](QWidget *modal) {
        // The modal can be null; the check box is only ticked when there is one.
        if (auto *dontAsk = modal ? modal->findChild<QCheckBox *>() : nullptr)
            dontAsk->setChecked(true);
        ModalHelper::pressButton(modal, QStringLiteral("关闭"));
    });
    window()->closeTab(0);
    QCOMPARE(tabs->count(), 0);
    QTRY_VERIFY(first.isNull());
    // Closing with the box ticked turns off confirmClose in the stored settings.
    QVERIFY(!ConfigManager::instance()->globalConfig().confirmClose);

    QPointer<TerminalWidget> second = openTerminal(serverSession());
    QTRY_VERIFY_WITH_TIMEOUT(second->isConnected(), 20000);
    // No answer is queued: the second session closes without any question.
    window()->closeTab(0);
    QCOMPARE(tabs->count(), 0);
    QTRY_VERIFY(second.isNull());
}

void TestMainWindow::windowLayoutIsRemembered()
{
    window()->resize(1234, 789);
    auto *sessions = child<QSplitter>(window(), QStringLiteral("SessionSplitter"));
    auto *commands = child<QSplitter>(window(), QStringLiteral("CommandSplitter"));
    // Waits for the new size before the splitters are set.
    QTRY_COMPARE(window()->size(), QSize(1234, 789));
    sessions->setSizes({280, 900});
    commands->setSizes({450, 250});
    const QList<int> sessionSizes = sessions->sizes();
    const QList<int> commandSizes = commands->sizes();
    // Closing stores the size and splitter sizes that the new window below must restore.
    QVERIFY(window()->close());

    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(window()->size(), QSize(1234, 789));
    QCOMPARE(child<QSplitter>(window(), QStringLiteral("SessionSplitter"))->sizes(), sessionSizes);
    QCOMPARE(child<QSplitter>(window(), QStringLiteral("CommandSplitter"))->sizes(), commandSizes);
}

VELMO_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

void TestMainWindow::backupImportNamesUnsavedSessions()
{
    QString text;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        box->accept();
    });
    // A 300-character name, which is expected to fail to save.
    const QString tooLong(300, QLatin1Char('n'));
    const QJsonArray sessions{QJsonObject{{"name", "saved"}, {"host", "a.example"}},
                              QJsonObject{{"name", tooLong}, {"host", "b.example"}}};
    // One session imports and one does not; the message names both counts.
    ConfigManager::instance()->importBackup(QJsonObject{{"sessions", sessions}}, false);
    QVERIFY(ModalHelper::allAnswered());
    QVERIFY2(text.startsWith(QStringLiteral("配置已导入：1 个会话")), qPrintable(text));
    // The unsaved session is named in full in the message.
    QVERIFY2(text.contains(QStringLiteral("1 个会话未能保存：") + tooLong), qPrintable(text));
}
