// Broadcast input in the real main window: two sessions on a throwaway OpenSSH server and a
// local shell receive what is typed into one of them.
#include "MainWindow.h"

#include "ConfigManager.h"
#include "ModalHelper.h"
#include "SavedCommands.h"
#include "SavedCommandsPanel.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "TerminalBroadcast.h"
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Everything a terminal's transport gave it, in order.
struct Output
{
    QPointer<TerminalWidget> terminal;
    QString text;
};

} // namespace

class TestBroadcast : public QObject
{
    Q_OBJECT

    std::unique_ptr<SshServer> m_server;
    std::unique_ptr<MainWindow> m_window;
    QList<std::shared_ptr<Output>> m_outputs; // two sessions, then the local shell

    TerminalWidget *terminal(int i) const { return m_outputs.at(i)->terminal; }
    TerminalView *typist() const { return terminal(0)->view(); }
    TerminalBroadcast *broadcast() const { return m_window->findChild<TerminalBroadcast *>(); }
    QAction *broadcastAction() const
    {
        for (QAction *action : m_window->findChildren<QAction *>()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B))
                return action;
        }
        return nullptr;
    }

    std::shared_ptr<Output> watch(TerminalWidget *widget)
    {
        auto output = std::make_shared<Output>();
        output->terminal = widget;
        connect(widget->controller(), &TerminalController::outputReady, this,
                [output](const QString &text) { output->text += text; });
        return output;
    }

    // Whether every terminal listed has shown `text` (computed by the shell, never typed as such).
    bool allShow(const QString &text, QList<int> which = {0, 1, 2}) const
    {
        for (int i : which) {
            if (!m_outputs.at(i)->text.contains(text))
                return false;
        }
        return true;
    }

    static void type(QWidget *view, const QString &text)
    {
        QTest::keyClicks(view, text);
    }

    static void enter(QWidget *view) { QTest::keyClick(view, Qt::Key_Return); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<SshServer>();
        VELMO_START_SSH_SERVER(*m_server);
        QVERIFY(m_server->trustHostKey());
        qputenv("SHELL", "/bin/bash");
        qputenv("VELMOSHELL_UPDATE_URL", "http://127.0.0.1:9/latest.json");
        GlobalConfig config;
        config.language = QStringLiteral("zh_CN");
        ConfigManager::saveGlobalConfig(config);
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        for (int i = 0; i < 2; ++i) {
            SessionInfo info = sshServerSession(*m_server);
            info.name = QStringLiteral("server");
            m_window->createNewTerminalTab(info);
            auto *widget = m_window->findChildren<TerminalWidget *>().last();
            m_outputs << watch(widget);
        }
        m_outputs << watch(m_window->openLocalShell());
        for (int i = 0; i < 3; ++i) {
            // Keys before the shell runs go nowhere.
            QTRY_VERIFY_WITH_TIMEOUT(terminal(i)->isConnected(), 30000);
            terminal(i)->controller()->sendInput(QStringLiteral("echo ready$((%1+1))\n").arg(i));
            QTRY_VERIFY_WITH_TIMEOUT(m_outputs.at(i)->text.contains(QStringLiteral("ready%1").arg(i + 1)), 30000);
        }
        // Pastes are bracketed once each shell's line editor says so.
        for (int i = 0; i < 3; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(terminal(i)->isPasteBracketed(), 10000);

        QAction *action = broadcastAction();
        QVERIFY(action);
        action->trigger();
        QVERIFY(broadcast()->isOn());
        QCOMPARE(broadcast()->receivers().size(), 3);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
    }

    // Every receiver shows the marker and a frame; the status bar counts them.
    void markersAndCount()
    {
        for (int i = 0; i < 3; ++i) {
            auto *marker = terminal(i)->findChild<QToolButton *>(QStringLiteral("broadcastMarker"));
            QVERIFY(marker && marker->isChecked());
        }
        auto *count = m_window->findChild<QLabel *>(QStringLiteral("BroadcastCount"));
        QVERIFY(count && count->isVisible());
        QCOMPARE(count->text(), QStringLiteral("广播输入：3 个终端接收"));
        QVERIFY(broadcastAction()->isChecked());
    }

    void typedText()
    {
        type(typist(), QStringLiteral("echo typed$((40+2))"));
        enter(typist());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("typed42")), 15000);
    }

    // Control+C stops what runs in every receiver: the next line runs at once, not after a minute.
    void controlC()
    {
        type(typist(), QStringLiteral("echo sleeping$((1+1)); sleep 60"));
        enter(typist());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("sleeping2")), 15000);
        QTest::keyClick(typist(), Qt::Key_C, Qt::ControlModifier);
        type(typist(), QStringLiteral("echo after$((2+2))"));
        enter(typist());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("after4")), 15000);
    }

    // Alt+b and Alt+f move by words in every shell; Alt+F would also be the File menu's key.
    void altKeysReachTheShells()
    {
        type(typist(), QStringLiteral("echo $((6*7))xy"));
        QTest::keyClick(typist(), Qt::Key_B, Qt::AltModifier);
        type(typist(), QStringLiteral("Q"));
        QTest::keyClick(typist(), Qt::Key_F, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());
        type(typist(), QStringLiteral("Z"));
        enter(typist());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("42QxyZ")), 15000);
    }

    // A paste of several lines goes to each, in brackets, and runs with Enter.
    void multiLinePaste()
    {
        QApplication::clipboard()->setText(QStringLiteral("echo first$((1+1))\necho second$((2+2))\n"));
        QTest::keyClick(typist(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        enter(typist());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("first2")) && allShow(QStringLiteral("second4")), 15000);
    }

    void commandWindow()
    {
        m_window->dispatchCommand(QStringLiteral("echo window$((3+4))"));
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("window7")), 15000);
    }

    // A saved command with a placeholder, filled in once, runs in every receiver.
    void savedCommand()
    {
        QVERIFY(SavedCommands::save({{QStringLiteral("checks"), QStringLiteral("sum"), QStringLiteral("echo saved$(({{a}}+{{b}}))")}}));
        auto *panel = m_window->findChild<SavedCommandsPanel *>();
        panel->reload();
        auto *tree = panel->findChild<QTreeWidget *>(QStringLiteral("SavedCommandsTree"));
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("checks"));
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        auto *toReceivers = panel->findChild<QPushButton *>(QStringLiteral("SendToReceiversButton"));
        QVERIFY(toReceivers->isEnabled());
        ModalHelper::whenModalAppears([](QWidget *modal) {
            QVERIFY(modal && modal->objectName() == QStringLiteral("PlaceholderDialog"));
            modal->findChild<QLineEdit *>(QStringLiteral("placeholder:a"))->setText(QStringLiteral("40"));
            modal->findChild<QLineEdit *>(QStringLiteral("placeholder:b"))->setText(QStringLiteral("17"));
            modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        toReceivers->click();
        QVERIFY(ModalHelper::allAnswered());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("saved57")), 15000);
    }

    // A receiver whose connection ends leaves, the status bar says so, the others go on.
    void disconnectedMemberDrops()
    {
        QList<TerminalWidget *> dropped;
        connect(broadcast(), &TerminalBroadcast::dropped, this, [&dropped](TerminalWidget *t) { dropped << t; });
        terminal(1)->controller()->sendInput(QStringLiteral("exit\n"));
        QTRY_COMPARE_WITH_TIMEOUT(dropped, QList<TerminalWidget *>{terminal(1)}, 15000);
        QCOMPARE(broadcast()->receivers(), (QList<TerminalWidget *>{terminal(0), terminal(2)}));
        QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("已断开，不再接收广播")));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("BroadcastCount"))->text(),
                 QStringLiteral("广播输入：2 个终端接收"));
        type(typist(), QStringLiteral("echo still$((5+5))"));
        enter(typist());
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("still10"), {0, 2}), 15000);
    }

    // The key combination ends it at once: the next key goes to the typist only. What the
    // local shell gets next proves nothing was queued for it before.
    void turningOffStopsAtOnce()
    {
        // Window keys work in the active window; the placeholder question had the focus before.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(typist(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!broadcast()->isOn());
        QVERIFY(!broadcastAction()->isChecked());
        QVERIFY(!m_window->findChild<QLabel *>(QStringLiteral("BroadcastCount"))->isVisible());
        QVERIFY(!terminal(2)->findChild<QToolButton *>(QStringLiteral("broadcastMarker"))->isVisible());
        type(typist(), QStringLiteral("echo alone$((6+6))"));
        enter(typist());
        terminal(2)->controller()->sendInput(QStringLiteral("echo own$((7+7))\n"));
        QTRY_VERIFY_WITH_TIMEOUT(allShow(QStringLiteral("alone12"), {0}) && allShow(QStringLiteral("own14"), {2}), 15000);
        QVERIFY(!m_outputs.at(2)->text.contains(QStringLiteral("alone12")));
    }

    // The button in the status bar ends it too; a marker's click takes one terminal out.
    void buttonAndMarkers()
    {
        broadcastAction()->trigger();
        QCOMPARE(broadcast()->receivers().size(), 2); // the closed session is no receiver
        auto *marker = terminal(2)->findChild<QToolButton *>(QStringLiteral("broadcastMarker"));
        QVERIFY(marker->isVisible());
        marker->click();
        QCOMPARE(broadcast()->receivers(), QList<TerminalWidget *>{terminal(0)});
        QVERIFY(!marker->isChecked());
        marker->click();
        QCOMPARE(broadcast()->receivers().size(), 2);
        m_window->findChild<QPushButton *>(QStringLiteral("StopBroadcastButton"))->click();
        QVERIFY(!broadcast()->isOn());
    }
};

VELMO_TEST_MAIN(TestBroadcast)
#include "tst_broadcast.moc"
