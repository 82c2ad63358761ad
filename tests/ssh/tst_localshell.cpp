#include "LocalShellWorker.h"
#include "TerminalController.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <csignal>

namespace {

// Everything a controller shows, in order.
struct Screen
{
    explicit Screen(TerminalController &controller)
    {
        QObject::connect(&controller, &TerminalController::outputReady, &controller,
                         [this](const QString &text) { this->text += text; });
    }
    QString text;
};

// A marker the shell computes, so the echo of the typed line never matches it.
QString marked(const QString &command, int n)
{
    return QStringLiteral("echo \"<$((%1+1))>$(%2)</$((%1+1))>\"\n").arg(n).arg(command);
}

QString answer(const QString &text, int n)
{
    const QString open = QStringLiteral("<%1>").arg(n + 1);
    const QString close = QStringLiteral("</%1>").arg(n + 1);
    const qsizetype from = text.indexOf(open);
    const qsizetype to = text.indexOf(close, from);
    return from < 0 || to < 0 ? QString() : text.mid(from + open.size(), to - from - open.size());
}

} // namespace

class TestLocalShell : public QObject
{
    Q_OBJECT

private slots:
    // What the shell sees of its terminal and surroundings.
    void shellEnvironment_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected"); // a regular expression over the whole answer
        QTest::newRow("a terminal of its own") << "/bin/sh" << "tty" << "/dev/pts/\\d+";
        QTest::newRow("TERM") << "/bin/sh" << "echo $TERM" << "xterm-256color";
        QTest::newRow("started in the home folder") << "/bin/sh" << "pwd" << QRegularExpression::escape(QDir::homePath());
        QTest::newRow("a login shell") << "/bin/sh" << "echo $0" << "-sh";
        QTest::newRow("size given before the start") << "/bin/sh" << "stty size" << "31 97";
        QTest::newRow("$SHELL when none is named") << "" << "echo $0" << "-bash";
    }

    void shellEnvironment()
    {
        QFETCH(QString, shell);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        qputenv("SHELL", "/bin/bash");
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        controller.resizePty(97, 31);
        QVERIFY(controller.openLocalShell(shell));
        QVERIFY(controller.isLocal());
        QVERIFY(connected.wait());
        controller.sendInput(marked(command, 1));
        QTRY_VERIFY(!answer(screen.text, 1).isEmpty());
        QVERIFY2(QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(expected)).match(answer(screen.text, 1)).hasMatch(),
                 qPrintable(answer(screen.text, 1)));
        QCOMPARE(controller.eol(), QStringLiteral("\n"));
    }

    // The size reaches the shell's terminal as often as the view changes it.
    void resizeReachesTheShell()
    {
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QVERIFY(controller.openLocalShell(QStringLiteral("/bin/sh")));
        QVERIFY(connected.wait());
        controller.sendInput(marked(QStringLiteral("stty size"), 1));
        QTRY_COMPARE(answer(screen.text, 1), QStringLiteral("24 80"));
        controller.resizePty(132, 43);
        controller.sendInput(marked(QStringLiteral("stty size"), 2));
        QTRY_COMPARE(answer(screen.text, 2), QStringLiteral("43 132"));
        controller.resizePty(40, 12);
        controller.sendInput(marked(QStringLiteral("stty size"), 3));
        QTRY_COMPARE(answer(screen.text, 3), QStringLiteral("12 40"));
    }

    // The shell's exit status comes out before the end, with the notice for anything but 0.
    void exitStatus_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::newRow("exit") << "exit\n" << 0;
        QTest::newRow("exit 3") << "exit 3\n" << 3;
        QTest::newRow("killed") << "kill -9 $$\n" << 128 + 9;
        QTest::newRow("exit leaving a program on the terminal") << "sleep 30 &\nexit 0\n" << 0;
    }

    void exitStatus()
    {
        QFETCH(QString, command);
        QFETCH(int, status);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy exited(&controller, &TerminalController::shellExited);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.openLocalShell(QStringLiteral("/bin/sh")));
        QVERIFY(connected.wait());
        controller.sendInput(command);
        QVERIFY(closed.wait(20000));
        QCOMPARE(exited.count(), 1);
        QCOMPARE(exited.first().first().toInt(), status);
        QVERIFY(screen.text.endsWith(QStringLiteral("\r\n本地 shell 已退出")));
        QCOMPARE(screen.text.contains(QStringLiteral("shell 以状态 %1 退出").arg(status)), status != 0);
    }

    // Control+C ends a program that floods the terminal, whatever VelmoShell was started with: a
    // script's background job starts it with SIGINT and SIGQUIT ignored, and a thread may block them.
    void interruptEndsFlood_data()
    {
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("signals as they are") << false << false;
        QTest::newRow("SIGINT and SIGQUIT ignored") << true << false;
        QTest::newRow("SIGINT and SIGQUIT blocked") << false << true;
    }

    void interruptEndsFlood()
    {
        QFETCH(bool, ignored);
        QFETCH(bool, blocked);
        struct sigaction oldInt{}, oldQuit{};
        sigset_t interrupts, oldMask;
        sigemptyset(&interrupts);
        sigaddset(&interrupts, SIGINT);
        sigaddset(&interrupts, SIGQUIT);
        if (ignored) {
            struct sigaction ignore{};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGINT, &ignore, &oldInt);
            ::sigaction(SIGQUIT, &ignore, &oldQuit);
        }
        // The worker's thread takes this thread's mask.
        ::pthread_sigmask(SIG_BLOCK, blocked ? &interrupts : nullptr, &oldMask);
        const auto restore = qScopeGuard([&] {
            if (ignored) {
                ::sigaction(SIGINT, &oldInt, nullptr);
                ::sigaction(SIGQUIT, &oldQuit, nullptr);
            }
            ::pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
        });

        TerminalController controller;
        controller.setOutputLimit(256 * 1024);
        QString tail; // only the end: the flood is large
        bool echoedInterrupt = false;
        connect(&controller, &TerminalController::outputReady, &controller, [&](const QString &text) {
            tail = (tail + text).right(64 * 1024);
            echoedInterrupt = echoedInterrupt || tail.contains(QStringLiteral("^C"));
            controller.acknowledgeProcessed(text.size());
        });
        QSignalSpy connected(&controller, &TerminalController::connected);
        QVERIFY(controller.openLocalShell(QStringLiteral("/bin/bash")));
        QVERIFY(connected.wait());
        // One program floods, started before the flood: in a loop of commands, bash loses a
        // Control+C that comes while the next command is starting (it still has the shell's
        // handlers then, or the terminal still belongs to the command that just ended) and goes on.
        controller.sendInput(QStringLiteral("yes \"$(ls -la --color=always /usr/lib /usr/bin)\"\n"));
        QTRY_VERIFY(tail.contains(QStringLiteral("/usr/bin:")));
        controller.sendInput(QStringLiteral("\x03")); // what Control+C types
        // The terminal drops what is typed before it has handled the interrupt; once it has, this
        // line waits there until the shell reads again.
        QTRY_VERIFY(echoedInterrupt);
        // The flood ended by the interrupt: 128 + SIGINT.
        controller.sendInput(marked(QStringLiteral("echo $?"), 1));
        QTRY_COMPARE_WITH_TIMEOUT(answer(tail, 1), QStringLiteral("130"), 30000);
    }

    // Closing the tab ends the shell without an exit to report.
    void closeHangsUp()
    {
        TerminalController controller;
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy exited(&controller, &TerminalController::shellExited);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.openLocalShell(QStringLiteral("/bin/sh")));
        QVERIFY(connected.wait());
        controller.close();
        QVERIFY(closed.count() == 1 || closed.wait());
        QCOMPARE(exited.count(), 0);
    }

    void missingShell_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("reason");
        // The reason in the interface's language (here the source texts).
        QTest::newRow("no such file") << "/nonexistent/shell" << "文件或目录不存在";
        QTest::newRow("a folder") << "/tmp" << "这是一个目录";
    }

    void missingShell()
    {
        QFETCH(QString, shell);
        QFETCH(QString, reason);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.openLocalShell(shell));
        QVERIFY(closed.wait());
        QCOMPARE(connected.count(), 0);
        QCOMPARE(screen.text, QStringLiteral("\r\n无法启动 shell %1：%2\r\n本地 shell 已退出").arg(shell, reason));
    }

    // A file that may be run but is no program: the shell's terminal says why, status 127.
    void shellThatCannotRun()
    {
        const QString path = QDir::homePath() + QStringLiteral("/not-a-program");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x7f" "ELF garbage");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy exited(&controller, &TerminalController::shellExited);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.openLocalShell(path));
        QVERIFY(closed.wait());
        QCOMPARE(exited.count(), 1);
        QCOMPARE(exited.first().first().toInt(), 127);
        QVERIFY2(screen.text.contains(QStringLiteral("无法启动 shell %1：Exec format error").arg(path)), qPrintable(screen.text));
        QVERIFY(screen.text.endsWith(QStringLiteral("shell 以状态 127 退出\r\n本地 shell 已退出")));
    }
};

VELMO_TEST_MAIN(TestLocalShell)
#include "tst_localshell.moc"
