// The main window's remaining entries on the offscreen platform: settings, language, backup,
// About, update prompt, session log and file transfer, each reached through its menu entry.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "CommandInputEdit.h"
#include "ConfigDialog.h"
#include "ConfigManager.h"
#include "HttpServer.h"
#include "KeyDialogs.h"
#include "ModalHelper.h"
#include "NewConnectionDialog.h"
#include "ReleaseSigner.h"
#include "SessionStore.h"
#include "SessionTreeView.h"
#include "SftpDialog.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h" // TerminalController.h needs it complete
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"
#include "UrlCatcher.h"
#include "TranslationManager.h"
#include "UpdateDialog.h"
#include "UpdateManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Searches only the actions whose parent is the window itself and matches the text exactly,
// mnemonic markers included, as in "新建连接(&N)". When nothing matches, qFatal ends the run by
// default, so the return after it is not reached and callers use the result without a null check.
QAction *entry(QObject *window, const QString &text)
{
    const auto actions = window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    qFatal("missing entry %s", qPrintable(text));
    return nullptr;
}

// Requires the dialog to hold a QDialogButtonBox with an Ok button; the first button box found is
// the one clicked.
void pressOk(QWidget *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Opens the global settings dialog and confirms it unchanged; the font size it showed.
int fontSizeShownByGlobalSettings(QObject *window)
{
    // Stays 0 when the modal that appears is not a ConfigDialog, so a wrong dialog shows up as a
    // size mismatch in the caller's comparison.
    int shownSize = 0;
    // The answer is queued before the trigger because the dialog runs modally inside trigger():
    // trigger() only returns after the callback has read the spin box and pressed OK, so shownSize
    // is set by the time it is returned.
    ModalHelper::whenModalAppears([&shownSize](QWidget *modal) {
        if (auto *dialog = qobject_cast<ConfigDialog *>(modal)) {
            shownSize = dialog->findChild<QSpinBox *>(QStringLiteral("fontSizeSpin"))->value();
            pressOk(dialog);
        } else if (modal) {
            // Any other modal is closed so that trigger() can return instead of blocking the test.
            modal->close();
        }
    });
    entry(window, QStringLiteral("全局配置"))->trigger();
    return shownSize;
}

void selectData(QComboBox *combo, const QString &value)
{
    // findData gives -1 for a value the combo does not hold, which clears the selection rather
    // than keeping the old one.
    combo->setCurrentIndex(combo->findData(value));
}

// Answers the next file dialog with path (accepted) and, when then is set, lets it schedule
// the next answer once the file dialog is gone.
void answerFileDialog(const QString &path, std::function<void()> then = {})
{
    // path and then are captured by value because the callback runs later, inside the modal loop
    // the caller's trigger starts, after this function has returned.
    ModalHelper::whenModalAppears([path, then](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            // A modal of the wrong kind is closed before the failure is recorded, so the blocking
            // call that opened it can return and the test can end.
            if (modal)
                modal->close();
            QFAIL("expected a file dialog");
            return;
        }
        // then() runs after the file dialog is accepted but before the caller's code goes on, so
        // the answer to the next modal (a passphrase or an import question) is already queued when
        // that modal opens.
        ModalHelper::acceptFileDialog(dialog, path);
        if (then)
            then();
    });
}

// Answers an import's question whether to replace, then its report, noting the report's text.
void answerImportQuestion(QMessageBox::StandardButton replace, QString *report = nullptr)
{
    // Two modals come one after the other: the replace question and then the report. The report's
    // answer is registered inside the question's callback, before the click, because clicking lets
    // the import go on and show its report modally at once.
    ModalHelper::whenModalAppears([replace, report](QWidget *modal) {
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        ModalHelper::whenModalAppears([report](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            // report may be null, and then the report is only dismissed. Tests that need the
            // counts pass a string and compare it afterwards.
            if (report)
                *report = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // The click comes last so that the report answer above is already waiting when the import
        // shows its report.
        question->button(replace)->click();
    });
}

// Texts of a shown dialog that do not get the room they ask for: widgets reaching past its
// edge, buttons and one-line labels narrower than their size hint, tabs narrower than their
// title or pushed out of the bar.
QStringList clippedTexts(QWidget *dialog)
{
    QStringList clipped;
    // A widget counts as outside when its rectangle, mapped into dialog coordinates, is not wholly
    // inside the dialog's rectangle. For example, a 400-wide dialog spans x 0..399, and a 60-wide
    // widget at x=350 reaches x=409, so it is listed.
    const auto outside = [dialog](QWidget *widget) {
        return !dialog->rect().contains(QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size()));
    };
    // findChildren walks every descendant, not only direct children. Hidden widgets, such as those
    // on tabs not shown, are skipped, which is why callers switch tabs before checking.
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (widget->isVisible() && outside(widget))
            clipped << QStringLiteral("%1 \"%2\" outside the dialog").arg(widget->metaObject()->className(), widget->objectName());
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        // Buttons without text (icon-only) are skipped; a text button counts as clipped when it is
        // laid out narrower than its size hint.
        if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            clipped << QStringLiteral("button \"%1\" %2 < %3").arg(button->text()).arg(button->width()).arg(button->sizeHint().width());
    }
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        // Word-wrapped labels are left out because they may wrap to fit a smaller width; only
        // one-line labels must reach their size hint width.
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()
            && label->width() < label->sizeHint().width())
            clipped << QStringLiteral("label \"%1\" %2 < %3").arg(label->text()).arg(label->width()).arg(label->sizeHint().width());
    }
    for (QTabBar *bar : dialog->findChildren<QTabBar *>()) {
        if (!bar->isVisible())
            continue;
        // The bar as a whole is checked first: narrower than its hint means some tab had to be
        // squeezed or scrolled.
        if (bar->width() < bar->sizeHint().width())
            clipped << QStringLiteral("tab bar %1 < %2").arg(bar->width()).arg(bar->sizeHint().width());
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // A tab is clipped when its rectangle is narrower than its title's advance in the
            // bar's font, or when its right edge (x + width - 1) reaches the bar's width or
            // beyond, meaning it was pushed past the visible bar.
            if (tab.width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i)) || tab.right() >= bar->width())
                clipped << QStringLiteral("tab \"%1\"").arg(bar->tabText(i));
        }
    }
    return clipped;
}

// Entries of a menu that are left in Chinese (where the language is not written with Han
// characters) or wider than the menu.
QStringList menuProblems(QMenu *menu, bool hanAllowed)
{
    // Matches the CJK Unified Ideographs block, U+4E00 to U+9FFF, which covers the Han characters
    // of the Chinese source texts.
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList problems;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Ampersands are removed so mnemonic markers neither break the Han check's message nor add
        // width to the measured text.
        const QString text = QString(action->text()).remove(QLatin1Char('&'));
        // Only languages that are not written with Han characters treat a Han character as an
        // untranslated entry; for zh and ja rows this check is off.
        if (!hanAllowed && text.contains(han))
            problems << QStringLiteral("untranslated \"%1\"").arg(text);
        // The width check needs a menu that is shown, since actionGeometry describes the laid-out
        // popup. For menus that are not open, only the language check applies.
        if (menu->isVisible() && menu->actionGeometry(action).width() < menu->fontMetrics().horizontalAdvance(text))
            problems << QStringLiteral("cut \"%1\"").arg(text);
    }
    return problems;
}

// Opens a context menu with open() and returns what menuProblems finds in it.
QStringList contextMenuProblems(const std::function<void()> &open, bool hanAllowed)
{
    // Starts out reporting a missing menu, so if no popup ever appears while open() runs, that is
    // what the caller sees.
    QStringList problems{QStringLiteral("no context menu")};
    // The timer polls every 10 ms for the active popup. This works only if open() runs an event
    // loop while the menu is shown, as QMenu::exec does; if open() returns first, the timer never
    // fires and the preset problem is returned.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, &picker, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The timer is stopped before anything else so a later tick cannot check the menu again.
        // Closing the menu ends its event loop, which lets open() and then this function return.
        picker.stop();
        problems = menuProblems(menu, hanAllowed);
        menu->close();
    });
    picker.start(10);
    open();
    return problems;
}

// The context menu a right click (here: the menu key) opens on the widget.
std::function<void()> contextMenuOf(QWidget *widget)
{
    // Only the widget pointer is captured, so the widget must still exist when the returned
    // function is called. The keyboard reason with the widget's centre stands in for a right click
    // at that point.
    return [widget] {
        const QPoint centre = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
        QCoreApplication::sendEvent(widget, &event);
    };
}

// The tree as shown: one line per item, indented by depth, folders ending in "/".
QStringList treeLines(QTreeWidgetItem *parent, int depth = 0)
{
    // Depth-first, in tree order: a folder "servers" holding "web" and then "db" gives "servers/",
    // "  web", "  db". Each level adds two spaces, and comparing these lists catches changes of
    // order or nesting.
    QStringList lines;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *item = parent->child(i);
        // Folders are recognised by the KindRole data, not by having children, so empty folders
        // still get their "/".
        const bool group = item->data(0, SessionTreeView::KindRole).toInt() == SessionTreeView::GroupItem;
        lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0) + (group ? QStringLiteral("/") : QString());
        lines << treeLines(item, depth + 1);
    }
    return lines;
}

// Types answer into the next login question and confirms it, ticking "save" when asked.
void answerLoginQuestion(const QString &answer, bool save)
{
    ModalHelper::whenModalAppears([answer, save](QWidget *modal) {
        QVERIFY(modal);
        // The prompt is recognised by its object name rather than its class, and the callback
        // fails if another modal comes first.
        QCOMPARE(modal->objectName(), QStringLiteral("LoginPromptDialog"));
        // The first line edit in the prompt takes the answer.
        modal->findChild<QLineEdit *>()->setText(answer);
        auto *box = modal->findChild<QCheckBox *>();
        QVERIFY(box);
        box->setChecked(save);
        // The button is pressed by its Chinese label, which is why this helper only works while
        // the language is zh_CN.
        QVERIFY(ModalHelper::pressButton(modal, QStringLiteral("确定")));
    }, 30000);
}

QString translated(const char *context, const char *key)
{
    // Both strings are passed as UTF-8 so the Chinese source texts reach the translation lookup
    // intact. Tests compare what is shown against this result, so they follow the catalog rather
    // than fixed English.
    return TranslationManager::translate(QString::fromUtf8(context), QString::fromUtf8(key));
}

} // namespace

// Qt Test runs the private slots in order, calling init() before and cleanup() after each one, and
// runs a test once per row of its _data function. Every test builds its own window, and modal
// dialogs are answered through ModalHelper callbacks that are queued before the action that opens
// them.
class TestMainWindowPrompts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutEntryOpensModalDialog();
    void helpEntryOpensDocumentationPage();
    void settingsEntriesOpenTheirPage_data();
    void settingsEntriesOpenTheirPage();
    void everyEditedSessionPageIsSaved_data();
    void everyEditedSessionPageIsSaved();
    void currentSessionEntryEditsTheFrontTerminal_data();
    void currentSessionEntryEditsTheFrontTerminal();
    void editRequestFromTreeUpdatesThatSession();
    void globalSettingsReachTheWindow();
    void windowCopyOfSettingsFollowsTheStore_data();
    void windowCopyOfSettingsFollowsTheStore();
    void dialogsFitTheirTextsInEveryLanguage_data();
    void dialogsFitTheirTextsInEveryLanguage();
    void mainWindowFitsItsTextsInEveryLanguage_data();
    void mainWindowFitsItsTextsInEveryLanguage();
    void englishRelabelsEveryOpenWindow();
    void storedSettingsApplyAtStart_data();
    void storedSettingsApplyAtStart();
    void menusShowTheirShortcuts();
    void failedUpdateCheckSaysSo();
    void exportThenImportRestoresSessions();
    void reloadedTreeKeepsOrderAndEmptyFolders_data();
    void reloadedTreeKeepsOrderAndEmptyFolders();
    void keptSecretGoesOnlyToThatServer_data();
    void keptSecretGoesOnlyToThatServer();
    void updatePromptShowsOnceAndOpensCheck();
    void logAndUploadWithoutTerminalReport_data();
    void logAndUploadWithoutTerminalReport();
    void logSwitchRecordsLiveTerminal();
    void uploadOpensTransferDialog();
    void transferDialogKeepsTypedPassphrase();
    void transferHostKeyQuestionOutlivesItsTab_data();
    void transferHostKeyQuestionOutlivesItsTab();

private:
    // Creates and shows a fresh window. Tests store their settings before calling it because, as
    // storedSettingsApplyAtStart checks, the stored language and font size take effect when the
    // window starts.
    void openWindow();
    // Returns null on any failure instead of failing itself, so each caller's QVERIFY(terminal)
    // reports the failure in the test that needed the terminal.
    TerminalWidget *openLiveTerminal(const QString &hostKeyAnswer = QStringLiteral("信任并保存"));

    // Reset before m_server in cleanup, so terminals and transfer dialogs go away before the
    // server they are connected to.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SshServer> m_server;
    // The application font as it was at init. cleanup restores it, and storedSettingsApplyAtStart
    // compares against it to show that the terminal font size leaves the application font alone.
    QFont m_appFont;
};

void TestMainWindowPrompts::init()
{
    // Clears modal answers left from an earlier test so each test starts with an empty queue.
    ModalHelper::reset();
    m_appFont = QApplication::font();
    // With no known_hosts file, every live connection meets an unknown host key and asks about it,
    // which openLiveTerminal and the transfer tests rely on answering.
    QFile::remove(QDir::homePath() + QStringLiteral("/.ssh/known_hosts"));
    GlobalConfig config;
    // Chinese is stored as the language because tests find menu entries and buttons by their
    // Chinese texts.
    config.language = QStringLiteral("zh_CN");
    ConfigManager::saveGlobalConfig(config);
    // The automatic update check must stay on this machine.
    qputenv("VELMOSHELL_UPDATE_URL", "http://127.0.0.1:9/latest.json");
}

void TestMainWindowPrompts::cleanup()
{
    // The window goes first, then the server it may be connected to.
    m_window.reset();
    m_server.reset();
    // Objects released with deleteLater are deleted here, so nothing from this test outlives it
    // into the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Some tests switch to English or other languages; reloading zh_CN keeps the Chinese lookups
    // in later tests working.
    TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN"));
    QApplication::setFont(m_appFont);
    // Fails when an answer queued by the test was never used, that is, when a modal the test
    // expected never appeared.
    QVERIFY(ModalHelper::allAnswered());
}

void TestMainWindowPrompts::openWindow()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // On the offscreen platform this still waits for the window to count as exposed, so
    // geometry-based checks see a laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

TerminalWidget *TestMainWindowPrompts::openLiveTerminal(const QString &hostKeyAnswer)
{
    m_server = std::make_unique<SshServer>();
    // A server that cannot start gives null instead of a terminal that could never connect.
    if (!m_server->start())
        return nullptr;
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    SessionInfo info = sshServerSession(*m_server);
    info.name = QStringLiteral("live");
    // Saved by default, so the transfer dialog's own connection trusts the host without asking again.
    ModalHelper::answerNextModal(hostKeyAnswer);
    m_window->createNewTerminalTab(info);
    auto *terminal = m_window->currentTerminal();
    // Without a controller there is no connection to wait for.
    if (!terminal || !terminal->controller())
        return nullptr;
    QSignalSpy connected(terminal->controller(), &TerminalController::connected);
    // Counts as connected when the spy holds the connected signal, even if wait() itself timed
    // out. Returns null when neither happened within 20 seconds.
    if (!connected.wait(20000) && connected.isEmpty())
        return nullptr;
    return terminal;
}

void TestMainWindowPrompts::aboutEntryOpensModalDialog()
{
    openWindow();
    bool seen = false;
    ModalHelper::whenModalAppears([&seen](QWidget *modal) {
        // seen is true only when the modal is an AboutDialog. The modal is closed either way so
        // that trigger() returns.
        seen = qobject_cast<AboutDialog *>(modal) != nullptr;
        if (modal)
            modal->close();
    });
    entry(m_window.get(), QStringLiteral("关于维尔莫终端"))->trigger();
    QVERIFY(seen);
}


void TestMainWindowPrompts::helpEntryOpensDocumentationPage()
{
    openWindow();
    UrlCatcher catcher;
    // UrlCatcher's open slot takes https links, so the documentation link is recorded instead of
    // being passed to the system.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    entry(m_window.get(), QStringLiteral("帮助文档"))->trigger();
    // The handler is removed before the checks, so a failing comparison does not leave the catcher
    // registered for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls.size(), 1);
    // Only the host being set and the exact path are checked, so a change of host alone would not
    // fail this test.
    QVERIFY(!catcher.urls.first().host().isEmpty());
    QCOMPARE(catcher.urls.first().path(), QStringLiteral("/velmoshell-docs"));
}

void TestMainWindowPrompts::settingsEntriesOpenTheirPage_data()
{
    QTest::addColumn<QString>("text");
    // page holds a ConfigDialog tab index, compared against the dialog's current tab.
    QTest::addColumn<int>("page");
    // Without a selected session the current-session entry edits the default session.
    QTest::newRow("current, none selected") << "当前连接配置" << int(ConfigDialog::DefaultSession);
    QTest::newRow("default") << "默认连接配置" << int(ConfigDialog::DefaultSession);
    QTest::newRow("global") << "全局配置" << int(ConfigDialog::GlobalConfigType);
}

void TestMainWindowPrompts::settingsEntriesOpenTheirPage()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    openWindow();
    // -1 can never match a tab, so a modal that is not a ConfigDialog fails the comparison.
    int shownPage = -1;
    ModalHelper::whenModalAppears([&shownPage](QWidget *modal) {
        if (auto *dialog = qobject_cast<ConfigDialog *>(modal)) {
            shownPage = dialog->findChild<QTabWidget *>()->currentIndex();
            // On the default-session page a host is typed before OK, and the check at the end
            // shows that OK saves that page into the tree's default session.
            if (shownPage == ConfigDialog::DefaultSession)
                dialog->findChild<QLineEdit *>(QStringLiteral("defaultHostEdit"))->setText(QStringLiteral("10.9.8.7"));
            pressOk(dialog);
        } else if (modal) {
            modal->close();
        }
    });
    entry(m_window.get(), text)->trigger();
    QCOMPARE(shownPage, page);
    if (page == ConfigDialog::DefaultSession)
        QCOMPARE(m_window->findChild<SessionTreeView *>()->defaultSession().host, QStringLiteral("10.9.8.7"));
}

void TestMainWindowPrompts::everyEditedSessionPageIsSaved_data()
{
    // text chooses the menu entry; editCurrent and editDefault say which tabs get a new host; ok
    // chooses OK over Cancel.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editCurrent");
    QTest::addColumn<bool>("editDefault");
    QTest::addColumn<bool>("ok");
    QTest::newRow("opened on the current session, both edited") << "当前连接配置" << true << true << true;
    QTest::newRow("opened on the default settings, both edited") << "默认连接配置" << true << true << true;
    QTest::newRow("opened on the current session, defaults edited") << "当前连接配置" << false << true << true;
    QTest::newRow("opened on the default settings, session edited") << "默认连接配置" << true << false << true;
    QTest::newRow("both edited, cancelled") << "当前连接配置" << true << true << false;
}

// Edits on the page the dialog was not opened for are kept too, and nothing on Cancel.
void TestMainWindowPrompts::everyEditedSessionPageIsSaved()
{
    QFETCH(QString, text);
    QFETCH(bool, editCurrent);
    QFETCH(bool, editDefault);
    QFETCH(bool, ok);
    const QString defaultsFile = ConfigManager::dataFolder() + QStringLiteral("/default.ini");
    // With the defaults file gone, a default host that was never saved reads back as an empty
    // string, which is the expected value at the end for rows that do not save it.
    QFile::remove(defaultsFile);
    SessionInfo saved;
    saved.name = QStringLiteral("pages");
    saved.host = QStringLiteral("127.0.0.1");
    saved.port = 9;
    ConfigManager::saveSession(saved);
    openWindow();
    auto *tree = m_window->findChild<SessionTreeView *>();
    // Selecting the saved session makes the current-session entry open on it. value(0) is null
    // when no item matches, and then hasCurrentSession fails.
    tree->setCurrentItem(tree->findItems(QStringLiteral("pages"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    QVERIFY(tree->hasCurrentSession());

    bool shown = false;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        auto *dialog = qobject_cast<ConfigDialog *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        shown = true;
        auto *tabs = dialog->findChild<QTabWidget *>();
        const auto type = [&](int page, const char *name, const QString &value) {
            tabs->setCurrentIndex(page);
            auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
            edit->selectAll();
            QTest::keyClicks(edit, value);
        };
        if (editCurrent)
            type(ConfigDialog::CurrentSession, "hostEdit", QStringLiteral("10.0.0.1"));
        if (editDefault)
            type(ConfigDialog::DefaultSession, "defaultHostEdit", QStringLiteral("10.0.0.2"));
        // Rejecting instead of OK must leave both the session file and the defaults file as they
        // were.
        if (ok)
            pressOk(dialog);
        else
            dialog->reject();
    });
    entry(m_window.get(), text)->trigger();
    QVERIFY(shown);

    // The value is read back from the session file on disk, so the check covers saving and not
    // only the window's copy.
    const SessionInfo stored = SessionStore::loadSession(ConfigManager::sessionFilePath(saved));
    QCOMPARE(stored.host, editCurrent && ok ? QStringLiteral("10.0.0.1") : QStringLiteral("127.0.0.1"));
    // Only the host was edited; the port must still be the saved 9.
    QCOMPARE(stored.port, 9);
    // The default host is read straight from the INI key session/host.
    const QString defaultHost = QSettings(defaultsFile, QSettings::IniFormat).value("session/host").toString();
    QCOMPARE(defaultHost, editDefault && ok ? QStringLiteral("10.0.0.2") : QString());
}

void TestMainWindowPrompts::currentSessionEntryEditsTheFrontTerminal_data()
{
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("saved session") << "front" << int(ConfigDialog::CurrentSession) << "front";
    // "gone" is opened as a tab without being saved, so the entry falls back to the
    // default-session page with an empty name field.
    QTest::newRow("session gone from the tree") << "gone" << int(ConfigDialog::DefaultSession) << "";
}

void TestMainWindowPrompts::currentSessionEntryEditsTheFrontTerminal()
{
    QFETCH(QString, terminal);
    QFETCH(int, page);
    QFETCH(QString, name);
    // Two sessions are saved: "selected" is picked in the tree and "front" is opened as a tab, so
    // the first row shows that the front terminal wins over the tree selection.
    for (const char *saved : {"selected", "front"}) {
        SessionInfo info;
        info.name = QString::fromUtf8(saved);
        info.host = QStringLiteral("127.0.0.1");
        info.port = 9;
        ConfigManager::saveSession(info);
    }
    openWindow();
    auto *tree = m_window->findChild<SessionTreeView *>();
    tree->setCurrentItem(tree->findItems(QStringLiteral("selected"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    QVERIFY(tree->hasCurrentSession());
    SessionInfo info;
    info.name = terminal;
    info.host = QStringLiteral("127.0.0.1");
    info.port = 9;
    m_window->createNewTerminalTab(info);

    int shownPage = -1;
    QString shownName;
    ModalHelper::whenModalAppears([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<ConfigDialog *>(modal)) {
            shownPage = dialog->findChild<QTabWidget *>()->currentIndex();
            shownName = dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->text();
            // Rejected so that nothing is saved; only what the dialog showed matters here.
            dialog->reject();
        } else if (modal) {
            modal->close();
        }
    });
    entry(m_window.get(), QStringLiteral("当前连接配置"))->trigger();
    QCOMPARE(shownPage, page);
    QCOMPARE(shownName, name);
}

void TestMainWindowPrompts::editRequestFromTreeUpdatesThatSession()
{
    openWindow();
    auto *tree = m_window->findChild<SessionTreeView *>();
    SessionInfo info;
    info.name = QStringLiteral("edit-me");
    info.host = QStringLiteral("127.0.0.1");
    info.username = QStringLiteral("alice");
    // The session is added to the tree only, not written through ConfigManager, so the update is
    // seen through the tree's currentSession.
    tree->addSessionItem(info);
    const auto items = tree->findItems(info.name, Qt::MatchRecursive | Qt::MatchExactly);
    QCOMPARE(items.size(), 1);

    int shownPage = -1;
    ModalHelper::whenModalAppears([&shownPage](QWidget *modal) {
        auto *dialog = qobject_cast<ConfigDialog *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        shownPage = dialog->findChild<QTabWidget *>()->currentIndex();
        dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->setText(QStringLiteral("bob"));
        pressOk(dialog);
    });
    // The signal is emitted directly, standing in for the tree's own edit request on that item.
    emit tree->requestEditSession(items.first());
    QCOMPARE(shownPage, int(ConfigDialog::CurrentSession));
    // After OK the tree's current session is the edited one, with the user name replaced.
    QCOMPARE(tree->currentSession().name, info.name);
    QCOMPARE(tree->currentSession().username, QStringLiteral("bob"));
}

void TestMainWindowPrompts::globalSettingsReachTheWindow()
{
    openWindow();
    // A terminal, tiled, takes the new font size and family; its connection does not matter here.
    SessionInfo info;
    info.name = QStringLiteral("offline");
    info.host = QStringLiteral("127.0.0.1");
    // Port 9 is the discard port, so the terminal gets no working connection, which this test does
    // not need.
    info.port = 9;
    m_window->createNewTerminalTab(info);
    TerminalWidget *terminal = m_window->currentTerminal();
    QVERIFY(terminal);
    // Tiling puts the first terminal next to the second one created below.
    entry(m_window.get(), QStringLiteral("垂直平铺"))->trigger();
    // A second tile is the current one; the first must follow the settings all the same.
    m_window->createNewTerminalTab(info);
    QVERIFY(m_window->currentTerminal() && m_window->currentTerminal() != terminal);

    QString family;
    ModalHelper::whenModalAppears([&family](QWidget *modal) {
        auto *dialog = qobject_cast<ConfigDialog *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        auto *families = dialog->findChild<QComboBox *>(QStringLiteral("fontFamilyEdit"));
        // Picks a family other than the current one: index 0 unless 0 is current, then the last.
        // With a one-entry list both choices are index 0 and the family stays the same.
        families->setCurrentIndex(families->currentIndex() == 0 ? families->count() - 1 : 0);
        family = families->currentText();
        dialog->findChild<QSpinBox *>(QStringLiteral("fontSizeSpin"))->setValue(17);
        selectData(dialog->findChild<QComboBox *>(QStringLiteral("sendKeyCombo")), QStringLiteral("ctrl_enter"));
        selectData(dialog->findChild<QComboBox *>(QStringLiteral("themeCombo")), QStringLiteral("dark"));
        pressOk(dialog);
    });
    auto *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("MainToolBar"));
    // The dark colour must be absent before the change, or the later check would prove nothing.
    QVERIFY(!toolBar->styleSheet().contains(QStringLiteral("#2A2A2A")));
    entry(m_window.get(), QStringLiteral("全局配置"))->trigger();
    // The first terminal is checked on purpose, since it is not the current one.
    QCOMPARE(terminal->view()->terminalFont().pointSize(), 17);
    QCOMPARE(terminal->view()->terminalFont().family(), family);
    // The window's own widgets follow the picked theme.
    QVERIFY(toolBar->styleSheet().contains(QStringLiteral("#2A2A2A")));

    // The command window now sends on Control+Enter only.
    auto *input = m_window->findChild<CommandInputEdit *>();
    QSignalSpy entered(input, &CommandInputEdit::commandEntered);
    input->setPlainText(QStringLiteral("true"));
    // After ctrl_enter is chosen, a bare Return sends nothing and only Control+Return emits one
    // command.
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(entered.count(), 0);
    QTest::keyClick(input, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(entered.count(), 1);

    // Opening the dialog again shows what was confirmed, and an unchanged OK keeps it.
    QCOMPARE(fontSizeShownByGlobalSettings(m_window.get()), 17);
    // Reloading from disk shows the confirmed size was stored, not only held in memory.
    ConfigManager::instance()->loadGlobalConfig();
    QCOMPARE(ConfigManager::instance()->globalConfig().fontSize, 17);
}

void TestMainWindowPrompts::windowCopyOfSettingsFollowsTheStore_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("global tab of the default session's dialog") << "dialog";
    QTest::newRow("merged backup") << "import";
}

void TestMainWindowPrompts::windowCopyOfSettingsFollowsTheStore()
{
    QFETCH(QString, change);
    openWindow();
    QTemporaryDir dir;
    // The dialog row changes the font size in the dialog opened from the default-session entry;
    // the import row does it through a backup.
    if (change == QLatin1String("dialog")) {
        ModalHelper::whenModalAppears([](QWidget *modal) {
            if (auto *dialog = qobject_cast<ConfigDialog *>(modal)) {
                dialog->findChild<QSpinBox *>(QStringLiteral("fontSizeSpin"))->setValue(19);
                pressOk(dialog);
            } else if (modal) {
                modal->close();
            }
        });
        entry(m_window.get(), QStringLiteral("默认连接配置"))->trigger();
    } else {
        const QString backup = dir.filePath(QStringLiteral("backup.json"));
        QFile file(backup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A backup holding only global settings with font size 19 and no sessions.
        file.write(R"({"global": {"theme": "light", "fontSize": 19, "language": "zh_CN"}, "sessions": []})");
        file.close();
        // The file dialog picks the backup; its follow-up answers No to replacing, so the backup
        // is merged.
        answerFileDialog(backup, [] { answerImportQuestion(QMessageBox::No); });
        entry(m_window.get(), QStringLiteral("导入配置"))->trigger();
    }
    // The shared configuration in memory must already hold 19 before any dialog reads it.
    QCOMPARE(ConfigManager::instance()->globalConfig().fontSize, 19);

    // The global settings dialog starts from the new value, and its OK keeps it.
    QCOMPARE(fontSizeShownByGlobalSettings(m_window.get()), 19);
    ConfigManager::instance()->loadGlobalConfig();
    QCOMPARE(ConfigManager::instance()->globalConfig().fontSize, 19);
}

void TestMainWindowPrompts::dialogsFitTheirTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row per supported language, named by its code.
    for (const TranslationManager::LanguageInfo &language : TranslationManager::instance()->supportedLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestMainWindowPrompts::dialogsFitTheirTextsInEveryLanguage()
{
    QFETCH(QString, language);
    // A language that fails to load fails the row before any dialog is measured.
    QVERIFY(TranslationManager::instance()->loadLanguage(language));
    const auto check = [](QWidget *dialog) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Pending events are handled so layouts settle before sizes are compared.
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(dialog->metaObject()->className() + QStringLiteral(": ")
                                               + clipped.join(QStringLiteral("; "))));
    };
    {
        AboutDialog about;
        check(&about);
    }
    // A QVERIFY inside the lambda only returns from the lambda, so the test checks
    // currentTestFailed to stop after the first dialog that failed.
    if (QTest::currentTestFailed())
        return;
    {
        ConfigDialog settings(ConfigDialog::GlobalConfigType);
        auto *tabs = settings.findChild<QTabWidget *>();
        // Every tab is shown in turn, because clippedTexts skips hidden widgets and would miss
        // what sits on the other tabs.
        for (int page = 0; page < tabs->count() && !QTest::currentTestFailed(); ++page) {
            tabs->setCurrentIndex(page);
            check(&settings);
        }
    }
    if (QTest::currentTestFailed())
        return;
    {
        NewConnectionDialog connect;
        check(&connect);
    }
    if (QTest::currentTestFailed())
        return;
    {
        UpdateDialog update;
        check(&update);
    }
}

void TestMainWindowPrompts::mainWindowFitsItsTextsInEveryLanguage_data()
{
    // Uses the same one-row-per-language table.
    dialogsFitTheirTextsInEveryLanguage_data();
}

// The command window's texts get their room, and the menus (the window's and the terminal's
// context menu) show every entry translated and whole.
void TestMainWindowPrompts::mainWindowFitsItsTextsInEveryLanguage()
{
    QFETCH(QString, language);
    GlobalConfig config;
    config.language = language;
    // The language is stored before the window opens, so the window starts in it.
    ConfigManager::saveGlobalConfig(config);
    openWindow();
    // Chinese and Japanese are written with Han characters, so their menus may contain them; for
    // ko_KR or en_US any Han character counts as untranslated.
    const bool hanAllowed = language.startsWith(QLatin1String("zh")) || language.startsWith(QLatin1String("ja"));

    auto *commandBox = m_window->findChild<QGroupBox *>(QStringLiteral("CommandBox"));
    QStringList clipped = clippedTexts(commandBox);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));

    auto *menuBar = m_window->findChild<QMenuBar *>(QStringLiteral("MainMenuBar"));
    for (QAction *menu : menuBar->actions()) {
        // These menus are not open, so menuProblems checks only for untranslated entries here.
        const QStringList problems = menuProblems(menu->menu(), hanAllowed);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    SessionInfo info;
    info.name = QStringLiteral("offline");
    info.host = QStringLiteral("127.0.0.1");
    info.port = 9;
    m_window->createNewTerminalTab(info);
    MainWindow *window = m_window.get();
    auto *tree = m_window->findChild<SessionTreeView *>();
    // Three context menus: the terminal's (through the menu-key event), the session tree's (its
    // signal emitted directly) and the top bar's.
    const QList<std::function<void()>> contextMenus = {
        contextMenuOf(m_window->currentTerminal()),
        [tree] { emit tree->customContextMenuRequested(QPoint(5, 5)); },
        [window] { window->showTopBarContextMenu(QPoint(5, 5)); },
    };
    for (const auto &open : contextMenus) {
        const QStringList problems = contextMenuProblems(open, hanAllowed);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
}

void TestMainWindowPrompts::englishRelabelsEveryOpenWindow()
{
    openWindow();
    // A dialog already open when the language changes.
    entry(m_window.get(), QStringLiteral("新建连接(&N)"))->trigger();
    auto *updateDialog = m_window->findChild<UpdateDialog *>();
    QVERIFY(updateDialog);
    // The Chinese title is the starting point that must change after the switch.
    QCOMPARE(updateDialog->windowTitle(), QStringLiteral("软件更新"));

    ModalHelper::whenModalAppears([](QWidget *modal) {
        if (auto *dialog = qobject_cast<ConfigDialog *>(modal)) {
            // English is chosen in the global settings dialog opened while the other dialogs are
            // still open.
            selectData(dialog->findChild<QComboBox *>(QStringLiteral("languageCombo")), QStringLiteral("en_US"));
            pressOk(dialog);
        } else if (modal) {
            modal->close();
        }
    });
    entry(m_window.get(), QStringLiteral("全局配置"))->trigger();
    QCOMPARE(TranslationManager::instance()->currentLanguage(), QStringLiteral("en_US"));

    // The catalog must give a text that differs from the Chinese key, so a missing translation
    // fails, and the shown text must equal that translation.
    const auto expectEnglish = [](const QString &shown, const char *context, const char *key) {
        const QString english = translated(context, key);
        QVERIFY2(english != QString::fromUtf8(key), key);
        QCOMPARE(shown, english);
    };
    auto *menuBar = m_window->findChild<QMenuBar *>(QStringLiteral("MainMenuBar"));
    // English titles mark a letter of their own; the bracketed Chinese form is gone.
    QCOMPARE(menuBar->actions().first()->text(), QStringLiteral("&File"));
    QCOMPARE(menuBar->actions().last()->text(), QStringLiteral("&Help"));
    QCOMPARE(entry(m_window.get(), QStringLiteral("Select &all/none"))->statusTip(),
             translated("MainWindow", "选择当前窗口所有文本或者取消选择当前窗口所有文本."));
    const auto fileEntries = menuBar->actions().first()->menu()->actions();
    expectEnglish(fileEntries.first()->text(), "MainWindow", "新建连接(&N)");
    expectEnglish(m_window->findChild<SessionTreeView *>()->headerItem()->text(0), "SessionManager", "连接管理");
    expectEnglish(m_window->findChild<QGroupBox *>(QStringLiteral("CommandBox"))->title(), "MainWindow",
                  "发送命令至当前窗口");
    expectEnglish(updateDialog->windowTitle(), "UpdateDialog", "软件更新");
    // The new-connection dialog opened before the switch follows too.
    QWidget *connectionDialog = nullptr;
    // Any other visible dialog is taken as the connection dialog; if several are visible, the last
    // one found is used.
    for (QDialog *dialog : m_window->findChildren<QDialog *>()) {
        if (dialog->isVisible() && dialog != updateDialog)
            connectionDialog = dialog;
    }
    QVERIFY(connectionDialog);
    // The title must contain no Han characters, the same range used by menuProblems.
    QVERIFY2(!connectionDialog->windowTitle().contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))),
             qPrintable(connectionDialog->windowTitle()));
}

void TestMainWindowPrompts::storedSettingsApplyAtStart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("fontSize");
    // Rows combine languages with two font sizes, so the font size is shown to hold in Chinese as
    // well as in Latin-script languages.
    QTest::newRow("en_US 16") << "en_US" << 16;
    QTest::newRow("de_DE 16") << "de_DE" << 16;
    QTest::newRow("zh_CN 12") << "zh_CN" << 12;
    QTest::newRow("zh_CN 16") << "zh_CN" << 16;
    QTest::newRow("zh_TW 12") << "zh_TW" << 12;
    QTest::newRow("ja_JP 12") << "ja_JP" << 12;
    QTest::newRow("ko_KR 12") << "ko_KR" << 12;
}

// The stored language and terminal font size apply at start; the font size is the terminals'
// alone, and the menu bar sizes to its texts, so every menu shows on the bar (none hidden
// behind the overflow button) and opens by click and by Alt+letter.
void TestMainWindowPrompts::storedSettingsApplyAtStart()
{
    QFETCH(QString, language);
    QFETCH(int, fontSize);
    GlobalConfig config;
    config.language = language;
    config.fontSize = fontSize;
    ConfigManager::saveGlobalConfig(config);
    openWindow();
    QCOMPARE(TranslationManager::instance()->currentLanguage(), language);
    // The application font must be unchanged, since the stored size belongs to the terminals only.
    QCOMPARE(QApplication::font(), m_appFont);
    SessionInfo info;
    info.name = QStringLiteral("offline");
    info.host = QStringLiteral("127.0.0.1");
    info.port = 9;
    m_window->createNewTerminalTab(info);
    QCOMPARE(m_window->currentTerminal()->view()->terminalFont().pointSize(), fontSize);

    auto *menuBar = m_window->findChild<QMenuBar *>(QStringLiteral("MainMenuBar"));
    // The first menu's text is its translated title with F as the mnemonic, as withMnemonic builds
    // it.
    QCOMPARE(menuBar->actions().first()->text(), MainWindow::withMnemonic(translated("MainWindow", "文件"), 'F'));
    // Lets the menu bar lay out its items before their geometry is read.
    QCoreApplication::processEvents();
    for (QAction *menu : menuBar->actions()) {
        const QRect place = menuBar->actionGeometry(menu);
        // Each menu must have a non-empty place wholly inside the bar.
        QVERIFY2(!place.isEmpty() && menuBar->rect().contains(place), qPrintable(menu->text()));
        // Each place must be at least as wide as the title measured without its ampersand.
        QVERIFY2(place.width() >= menuBar->fontMetrics().horizontalAdvance(QString(menu->text()).remove(QLatin1Char('&'))),
                 qPrintable(menu->text()));
    }
    // qt_menubar_ext_button is the extension button QMenuBar shows when entries do not fit. It
    // must be absent or hidden.
    auto *overflow = menuBar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());

    // A click opens the first menu, Alt+H the help menu.
    QAction *file = menuBar->actions().first();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(file).center());
    QTRY_VERIFY(file->menu()->isVisible());
    file->menu()->close();
    // The popup must be gone before the key test, or Alt+H would reach the open menu instead of
    // the bar.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    m_window->activateWindow();
    // The window must be active because the Alt+letter shortcut reaches the menu bar only through
    // the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // H is the help menu's mnemonic, and help is the last menu on the bar.
    QTest::keyClick(m_window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(menuBar->actions().last()->menu()->isVisible());
    menuBar->actions().last()->menu()->close();
}

// A check that cannot reach the update address ends saying so, not "checking", and the
// dialog closes with its own button.
void TestMainWindowPrompts::failedUpdateCheckSaysSo()
{
    openWindow();
    entry(m_window.get(), QStringLiteral("检查更新"))->trigger();
    auto *dialog = m_window->findChild<UpdateDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    auto *status = dialog->findChild<QLabel *>(QStringLiteral("statusLabel"));
    // Right after the trigger the label still says it is checking.
    QCOMPARE(status->text(), QStringLiteral("正在检查更新..."));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("检查更新失败"), 30000);
    // With no version found there is nothing to install, so the update button stays disabled.
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("updateButton"))->isEnabled());
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closeButton"));
    QCOMPARE(close->text(), QStringLiteral("关闭"));
    close->click();
    QVERIFY(!dialog->isVisible());
}

void TestMainWindowPrompts::menusShowTheirShortcuts()
{
    openWindow();
    // Entries are looked up by their Chinese texts, mnemonics included; each must carry a
    // shortcut.
    for (const char *key : {"新建连接(&N)", "退出", "拷贝", "粘贴", "全选/取消全选(&A)", "帮助文档"})
        QVERIFY2(!entry(m_window.get(), QString::fromUtf8(key))->shortcut().isEmpty(), key);
    // The terminal's own keys stay with the terminal: the entries only show them.
    QCOMPARE(entry(m_window.get(), QStringLiteral("拷贝"))->shortcutContext(), Qt::WidgetShortcut);
}

void TestMainWindowPrompts::exportThenImportRestoresSessions()
{
    openWindow();
    SessionInfo info;
    info.name = QStringLiteral("backup-me");
    info.host = QStringLiteral("192.0.2.5");
    info.port = 2222;
    info.username = QStringLiteral("carol");
    // A password with a space, to check that it comes back unchanged through an encrypted backup.
    info.password = QStringLiteral("s3cret pass");
    ConfigManager::saveSession(info);

    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("backup.json"));
    // The passphrase mixes ASCII and Han characters.
    const QString passphrase = QStringLiteral("backup 口令");
    // The export asks for the file first and then the passphrase; the passphrase answer is queued
    // once the file dialog is answered.
    answerFileDialog(backup, [passphrase] { KeyDialogs::answerPassphrase(passphrase); });
    entry(m_window.get(), QStringLiteral("导出配置"))->trigger();
    QFile file(backup);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonDocument exported = QJsonDocument::fromJson(file.readAll());
    QVERIFY(exported.isObject());
    // Distinct non-empty group names in the export give the folder count expected in the import
    // report. For example, three sessions in two folders should report 3 and 2.
    QSet<QString> groups;
    const QJsonArray sessions = exported.object().value(QStringLiteral("sessions")).toArray();
    for (const QJsonValue &session : sessions) {
        if (!session.toObject().value(QStringLiteral("group")).toString().isEmpty())
            groups.insert(session.toObject().value(QStringLiteral("group")).toString());
    }

    // Every session on disk is removed, and the tree is reloaded so the check below shows the
    // session gone before the import.
    QVERIFY(QDir(SessionStore::sessionsRoot()).removeRecursively());
    QDir().mkpath(SessionStore::sessionsRoot());
    auto *tree = m_window->findChild<SessionTreeView *>();
    tree->loadSessions();
    m_window->refreshSessionList();
    QVERIFY(tree->findItems(info.name, Qt::MatchRecursive | Qt::MatchExactly).isEmpty());

    QString report;
    answerFileDialog(backup, [passphrase, &report] {
        // Three modals in turn: file, passphrase, then the replace question answered Yes, whose
        // report text is stored in report.
        KeyDialogs::answerPassphrase(passphrase, [&report] { answerImportQuestion(QMessageBox::Yes, &report); });
    });
    entry(m_window.get(), QStringLiteral("导入配置"))->trigger();
    // The report's counts must match what the export held.
    QCOMPARE(report, QStringLiteral("配置已导入：%1 个会话，%2 个文件夹。").arg(sessions.size()).arg(groups.size()));
    // The import reloads the tree.
    QCOMPARE(tree->findItems(info.name, Qt::MatchRecursive | Qt::MatchExactly).size(), 1);
    bool restored = false;
    // Host, port and password come back from the backup, the password decrypted with the same
    // passphrase.
    for (const SessionInfo &loaded : std::as_const(tree->loadedSessions)) {
        if (loaded.name == info.name) {
            restored = true;
            QCOMPARE(loaded.host, info.host);
            QCOMPARE(loaded.port, info.port);
            QCOMPARE(loaded.password, info.password);
        }
    }
    QVERIFY(restored);
}

void TestMainWindowPrompts::reloadedTreeKeepsOrderAndEmptyFolders_data()
{
    QTest::addColumn<bool>("import");
    // Both rows reload the tree: one through a full reload as after an import, one by keeping a
    // password typed at login.
    QTest::newRow("configuration import") << true;
    QTest::newRow("password kept at login") << false;
}

void TestMainWindowPrompts::reloadedTreeKeepsOrderAndEmptyFolders()
{
    QFETCH(bool, import);
    // Sessions root is cleared so only the sessions saved below exist.
    QVERIFY(QDir(SessionStore::sessionsRoot()).removeRecursively());
    const QString root = SessionStore::sessionsRoot();
    const auto save = [](const QString &name, const QString &group) {
        SessionInfo info;
        info.name = name;
        info.host = QStringLiteral("192.0.2.7");
        info.username = QStringLiteral("dave");
        info.group = group;
        QCOMPARE(SessionStore::saveSession(info), SessionStore::Error::None);
    };
    // Three sessions at the top level and two in the "servers" folder.
    for (const char *name : {"alpha", "mike", "zulu"})
        save(QLatin1String(name), QString());
    for (const char *name : {"db", "web"})
        save(QLatin1String(name), QStringLiteral("servers"));
    // Folders with no sessions, one at the top and one inside "servers"; they must still be shown.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/servers/spare")));
    // The stored order is not alphabetical (zulu, alpha, mike; web before db), so a tree that
    // sorts by name fails the order checks.
    SessionStore::writeOrder(root, {root + "/zulu.ini", root + "/alpha.ini", root + "/mike.ini"});
    SessionStore::writeOrder(root + "/servers", {root + "/servers/web.ini", root + "/servers/db.ini"});

    openWindow();
    auto *tree = m_window->findChild<SessionTreeView *>();
    const QStringList arranged = treeLines(tree->invisibleRootItem());
    // "  spare/" is indented one level, inside "servers".
    QVERIFY2(arranged.contains(QStringLiteral("empty/")) && arranged.contains(QStringLiteral("  spare/")),
             qPrintable(arranged.join(QLatin1Char('|'))));
    QVERIFY(arranged.indexOf(QStringLiteral("zulu")) < arranged.indexOf(QStringLiteral("alpha")));
    QVERIFY(arranged.indexOf(QStringLiteral("  web")) < arranged.indexOf(QStringLiteral("  db")));

    if (import) {
        // Reloads all configuration, as an import does.
        ConfigManager::instance()->reloadAll();
    } else {
        SessionInfo web = SessionStore::loadSession(root + QStringLiteral("/servers/web.ini"));
        web.group = QStringLiteral("servers");
        web.password = QStringLiteral("typed at login");
        // Keeping the secret must update both the session file and the tree item's stored session.
        m_window->keepSessionSecret(web);
        QCOMPARE(SessionStore::loadSession(root + QStringLiteral("/servers/web.ini")).password, web.password);
        const auto items = tree->findItems(QStringLiteral("web"), Qt::MatchRecursive | Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->data(0, Qt::UserRole).value<SessionInfo>().password, web.password);
    }
    // The tree after the reload must match the snapshot line for line: order, nesting and empty
    // folders.
    QCOMPARE(treeLines(tree->invisibleRootItem()), arranged);

    // What a drop saves next is the arrangement shown, read back the same.
    tree->saveOrder();
    tree->loadSessions();
    QCOMPARE(treeLines(tree->invisibleRootItem()), arranged);
}

void TestMainWindowPrompts::keptSecretGoesOnlyToThatServer_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("kept");
    // The rows differ only in port: one matches the saved session's server, the other is a
    // different server with the same name.
    QTest::newRow("the saved session's server") << 22 << true;
    QTest::newRow("an unsaved connection of the same name") << 2222 << false;
}

// A password kept at login lands in the session of that server, never in another session that
// happens to have the connection's name.
void TestMainWindowPrompts::keptSecretGoesOnlyToThatServer()
{
    QFETCH(int, port);
    QFETCH(bool, kept);
    SessionInfo saved;
    // Name and host are the same string, so a lookup by name alone would find this session for
    // either row.
    saved.name = saved.host = QStringLiteral("192.0.2.9");
    saved.username = QStringLiteral("erin");
    saved.password = QStringLiteral("saved");
    QCOMPARE(SessionStore::saveSession(saved), SessionStore::Error::None);
    openWindow();
    SessionInfo typed = saved;
    typed.port = port;
    typed.password = QStringLiteral("typed at login");
    // Keeping the typed password must touch only a session whose server matches the connection.
    m_window->keepSessionSecret(typed);
    QCOMPARE(SessionStore::loadSession(SessionStore::sessionFilePath(saved)).password,
             kept ? typed.password : saved.password);
    // This test does not clear the sessions root, so it removes its own file.
    QFile::remove(SessionStore::sessionFilePath(saved));
}

void TestMainWindowPrompts::updatePromptShowsOnceAndOpensCheck()
{
    QTemporaryDir site;
    QDir().mkpath(site.filePath(QStringLiteral("update/VelmoShell")));
    const QJsonObject package{{"path", "velmoshell.deb"}, {"sha256", QString(64, QLatin1Char('0'))}};
    const QJsonObject manifest{
        {"version", "9.9.9"},
        {"changelog", "- new things"},
        {"releaseTime", "2026-12-01 10:00"},
        {"files", QJsonObject{{"linux-x64", QJsonObject{{"deb", package}, {"rpm", package}}}}},
    };
    QFile latest(site.filePath(QStringLiteral("update/VelmoShell/latest.json")));
    QVERIFY(latest.open(QIODevice::WriteOnly));
    // The manifest is signed before it is written, and the signed document is what the server
    // delivers.
    latest.write(QJsonDocument(ReleaseSigner::sign(manifest)).toJson());
    latest.close();
    // Serves the temporary directory over HTTP on the local machine.
    HttpServer server(site.path());
    QVERIFY(server.isListening());
    // Set before the window opens, because the window checks for updates when it starts.
    qputenv("VELMOSHELL_UPDATE_URL", server.url(QStringLiteral("/update/VelmoShell/latest.json")).toEncoded());

    QString promptText;
    // Registered before openWindow because the start-up check may prompt as soon as the window
    // exists. The callback presses "去更新" and records the prompt's text.
    ModalHelper::whenModalAppears([&promptText](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            promptText = box->text();
        ModalHelper::pressButton(modal, QStringLiteral("去更新"));
    }, 20000);
    openWindow();
    auto *manager = m_window->findChild<UpdateManager *>();
    QVERIFY(manager);
    QSignalSpy notices(manager, &UpdateManager::updateAvailable);
    // The start-up check asks; "去更新" opens the update dialog and checks again, without asking.
    QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 2, 20000);
    QCOMPARE(promptText, QStringLiteral("检测到新版本，是否立即前往更新？"));
    auto *dialog = m_window->findChild<UpdateDialog *>();
    QVERIFY(dialog->isVisible());
    const QString log = dialog->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(log.startsWith(QStringLiteral("开始检查更新...")), qPrintable(log));
    // The version is logged once, so the second check did not add it again.
    QCOMPARE(log.count(QStringLiteral("9.9.9")), 1);
    // No modal is left, so the dialog's own check did not prompt again.
    QVERIFY(!QApplication::activeModalWidget());

    // The menu entry checks again without a prompt.
    entry(m_window.get(), QStringLiteral("检查更新"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 3, 20000);
    QVERIFY(!QApplication::activeModalWidget());
    // Each check fetched the manifest, so at least three requests reached the server.
    QVERIFY(server.requestCount() >= 3);
}

void TestMainWindowPrompts::logAndUploadWithoutTerminalReport_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Without a terminal, each entry shows its own message instead of doing its work.
    QTest::newRow("log") << "日志留存" << "Terminal未打开，无法操作日志！";
    QTest::newRow("upload") << "上传文件" << "Terminal未打开，无法打开对应sftp窗口！";
}

void TestMainWindowPrompts::logAndUploadWithoutTerminalReport()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    openWindow();
    QString shown;
    ModalHelper::whenModalAppears([&shown](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (modal) {
            modal->close();
        }
    });
    entry(m_window.get(), text)->trigger();
    QCOMPARE(shown, message);
    // The entry stays unchecked after the refusal.
    QVERIFY(!entry(m_window.get(), text)->isChecked());
}

void TestMainWindowPrompts::logSwitchRecordsLiveTerminal()
{
    openWindow();
    TerminalWidget *terminal = openLiveTerminal();
    QVERIFY(terminal);
    QAction *logEntry = entry(m_window.get(), QStringLiteral("日志留存"));

    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("session.log"));
    // The log path is given when the file dialog appears on the first trigger.
    answerFileDialog(logPath);
    logEntry->trigger();
    QVERIFY(logEntry->isChecked());
    QVERIFY(terminal->isLogActive());

    // The shell expands $((6*7)), so "log-42-marker" appears only in the command's output and not
    // in the typed command, which shows that output reaches the log.
    m_window->dispatchCommand(QStringLiteral("echo log-$((6*7))-marker\n"));
    const auto logged = [&logPath] {
        QFile file(logPath);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("log-42-marker");
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged(), 20000);

    // A second trigger stops logging without asking for a file.
    logEntry->trigger();
    QVERIFY(!logEntry->isChecked());
    QVERIFY(!terminal->isLogActive());

    // Cancelling the file dialog and giving up leaves the switch off.
    ModalHelper::whenModalAppears([](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
        // After the file dialog is rejected, the next message box is answered Yes to give up.
        ModalHelper::answerNextMessageBox(QMessageBox::Yes);
    });
    logEntry->trigger();
    QVERIFY(!logEntry->isChecked());
    QVERIFY(!terminal->isLogActive());
}

void TestMainWindowPrompts::uploadOpensTransferDialog()
{
    openWindow();
    TerminalWidget *terminal = openLiveTerminal();
    QVERIFY(terminal);
    entry(m_window.get(), QStringLiteral("上传文件"))->trigger();
    // QPointer becomes null once the dialog is deleted, which the closing check waits for.
    QPointer<SftpDialog> dialog = m_window->findChild<SftpDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The transfer dialog must not be modal, so the main window stays usable.
    QVERIFY(!dialog->isModal());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestMainWindowPrompts::transferDialogKeepsTypedPassphrase()
{
    // The tab's login asks for the key's passphrase (not kept); the transfer dialog's own
    // connection asks again, and the answer the user asks to keep ends up in the session file.
    openWindow();
    // The server accepts only public keys, so logging in needs the encrypted key and its
    // passphrase.
    m_server = std::make_unique<SshServer>(SshServer::Auth::PublicKeyOnly);
    VELMO_START_SSH_SERVER(*m_server);
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    // The host key is trusted beforehand, so the only modals are the passphrase questions.
    QVERIFY(m_server->trustHostKey());
    SessionInfo info = sshServerSession(*m_server);
    info.name = QStringLiteral("keyed");
    info.auth = QStringLiteral("keyfile");
    info.keyfile = m_server->clientKeyPath(SshServer::ClientKey::Ed25519Encrypted);
    info.password.clear();
    QCOMPARE(SessionStore::saveSession(info), SessionStore::Error::None);
    const QString file = SessionStore::sessionFilePath(info);
    const QString passphrase = SshServer::keyPassphrase();

    // The tab's login gets the passphrase but "save" is left unticked.
    answerLoginQuestion(passphrase, false);
    m_window->createNewTerminalTab(info);
    TerminalWidget *terminal = m_window->currentTerminal();
    QVERIFY(terminal && terminal->controller());
    QSignalSpy connected(terminal->controller(), &TerminalController::connected);
    QVERIFY(connected.wait(30000) || !connected.isEmpty());
    QVERIFY(ModalHelper::allAnswered());
    // Unticked, the passphrase must not reach the session file.
    QVERIFY(SessionStore::loadSession(file).passphrase.isEmpty());

    // This time the answer is kept, for the transfer dialog's own connection.
    answerLoginQuestion(passphrase, true);
    entry(m_window.get(), QStringLiteral("上传文件"))->trigger();
    QPointer<SftpDialog> dialog = m_window->findChild<SftpDialog *>();
    QVERIFY(dialog);
    // Saving happens after the transfer connection logs in, so the file is polled until it holds
    // the passphrase.
    QTRY_COMPARE_WITH_TIMEOUT(SessionStore::loadSession(file).passphrase, passphrase, 30000);
    QVERIFY(ModalHelper::allAnswered());
    // Kept protected like a password, never in clear text.
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The raw file must not contain the passphrase's bytes; only loadSession gives it back.
    QVERIFY(!stored.readAll().contains(passphrase.toUtf8()));
    // Keeping the passphrase leaves the key path unchanged.
    QCOMPARE(SessionStore::loadSession(file).keyfile, info.keyfile);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestMainWindowPrompts::transferHostKeyQuestionOutlivesItsTab_data()
{
    QTest::addColumn<QString>("meanwhile");
    // An empty answer also means no outcome: the question and the transfer window close with the
    // main window.
    QTest::addColumn<QString>("answer"); // empty: the question goes with its window
    QTest::addColumn<QString>("outcome"); // "listed", a line of the transfer window's log, or empty
    QTest::newRow("tab closed, then accepted once") << "close tab" << "接受一次" << "listed";
    QTest::newRow("tab closed, then trusted") << "close tab" << "信任并保存" << "listed";
    QTest::newRow("tab closed, then Escape") << "close tab" << "escape" << "SFTP连接失败：主机密钥未被接受";
    QTest::newRow("main window closed") << "close window" << "" << "";
    QTest::newRow("main window destroyed") << "destroy window" << "" << "";
}

void TestMainWindowPrompts::transferHostKeyQuestionOutlivesItsTab()
{
    // The tab's own connection accepted the key once: the transfer window's connection asks
    // again, and the user does other things before answering.
    QFETCH(QString, meanwhile);
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    GlobalConfig config = ConfigManager::instance()->globalConfig();
    // Closing must not ask for confirmation, or the close-window rows would meet an extra modal.
    // The configuration is reloaded so the window's copy sees the change.
    config.confirmClose = false;
    ConfigManager::saveGlobalConfig(config);
    ConfigManager::instance()->loadGlobalConfig();
    openWindow();
    // Accepting once does not save the key, so the transfer dialog's connection asks again.
    QPointer<TerminalWidget> terminal = openLiveTerminal(QStringLiteral("接受一次"));
    QVERIFY(terminal);
    QVERIFY(ModalHelper::allAnswered());

    QPointer<QMessageBox> question;
    // The callback only keeps the message box and does not answer it, so the question stays open
    // while the test does other things.
    ModalHelper::whenModalAppears([&](QWidget *modal) { question = qobject_cast<QMessageBox *>(modal); }, 30000);
    entry(m_window.get(), QStringLiteral("上传文件"))->trigger();
    QPointer<SftpDialog> dialog = m_window->findChild<SftpDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(question, 30000);
    QCOMPARE(question->windowTitle(), QStringLiteral("SSH指纹验证"));

    if (meanwhile == QLatin1String("close tab")) {
        // Tab 0 is the only tab, the live terminal.
        m_window->closeTab(0);
        QTRY_VERIFY(terminal.isNull());
    } else if (meanwhile == QLatin1String("close window")) {
        // The transfer window goes with it: the program ends soon after.
        QVERIFY(m_window->close());
        QTRY_VERIFY(terminal.isNull());
        QTRY_VERIFY(dialog.isNull());
    } else {
        // The window is destroyed directly, and deferred deletions are run so everything it owned
        // is gone before the checks.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (answer.isEmpty()) {
        QVERIFY(question.isNull());
        QVERIFY(dialog.isNull());
        return;
    }
    QVERIFY(question);
    if (answer == QLatin1String("escape"))
        QTest::keyClick(question, Qt::Key_Escape);
    else
        QVERIFY(ModalHelper::pressButton(question, answer));
    QVERIFY(dialog);
    // Reads the transfer dialog's log; it is shown when a wait fails and searched for the expected
    // line.
    const auto log = [&dialog] { return dialog->findChild<QTextEdit *>()->toPlainText(); };
    if (outcome == QLatin1String("listed")) {
        auto *remote = dialog->findChild<QTreeView *>(QStringLiteral("remoteTree"));
        // More than one row in the remote listing means the transfer connection logged in and
        // listed a directory.
        QTRY_VERIFY2_WITH_TIMEOUT(remote->model()->rowCount() > 1, qPrintable(log()), 30000);
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains(outcome), qPrintable(log()), 30000);
    }
    // The dialog is closed and must be deleted, which the QPointer shows by becoming null.
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

VELMO_TEST_MAIN(TestMainWindowPrompts)
#include "tst_mainwindowprompts.moc"
