/*
 * Tests TerminalController in two groups. Without a server, bytes go straight into onSshOutput and
 * prompts into parsePwdOutput, to check UTF-8 decoding, system detection, directory tracking and
 * the OSC 7 folder report. Against a local SshServer, real sessions check command bytes, pty size,
 * logging, host-key questions, silence handling, teardown and output flow control. Screen collects
 * every outputReady text in order, QSignalSpy records the other signals, and threadGone reads the
 * controller's private thread and worker pointers to tell when a session is fully torn down.
 * HangingPort supplies a loopback port whose connect never completes, for deleting a controller
 * mid-connect.
 */
#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TerminalController.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Prefixed with CR LF so it starts on a fresh terminal line. The tests require each ended
// session's output to end with it exactly once, after any reason such as a refusal or a silence
// message, and they require the session log to leave it out.
const QString kNotice = QStringLiteral("\r\n连接已断开");

// Collects everything a controller shows, in order.
struct Screen
{
    // The connection's context is the controller, so it lives as long as the controller, while the
    // lambda points at this Screen. A Screen must therefore not be destroyed while its controller
    // can still emit; each test declares it right after its controller, so it goes first, once
    // nothing is running.
    explicit Screen(TerminalController &controller)
    {
        QObject::connect(&controller, &TerminalController::outputReady, &controller,
                         [this](const QString &text) {
                             // text is the whole transcript, used for substring and suffix checks.
                             // pieces keeps each emission apart, so a test can see exactly where
                             // the controller split its output, as utf8AcrossPieces does.
                             this->text += text;
                             pieces.append(text);
                         });
    }
    QString text;
    QStringList pieces;
};

// A loopback listener whose accept queue is full and never drained: a further connect
// hangs in SYN retries, so the open sequence sits in its TCP connect for the whole 5 s.
class HangingPort
{
public:
    // The filler connects must be queued before any controller connects; otherwise the
    // controller's own connect could take a free queue slot and complete.
    HangingPort()
    {
        // Zeroed, so sin_port is 0 and bind picks a free port, which getsockname then writes back
        // into the same address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        socklen_t length = sizeof address;
        // Any failed step returns with m_port still 0, which destroyedDuringTcpConnect checks
        // before using the port; a listener that was created is still closed by the destructor.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Two non-blocking connects that are never accepted occupy the listen backlog of 0; their
        // results are not checked, and each descriptor is kept only so it can be closed later.
        for (int i = 0; i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
            m_fillers.append(filler);
        }
    }
    // Closes the fillers, then the listener, so the port stays occupied until the object leaves
    // scope, which is after the test has deleted its controller and waited for the thread to go.
    ~HangingPort()
    {
        for (int fd : std::as_const(m_fillers))
            ::close(fd);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    // Stays -1 unless socket succeeds, so the destructor closes only a real descriptor.
    int m_listener = -1;
    QList<int> m_fillers;
    // 0 means setup failed and no port may be used.
    quint16 m_port = 0;
};

} // namespace

// Test functions run one at a time and share m_server, started on first need by requireServer;
// tests that freeze a server start their own, so m_server keeps serving the rest.
class TestTerminalController : public QObject
{
    Q_OBJECT

    SshServer m_server;

    // Waits until the controller's worker thread is gone (finished and deleted).
    static bool threadGone(const TerminalController &controller)
    {
        // Both pointers are checked because the thread and worker are deleted as separate objects.
        // Null QPointers mean each has been deleted, which happens only after teardown has passed
        // through the event loop, hence the QTRY wrappers at every call.
        return controller.m_thread.isNull() && controller.m_worker.isNull();
    }

    // Starts m_server only once and, on the start that succeeds, trusts its host key, as init does
    // on later tests. When start fails nothing is checked here; every caller runs
    // VELMO_START_SSH_SERVER on the same server next.
    void requireServer()
    {
        if (!m_server.isRunning() && m_server.start())
            QVERIFY(m_server.trustHostKey());
    }

private slots:
    // Runs before every test function. Clearing ~/.ssh drops host keys saved by earlier tests,
    // such as the "save" row of hostKeyQuestionIsRelayed. Trusting m_server again keeps a normal
    // connection from stopping at the host-key question, so tests that want the question clear the
    // directory again after starting the server.
    void init()
    {
        QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
        if (m_server.isRunning())
            QVERIFY(m_server.trustHostKey());
    }

    // ---- Without a server ----

    void utf8AcrossPieces()
    {
        // Bytes go straight into onSshOutput, so no server is needed; the controller decodes UTF-8
        // itself and holds back an incomplete trailing sequence until later bytes finish it.
        TerminalController controller;
        Screen screen(controller);
        // 0xC3 opens a two-byte sequence, so only "caf" is shown and 0xC3 waits.
        controller.onSshOutput("caf\xc3");
        QCOMPARE(screen.pieces, QStringList{QStringLiteral("caf")});
        // 0xA9 completes C3 A9, which is é, the space follows, and 0xE2 opens a three-byte
        // sequence that is held back, so the second piece is "é ".
        controller.onSshOutput("\xa9 \xe2");
        QCOMPARE(screen.pieces.size(), 2);
        controller.onSshOutput("\x82"); // completes nothing yet: shows nothing
        QCOMPARE(screen.pieces.size(), 2);
        // 0xAC completes E2 82 AC, the euro sign, which is shown as a third piece of its own.
        controller.onSshOutput("\xac");
        QCOMPARE(screen.pieces, (QStringList{QStringLiteral("caf"), QStringLiteral("é "), QStringLiteral("€")}));
        // 0xFF can never start a UTF-8 sequence, so it becomes one U+FFFD replacement character
        // and decoding goes on with "!".
        controller.onSshOutput("\xff!");
        QCOMPARE(screen.pieces.last(), QStringLiteral("\uFFFD!"));
    }

    // Each row lists pieces fed one at a time, the system expected afterwards, and how often
    // remoteOsDetected fires. Together they fix the rules: matching ignores case, a Unix word
    // beats any Windows word in the same piece whatever their order, the "not recognized" shell
    // message counts as Windows, and a piece with nothing known emits nothing.
    void remoteSystemRecognition_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<RemoteOS>("expected");
        QTest::addColumn<int>("emissions");
        QTest::newRow("nothing known") << QStringList{QStringLiteral("hello"), QStringLiteral("$ ")} << RemoteOS::Unknown << 0;
        QTest::newRow("linux banner") << QStringList{QStringLiteral("Welcome to Ubuntu (GNU/Linux 6.1)")} << RemoteOS::Unix << 1;
        QTest::newRow("darwin, any case") << QStringList{QStringLiteral("darwin kernel")} << RemoteOS::Unix << 1;
        QTest::newRow("bsd") << QStringList{QStringLiteral("FreeBSD 14.0")} << RemoteOS::Unix << 1;
        QTest::newRow("windows") << QStringList{QStringLiteral("Microsoft Windows [Version 10]")} << RemoteOS::Windows << 1;
        QTest::newRow("not recognized") << QStringList{QStringLiteral("'ls' is not recognized as a command")} << RemoteOS::Windows << 1;
        QTest::newRow("unix wins over windows in one piece") << QStringList{QStringLiteral("Linux, not Windows")} << RemoteOS::Unix << 1;
        QTest::newRow("unix word after windows words")
            << QStringList{QStringLiteral("Microsoft Windows Subsystem for linux")} << RemoteOS::Unix << 1;
        // Once "Linux" decides Unix, each further piece, "Microsoft" and the empty one included,
        // emits Unix again without changing it, so "x" adds nothing and the other three make 3
        // emissions.
        QTest::newRow("later pieces repeat, never change")
            << QStringList{QStringLiteral("x"), QStringLiteral("Linux"), QStringLiteral("Microsoft"), QString()}
            << RemoteOS::Unix << 3;
    }

    // Every emission must carry the final system, and eol follows it: "\r" for Windows, "\n" for
    // both Unix and Unknown.
    void remoteSystemRecognition()
    {
        QFETCH(QStringList, pieces);
        QFETCH(RemoteOS, expected);
        QFETCH(int, emissions);
        TerminalController controller;
        QSignalSpy detected(&controller, &TerminalController::remoteOsDetected);
        for (const QString &piece : pieces)
            controller.onSshOutput(piece.toUtf8());
        QCOMPARE(controller.remoteOs(), expected);
        QCOMPARE(detected.count(), emissions);
        for (const QList<QVariant> &args : std::as_const(detected))
            QCOMPARE(args.at(0).value<RemoteOS>(), expected);
        QCOMPARE(controller.eol(), expected == RemoteOS::Windows ? QStringLiteral("\r") : QStringLiteral("\n"));
    }

    // Rows fix how parsePwdOutput finds a directory. Escape sequences and window titles are
    // dropped, and only the last three non-blank lines count. Among those, the last line that ends
    // in a prompt character and holds a slash wins, and its path runs from the first slash or
    // backslash to before the prompt character. A tilde home gives nothing, and an Unknown system
    // gives nothing.
    void promptParsing_data()
    {
        QTest::addColumn<RemoteOS>("os");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dir");
        const RemoteOS unix = RemoteOS::Unix;
        QTest::newRow("name:path$") << unix << QStringLiteral("web01:/var/log$") << QStringLiteral("/var/log");
        // The path runs from the first slash up to the prompt character, so this prompt style's
        // closing bracket becomes part of it.
        QTest::newRow("bracket stays") << unix << QStringLiteral("[root web01 /etc]#") << QStringLiteral("/etc]");
        QTest::newRow("home as tilde") << unix << QStringLiteral("web01:~#") << QString();
        QTest::newRow("windows drive cut off") << RemoteOS::Windows << QStringLiteral("C:\\Users\\bob>") << QStringLiteral("\\Users\\bob");
        QTest::newRow("unknown system") << RemoteOS::Unknown << QStringLiteral("web01:/var/log$") << QString();
        QTest::newRow("empty") << unix << QString() << QString();
        QTest::newRow("colours removed")
            << unix << QStringLiteral("\x1b[01;32mbob@web01\x1b[00m:\x1b[01;34m/srv/www\x1b[00m$ ") << QStringLiteral("/srv/www");
        QTest::newRow("window title and colours")
            << unix << QStringLiteral("\x1b]0;bob@web01: /tmp\x07\x1b[01;32mbob@web01\x1b[00m:\x1b[01;34m/tmp\x1b[00m$ ")
            << QStringLiteral("/tmp");
        QTest::newRow("last prompt wins") << unix << QStringLiteral("a:/one$\r\nout\r\nb:/two$ ") << QStringLiteral("/two");
        QTest::newRow("output lines skipped") << unix << QStringLiteral("a:/one$ ls\r\nfile /x\r\n") << QString();
        // Three lines after the prompt push it out of the last three, so nothing is found; with
        // two, as in the next row, the prompt is third from the end.
        QTest::newRow("only last three lines") << unix << QStringLiteral("a:/one$\n1\n2\n3") << QString();
        QTest::newRow("third line from the end") << unix << QStringLiteral("a:/one$\n1\n2") << QStringLiteral("/one");
        // Lines holding only CR or LF do not count toward the three, so here the prompt is still
        // the third line from the end.
        QTest::newRow("blank lines are no lines") << unix << QStringLiteral("a:/one$\r\n\r\n\r\n1\r\n\n\r2\r\n") << QStringLiteral("/one");
        QTest::newRow("no slash in last, slash in earlier") << unix << QStringLiteral("a:/one$\r\nb:~$ ") << QStringLiteral("/one");
        QTest::newRow("windows forward slash") << RemoteOS::Windows << QStringLiteral("PS D:/work>") << QStringLiteral("/work");
    }

    void promptParsing()
    {
        QFETCH(RemoteOS, os);
        QFETCH(QString, text);
        QFETCH(QString, dir);
        TerminalController controller;
        // Parsing depends on the system, so the private field is set directly instead of feeding a
        // banner for detection.
        controller.m_remoteOs = os;
        QCOMPARE(controller.parsePwdOutput(text), dir);
    }

    void currentDirFollowsPieces()
    {
        TerminalController controller;
        QSignalSpy dirs(&controller, &TerminalController::currentDirReady);
        controller.onSshOutput("bob@web01:/var/log$ "); // system still unknown: no directory
        QCOMPARE(controller.getCurrentDir(), QString());
        // Detection runs on a piece before its prompt is parsed, so "Linux" and the prompt in one
        // piece give "/var/log" at once, announced by a single currentDirReady.
        controller.onSshOutput("Linux\r\nbob@web01:/var/log$ ");
        QCOMPARE(controller.getCurrentDir(), QStringLiteral("/var/log"));
        QCOMPARE(dirs.count(), 1);
        controller.onSshOutput("bob@web01:~$ "); // back home: cleared, not announced
        QCOMPARE(controller.getCurrentDir(), QString());
        QCOMPARE(dirs.count(), 1);
    }

    void shellFolderReport_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QString>("dir");
        QTest::newRow("bell") << QByteArrayList{"\x1b]7;file://web01/srv/www\abob$ "} << QStringLiteral("/srv/www");
        QTest::newRow("string terminator") << QByteArrayList{"\x1b]7;file://web01/tmp\x1b\\"} << QStringLiteral("/tmp");
        // %20 is a space and %E4%B8%AD is the three UTF-8 bytes of one character, giving "/my
        // files/中".
        QTest::newRow("escaped characters") << QByteArrayList{"\x1b]7;file://web01/my%20files/%E4%B8%AD\x07"}
                                            << QStringLiteral("/my files/中");
        QTest::newRow("cut inside the introducer") << QByteArrayList{"out\x1b]", "7;file://web01/var/log\x07"}
                                                   << QStringLiteral("/var/log");
        QTest::newRow("cut inside the path") << QByteArrayList{"\x1b]7;file://web01/va", "r/log\x07"} << QStringLiteral("/var/log");
        QTest::newRow("latest report wins") << QByteArrayList{"\x1b]7;file://h/one\x07", "\x1b]7;file://h/two\x07"}
                                            << QStringLiteral("/two");
        QTest::newRow("not a file address") << QByteArrayList{"\x1b]7;http://h/x\x07"} << QString();
        // Reported once, it is believed over what a later prompt seems to show.
        QTest::newRow("over the prompt") << QByteArrayList{"Linux\r\n\x1b]7;file://h/home/bob/src\abob@web01:/elsewhere$ "}
                                         << QStringLiteral("/home/bob/src");
    }

    // Compares the stored directory with the last announcement; with no report the spy stays empty
    // and both sides are the empty string.
    void shellFolderReport()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QString, dir);
        TerminalController controller;
        QSignalSpy dirs(&controller, &TerminalController::currentDirReady);
        for (const QByteArray &piece : std::as_const(pieces))
            controller.onSshOutput(piece);
        QCOMPARE(controller.getCurrentDir(), dir);
        QCOMPARE(dirs.isEmpty() ? QString() : dirs.last().at(0).toString(), dir);
    }

    // Before any connectTo, input, commands, log switching and close have no visible effect, and
    // logEnabled never fires. resizePty still emits resizePtyRequested once, and a size requested
    // this early is applied when a connection starts, as ptySizeFollowsRequests shows. sshConfig
    // keeps its default port 22.
    void withoutConnectionNothingHappens()
    {
        TerminalController controller;
        QSignalSpy log(&controller, &TerminalController::logEnabled);
        QSignalSpy resize(&controller, &TerminalController::resizePtyRequested);
        controller.sendInput(QStringLiteral("ls\n"));
        controller.sendCommand(QStringLiteral("ls"));
        controller.setLogEnabled(true, QStringLiteral("/nonexistent/log"));
        controller.resizePty(100, 30);
        controller.close();
        QCOMPARE(log.count(), 0);
        QCOMPARE(resize.count(), 1);
        QCOMPARE(controller.sshConfig().port, 22);
    }

    // ---- Against the server ----

    void commandOutputComesBackDecoded()
    {
        // The command is written so its echo cannot match: the split quotes "dec""oded" and the
        // unevaluated $((6*7)) mean only the shell's output holds "decoded-€-42", which also
        // proves € survives the round trip as UTF-8.
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy detected(&controller, &TerminalController::remoteOsDetected);
        QSignalSpy dirs(&controller, &TerminalController::currentDirReady);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        // connectTo stores the configuration at once, before the connection exists.
        QCOMPARE(controller.sshConfig().port, int(m_server.port()));
        QVERIFY(connected.wait(15000));
        controller.sendCommand(QStringLiteral("echo \"dec\"\"oded-€-$((6*7))\""));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("decoded-€-42")), 15000);

        // The system and the directory are read from what the server prints.
        controller.sendCommand(QStringLiteral("uname -s"));
        // uname -s prints a kernel name, which the recognition rules map to Unix.
        QTRY_COMPARE_WITH_TIMEOUT(controller.remoteOs(), RemoteOS::Unix, 15000);
        QVERIFY(!detected.isEmpty());
        // The directory is taken from what the shell prints after cd, and the same value is
        // announced through currentDirReady.
        controller.sendCommand(QStringLiteral("cd /tmp"));
        QTRY_COMPARE_WITH_TIMEOUT(controller.getCurrentDir(), QStringLiteral("/tmp"), 15000);
        QCOMPARE(dirs.last().at(0).toString(), QStringLiteral("/tmp"));
    }

    // Rows pin down the bytes sendCommand writes. Every trailing CR and LF is stripped and one end
    // of line for the system is added: "\n" here, "\r" for Windows. Everything else is kept, a
    // trailing space and an inner line feed included. A command that is empty, only spaces or only
    // line ends sends nothing at all.
    void sendCommandBytes_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("received"); // as `cat -A` shows it: "$\n" is a line feed, ^M a carriage return
        QTest::newRow("plain") << false << QStringLiteral("ls -l") << QStringLiteral("ls -l$\n");
        QTest::newRow("carriage return and line feed removed") << false << QStringLiteral("ls\r\n") << QStringLiteral("ls$\n");
        QTest::newRow("every trailing line end removed") << false << QStringLiteral("ls\n\r\n\r") << QStringLiteral("ls$\n");
        QTest::newRow("leading and inner spaces kept") << false << QStringLiteral("  ls  -l ") << QStringLiteral("  ls  -l $\n");
        QTest::newRow("inner line feed kept") << false << QStringLiteral("a\nb") << QStringLiteral("a$\nb$\n");
        QTest::newRow("spaces only: nothing") << false << QStringLiteral("   ") << QString();
        QTest::newRow("line ends only: nothing") << false << QStringLiteral("\r\n") << QString();
        QTest::newRow("empty: nothing") << false << QString() << QString();
        // "ü" is the bytes C3 BC, which cat -A shows as M-C and M-<, so the command is sent as
        // UTF-8.
        QTest::newRow("utf-8") << false << QStringLiteral("ü") << QStringLiteral("M-CM-<$\n");
        QTest::newRow("windows ends with carriage return") << true << QStringLiteral("dir\r\n") << QStringLiteral("dir^M");
    }

    // Raw mode without echo makes the pty pass bytes unchanged and stops the typed text from being
    // shown twice; cat -A then prints each arriving byte visibly, with "$" before each line feed.
    void sendCommandBytes()
    {
        QFETCH(bool, windows);
        QFETCH(QString, command);
        QFETCH(QString, received);
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(connected.wait(15000));
        // Show every byte that arrives, unchanged by the terminal.
        controller.sendCommand(QStringLiteral("stty raw -echo; echo \"rea\"\"dy\"; cat -A"));
        // "rea""dy" keeps the echoed command line from matching before the shell has actually run
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("ready")), 15000);
        // The server is Unix; forcing the private field only changes which end of line sendCommand
        // adds.
        if (windows)
            controller.m_remoteOs = RemoteOS::Windows;
        // Output seen so far is skipped, so the comparison covers only what follows.
        const qsizetype start = screen.text.size();
        controller.sendCommand(command);
        // "#END" goes through sendInput, which arrives as written, so everything cat shows before
        // "#END$" came from sendCommand; for rows that send nothing, that prefix is empty.
        controller.sendInput(QStringLiteral("#END\n"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.mid(start).contains(QStringLiteral("#END$")), 15000);
        const QString shown = screen.text.mid(start);
        QCOMPARE(shown.left(shown.indexOf(QStringLiteral("#END$"))), received);
    }

    void inputBeforeShellReadyIsDropped()
    {
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        // Input sent between connectTo and connected must be discarded, not queued for later. The
        // split quotes keep an echo of this command line from containing "early", so only its
        // output could fail the check.
        controller.sendInput(QStringLiteral("echo \"ear\"\"ly-$((1+1))\"\n"));
        QVERIFY(connected.wait(15000));
        controller.sendCommand(QStringLiteral("echo \"la\"\"te-$((2+2))\""));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("late-4")), 15000);
        QVERIFY(!screen.text.contains(QStringLiteral("early")));
    }

    // resizePty takes columns then rows, while stty size prints rows then columns, so
    // resizePty(100, 30) reads back as "S=30 100". A size requested before or during connecting is
    // applied to the pty that opens, and of two requests the later one counts.
    void ptySizeFollowsRequests_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before connecting") << QStringLiteral("before") << QStringLiteral("S=30 100");
        QTest::newRow("while connecting") << QStringLiteral("connecting") << QStringLiteral("S=30 100");
        QTest::newRow("later size replaces earlier") << QStringLiteral("twice") << QStringLiteral("S=50 160");
        QTest::newRow("while running") << QStringLiteral("running") << QStringLiteral("S=30 100");
    }

    void ptySizeFollowsRequests()
    {
        QFETCH(QString, when);
        QFETCH(QString, expected);
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        if (when == QLatin1String("before"))
            controller.resizePty(100, 30);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        if (when == QLatin1String("connecting")) {
            controller.resizePty(100, 30);
        } else if (when == QLatin1String("twice")) {
            controller.resizePty(100, 30);
            controller.resizePty(160, 50);
        }
        QVERIFY(connected.wait(15000));
        // While running, the loop carries out the recorded size before it writes later input.
        if (when == QLatin1String("running"))
            controller.resizePty(100, 30);
        controller.sendCommand(QStringLiteral("echo \"S=$(stty size)\""));
        // The pattern needs digits and a CR LF, which the echoed "S=$(stty size)" cannot supply,
        // so the wait ends only on real output; the exact size is checked next.
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QRegularExpression(QStringLiteral("S=\\d+ \\d+\r\n"))), 15000);
        QVERIFY2(screen.text.contains(expected + QStringLiteral("\r\n")), qPrintable(screen.text));
    }

    void rawOutputLogMatchesScreen()
    {
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("session.log"));
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        // Switched on right after connectTo, logging must still capture the session from its first
        // byte; at the end the log must equal the shown text minus the closing notice.
        controller.setLogEnabled(true, logPath);
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("$ ")), 15000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[CHANNEL EOF\\]")));
        // The octal escapes are the UTF-8 bytes of ï and €, and the number is computed by the
        // shell, so only printf's output holds "naïve €-42"; "exit" then ends the session from the
        // server side.
        controller.sendCommand(QStringLiteral("printf 'na\\303\\257ve \\342\\202\\254%s\\n' \"-$((6*7))\"; exit"));
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 15000);
        // The worker reports its end twice (the loop's end, its cleanup); the tab hears it once.
        QTRY_VERIFY(threadGone(controller));
        // Delivers any report still queued, so a second closed emission would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(closed.count(), 1);
        QVERIFY(screen.text.contains(QStringLiteral("naïve €-42")));
        QVERIFY(screen.text.endsWith(kNotice));
        QVERIFY(!screen.text.endsWith(kNotice + kNotice));
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log holds exactly the transcript without its one trailing notice.
        QCOMPARE(QString::fromUtf8(log.readAll()), screen.text.chopped(kNotice.size()));
    }

    void logGoesOnAcrossReconnect()
    {
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("session.log"));
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        // Once enabled, logging stays on through close and the next connectTo and appends to the
        // same file: after the second session the file must still hold the first session's output.
        controller.setLogEnabled(true, logPath);
        QVERIFY(connected.wait(15000));
        controller.sendCommand(QStringLiteral("echo first-$((6*7))"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("first-42")), 15000);
        controller.close();
        QTRY_VERIFY_WITH_TIMEOUT(threadGone(controller), 15000);

        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(connected.wait(15000));
        controller.sendCommand(QStringLiteral("echo second-$((6*7))"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("second-42")), 15000);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The comma operator rewinds before each read, so every retry reads the whole file while
        // it is still being written.
        QTRY_VERIFY_WITH_TIMEOUT((log.seek(0), log.readAll().contains("second-42")), 15000);
        log.seek(0);
        QVERIFY(log.readAll().contains("first-42"));

        // Switched off, the next connection records nothing.
        controller.setLogEnabled(false, QString());
        controller.close();
        QTRY_VERIFY_WITH_TIMEOUT(threadGone(controller), 15000);
        // Taken after logging was switched off and the session closed; the third session must
        // leave the size unchanged.
        const qint64 size = QFileInfo(logPath).size();
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(connected.wait(15000));
        controller.sendCommand(QStringLiteral("echo third-$((6*7))"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("third-42")), 15000);
        controller.close();
        QTRY_VERIFY_WITH_TIMEOUT(threadGone(controller), 15000);
        QCOMPARE(QFileInfo(logPath).size(), size);
    }

    void closeWhileRunningReportsOnce()
    {
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(connected.wait(15000));
        // close works asynchronously: input sent right after it is ignored, closed fires once as
        // the thread finishes within 5 s, and the notice appears once.
        controller.close();
        controller.sendInput(QStringLiteral("ignored\n"));
        QTRY_VERIFY_WITH_TIMEOUT(threadGone(controller), 5000);
        QCOMPARE(closed.count(), 1);
        QVERIFY(screen.text.endsWith(kNotice));
        QVERIFY(!screen.text.endsWith(kNotice + kNotice));
    }

    void refusedConnectionShowsNotice()
    {
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy closed(&controller, &TerminalController::closed);
        SshConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = refusedPort();
        // The connect is expected to be refused; the two warnings the worker logs for that are
        // declared so they do not fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ConnectionRefusedError")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 1 FAILED")));
        QVERIFY(controller.connectTo(config));
        // Then the whole output must be the refusal reason naming host and port, followed directly
        // by the notice.
        QVERIFY(closed.wait(10000));
        // Why, then the notice.
        QCOMPARE(screen.text, QStringLiteral("\r\n连接被拒绝：127.0.0.1:%1").arg(config.port) + kNotice);
        QTRY_VERIFY(threadGone(controller));
        QCOMPARE(closed.count(), 1);
    }

    void connectRightAfterDisconnectDoesNothing()
    {
        TerminalController controller;
        SshConfig first;
        first.host = QStringLiteral("127.0.0.1");
        first.port = refusedPort();
        SshConfig second = first;
        second.host = QStringLiteral("localhost");
        QPointer<QThread> firstThread;
        // Starts true, so the final check passes only if the handler ran and saw the thread
        // unchanged.
        bool secondStarted = true;
        // Starting a new connection from inside the closed handler, while the old thread and
        // worker still exist, must be ignored: no new thread appears, and sshConfig keeps the
        // first host.
        connect(&controller, &TerminalController::closed, this, [&] {
            // The old thread and worker are not deleted yet.
            controller.connectTo(second);
            secondStarted = controller.m_thread != firstThread;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ConnectionRefusedError")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 1 FAILED")));
        QSignalSpy closed(&controller, &TerminalController::closed);
        controller.connectTo(first);
        // Set right after connectTo; the handler runs only later, inside closed.wait, so the
        // pointer is ready by then.
        firstThread = controller.m_thread;
        QVERIFY(closed.wait(10000));
        QVERIFY(!secondStarted);
        QCOMPARE(controller.sshConfig().host, first.host);
        QTRY_VERIFY(threadGone(controller));
        QCOMPARE(closed.count(), 1);
    }

    void hostKeyQuestionIsRelayed_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("connects");
        QTest::newRow("accept once") << QStringLiteral("once") << true;
        QTest::newRow("trust and save") << QStringLiteral("save") << true;
        QTest::newRow("reject") << QStringLiteral("reject") << false;
    }

    void hostKeyQuestionIsRelayed()
    {
        QFETCH(QString, answer);
        QFETCH(bool, connects);
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        // Cleared after requireServer trusted the key, so the controller has to ask.
        QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
        TerminalController controller;
        QSignalSpy asked(&controller, &TerminalController::hostKeyUnknown);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(asked.wait(15000));
        // The question names the server as host:port and gives its key fingerprint.
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("%1:%2").arg(SshServer::host()).arg(m_server.port()));
        QCOMPARE(asked.at(0).at(1).toString(), m_server.hostKeyFingerprint());
        if (answer == QLatin1String("once")) {
            // Answers are given by emitting the controller's own signals, as a user interface
            // would.
            emit controller.hostKeyAcceptedOnce();
        } else if (answer == QLatin1String("save")) {
            emit controller.hostKeyAcceptedSave();
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 3 FAILED")));
            emit controller.hostKeyRejected();
        }
        if (connects)
            QVERIFY(connected.wait(15000));
        else
            QVERIFY(closed.wait(15000));
        // Only "save" writes known_hosts; accepting once leaves no file.
        QCOMPARE(QFile::exists(QDir::homePath() + QStringLiteral("/.ssh/known_hosts")), answer == QLatin1String("save"));
    }

    // A server that stops answering once the key exchange is done (here while the host key is
    // asked about) ends the login as a silent handshake does, with the reason said.
    void serverFrozenDuringLoginEndsInTime()
    {
        requireServer();
        // A server of its own is frozen, so m_server keeps serving later tests.
        SshServer server;
        VELMO_START_SSH_SERVER(server);
        TerminalController controller;
        QSignalSpy asked(&controller, &TerminalController::hostKeyUnknown);
        QString said;
        connect(&controller, &TerminalController::outputReady, &controller,
                [&said](const QString &text) { said += text; });
        QSignalSpy closed(&controller, &TerminalController::closed);
        SshConfig config = sshServerConfig(server);
        // Caps silence during login at 2 seconds; the reason shown must name that number.
        config.handshakeTimeout = 2;
        QVERIFY(controller.connectTo(config));
        QVERIFY(asked.wait(15000));
        // Freezing just after the question and then accepting means the step after the host key
        // gets no reply.
        QVERIFY(server.suspend());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 4 FAILED")));
        emit controller.hostKeyAcceptedOnce();
        QVERIFY(closed.wait(15000));
        QVERIFY2(said.contains(QStringLiteral("服务器已 2 秒无应答")), qPrintable(said));
        server.resume();
    }

    void closeDuringHostKeyWait()
    {
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
        const int attemptsBefore = m_server.passwordAttempts();
        TerminalController controller;
        QSignalSpy asked(&controller, &TerminalController::hostKeyUnknown);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(asked.wait(15000));
        controller.close();
        QTRY_VERIFY_WITH_TIMEOUT(threadGone(controller), 5000);
        QCOMPARE(closed.count(), 1);
        // An unchanged count shows that closing during the question never reached password
        // authentication.
        QCOMPARE(m_server.passwordAttempts(), attemptsBefore);
    }

    void silentServer_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("stalls, then answers") << true;
        QTest::newRow("stays silent") << false;
    }

    // A stalled server is waited for through three unanswered keepalives, and the silence is
    // reported meanwhile; a server silent for longer ends the connection, which says why once.
    void silentServer()
    {
        QFETCH(bool, comesBack);
        // A server of its own, to be frozen.
        SshServer server;
        VELMO_START_SSH_SERVER(server);
        QVERIFY(server.trustHostKey());
        SshConfig config = sshServerConfig(server);
        // With a 2 s keepalive the thresholds below follow: 4 s is past one unanswered keepalive,
        // 6 s is three intervals, 8 s is four.
        const int interval = 2;
        config.keepaliveInterval = interval;
        TerminalController controller;
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        QSignalSpy closed(&controller, &TerminalController::closed);
        QList<int> silences;
        // serverSilent reports the seconds of silence so far; 0 means the server answered again.
        connect(&controller, &TerminalController::serverSilent, this, [&](int seconds) { silences << seconds; });
        controller.connectTo(config);
        QVERIFY(connected.wait(20000));

        QVERIFY(server.suspend());
        if (comesBack) {
            // Past the first unanswered keepalive, well before the third.
            QTRY_VERIFY_WITH_TIMEOUT(!silences.isEmpty() && silences.last() >= interval + 2, 20000);
            server.resume();
            QTRY_COMPARE_WITH_TIMEOUT(silences.last(), 0, 20000);
            QCOMPARE(closed.count(), 0);
            controller.sendInput(QStringLiteral("echo back_$((40+2))\n"));
            QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("back_42")), 20000);
            return;
        }
        // 60 s leaves room for the keepalive rounds that run before the connection is given up.
        QVERIFY(closed.wait(60000));
        server.resume();
        QTest::qWait(200); // a second notice would be queued right behind the first
        QCOMPARE(closed.count(), 1);
        // The silence grew second by second up to three keepalives' worth before it counted
        // as lost.
        QVERIFY(!silences.isEmpty());
        QVERIFY2(silences.last() >= 3 * interval, qPrintable(QString::number(silences.last())));
        static const QRegularExpression reason(QStringLiteral("\\r\\n服务器已 (\\d+) 秒无应答\\r\\n连接已断开"));
        const QRegularExpressionMatch match = reason.match(screen.text);
        QVERIFY2(match.hasMatch(), qPrintable(screen.text.right(200)));
        // The printed reason must name at least 8 seconds, four intervals, and sit right before
        // the notice; each appears only once.
        QVERIFY(match.captured(1).toInt() >= 4 * interval);
        QCOMPARE(screen.text.count(QStringLiteral("无应答")), 1);
        QCOMPARE(screen.text.count(kNotice), 1);
    }

    void destroyedWhileBusy_data()
    {
        QTest::addColumn<bool>("silentServer");
        QTest::newRow("waiting for the host-key answer") << false;
        QTest::newRow("connecting to a silent server") << true;
    }

    void destroyedWhileBusy()
    {
        QFETCH(bool, silentServer);
        // Only accepting is needed here; newConnection shows the controller's connect got through.
        SilentTcpServer silent;
        QSignalSpy accepted(&silent, &QTcpServer::newConnection);
        SshConfig config;
        if (silentServer) {
            config.host = QStringLiteral("127.0.0.1");
            config.port = silent.port();
        } else {
            requireServer();
            VELMO_START_SSH_SERVER(m_server);
            QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
            config = sshServerConfig(m_server);
        }
        // On the heap, so it can be deleted while its worker is still busy.
        auto *controller = new TerminalController;
        QSignalSpy asked(controller, &TerminalController::hostKeyUnknown);
        controller->connectTo(config);
        QVERIFY(silentServer ? accepted.wait(10000) : asked.wait(15000));
        // Held in a QPointer so the thread's own deletion can be seen after the controller is
        // gone.
        QPointer<QThread> thread = controller->m_thread.data();
        QVERIFY(thread);
        delete controller;
        // The thread ends by itself and is deleted with its worker; no hang, no crash.
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 5000);
    }

    void destroyedDuringTcpConnect()
    {
        HangingPort hanging;
        QVERIFY(hanging.port() != 0);
        SshConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = hanging.port();
        // Expected from the worker when its connect gives up, which happens after the controller
        // has been deleted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STEP 1 FAILED: socket connect timeout")));
        auto *controller = new TerminalController;
        controller->connectTo(config);
        QTest::qWait(200); // let the worker enter the connect, which nothing can cut short
        // Captured before the delete, to watch the thread afterwards.
        QPointer<QThread> thread = controller->m_thread.data();
        delete controller;
        // Detached, not destroyed while running: it ends after the connect gives up.
        QVERIFY(thread);
        // Still running and without a parent after the delete, the thread outlives the controller
        // and later deletes itself; 15 s covers the 5 s connect.
        QVERIFY(thread->isRunning());
        QVERIFY(!thread->parent());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 15000);
    }

    // setOutputLimit(4096, 65536) sets two bounds on unacknowledged output. Plain text and colour
    // or attribute sequences may run up to 65536 characters ahead; any other escape sequence holds
    // output to 4096. Each row names the command's first and last lines as the terminal shows
    // them.
    void plainOutputRunsFurtherAhead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<qint64>("bound");
        // Only printable text and line ends waiting: the larger bound.
        QTest::newRow("plain numbers") << QStringLiteral("seq 1 30000") << QStringLiteral("1\r\n2\r\n")
                                       << QStringLiteral("\n30000\r\n") << qint64(65536);
        // Colours and attributes only change the pen: coloured text runs as far ahead as plain.
        QTest::newRow("coloured numbers")
            << QStringLiteral("seq 1 30000 | sed \"s/^/$(printf '\\033[1m')/\"")
            << QStringLiteral("\x1b[1m1\r\n") << QStringLiteral("\x1b[1m30000\r\n") << qint64(65536);
        // Any other escape on every line (here erase to the line's end): the small bound.
        QTest::newRow("erased numbers")
            << QStringLiteral("seq 1 30000 | sed \"s/^/$(printf '\\033[K')/\"")
            << QStringLiteral("\x1b[K1\r\n") << QStringLiteral("\x1b[K30000\r\n") << qint64(4096);
    }

    void plainOutputRunsFurtherAhead()
    {
        QFETCH(QString, command);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        QFETCH(qint64, bound);
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        TerminalController controller;
        // Small bound first, large second, as the rows expect.
        controller.setOutputLimit(4096, 65536);
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        // Acknowledged at once until the command's first line has come (the prompt and the
        // echo hold escape sequences); from then on the consumer falls behind.
        bool acknowledging = true;
        bool fellBehind = false;
        qint64 unacknowledged = 0;
        // Connected after Screen, so screen.text already includes the current text when this runs,
        // and the piece holding the first line is itself still acknowledged.
        connect(&controller, &TerminalController::outputReady, this, [&](const QString &text) {
            if (acknowledging)
                controller.acknowledgeProcessed(text.size());
            else
                unacknowledged += text.size();
            if (!fellBehind && screen.text.contains(firstLine))
                fellBehind = true, acknowledging = false;
        });
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(connected.wait(15000));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("$ ")), 15000);
        const qsizetype start = screen.text.size();
        controller.sendCommand(command);
        // Waits until the consumer is at least one bound behind.
        QTRY_VERIFY_WITH_TIMEOUT(unacknowledged >= bound, 15000);
        QTest::qWait(500); // the server keeps sending meanwhile; the connection must not read it
        // The 8192 margin allows for what was already read when the bound was crossed; more would
        // mean the controller kept reading.
        QVERIFY2(unacknowledged < bound + 8192, qPrintable(QString::number(unacknowledged)));

        acknowledging = true;
        // Acknowledging everything counted lets output flow again; nothing may be lost while it
        // was held.
        controller.acknowledgeProcessed(unacknowledged);
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.mid(start).contains(lastLine), 30000);
        QString numbers;
        // The expected run is 1 CR LF up to 30000 CR LF, as the pty delivers the lines.
        for (int i = 1; i <= 30000; ++i)
            numbers += QString::number(i) + QStringLiteral("\r\n");
        QString received = screen.text.mid(start);
        // Stripping both escape kinds lets every row compare against the same plain numbers.
        received.remove(QStringLiteral("\x1b[1m"));
        received.remove(QStringLiteral("\x1b[K"));
        QVERIFY(received.contains(numbers));
    }

    void flowControlPausesWithoutLoss()
    {
        requireServer();
        VELMO_START_SSH_SERVER(m_server);
        const qint64 limit = 4096;
        TerminalController controller;
        // A single bound of 4096 applies here whatever the output holds.
        controller.setOutputLimit(limit);
        Screen screen(controller);
        QSignalSpy connected(&controller, &TerminalController::connected);
        bool acknowledging = true;
        qint64 unacknowledged = 0;
        connect(&controller, &TerminalController::outputReady, this, [&](const QString &text) {
            if (acknowledging)
                controller.acknowledgeProcessed(text.size());
            else
                unacknowledged += text.size();
        });
        QVERIFY(controller.connectTo(sshServerConfig(m_server)));
        QVERIFY(connected.wait(15000));
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.contains(QStringLiteral("$ ")), 15000);

        // A consumer that falls behind: about 170 kB of numbers are on their way.
        acknowledging = false;
        // Offset of text already shown, so the final checks look only at this command's output.
        const qsizetype start = screen.text.size();
        controller.sendCommand(QStringLiteral("seq 1 30000"));
        QTRY_VERIFY_WITH_TIMEOUT(unacknowledged >= limit, 15000);
        QTest::qWait(500); // the server keeps sending meanwhile; the connection must not read it
        // The same 8192 margin as above: more unacknowledged text would mean reading went on past
        // the limit.
        QVERIFY2(unacknowledged < limit + 8192, qPrintable(QString::number(unacknowledged)));
        // The last number must not have arrived yet, so output was really withheld.
        QVERIFY(!screen.text.contains(QStringLiteral("\n30000\r\n")));

        // Catching up: everything arrives, whole and in order.
        acknowledging = true;
        // Acknowledging the whole backlog lets the held output through.
        controller.acknowledgeProcessed(unacknowledged);
        QTRY_VERIFY_WITH_TIMEOUT(screen.text.mid(start).contains(QStringLiteral("\n30000\r\n")), 30000);
        QString numbers;
        for (int i = 1; i <= 30000; ++i)
            numbers += QString::number(i) + QStringLiteral("\r\n");
        // Between the echoed command and the numbers the shell only switches bracketed paste off.
        QVERIFY(screen.text.mid(start).contains(QLatin1Char('\r') + numbers + QLatin1Char('\x1b')));
    }
};

VELMO_TEST_MAIN(TestTerminalController)
#include "tst_terminalcontroller.moc"
