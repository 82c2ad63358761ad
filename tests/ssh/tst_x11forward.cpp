#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TestMain.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

QString xwininfoTree(const QString &display)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree"), QStringLiteral("-display"), display});
    xwininfo.waitForFinished(10000);
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

// A terminal on the test server with X11 forwarding, on a worker thread of its own.
struct RemoteShell
{
    explicit RemoteShell(const SshServer &server)
    {
        SshConfig config = sshServerConfig(server);
        config.x11 = true;
        worker = new SshWorker(config);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &SshWorker::start);
        QObject::connect(worker, &SshWorker::disconnected, &thread, &QThread::quit);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QObject::connect(worker, &SshWorker::output, &context, [this](const QByteArray &data) { output += data; });
        QObject::connect(worker, &SshWorker::connected, &context, [this] { connected = true; });
        thread.start();
    }
    ~RemoteShell() { finish(); }

    void finish()
    {
        if (worker)
            worker->stop();
        thread.quit();
        thread.wait();
    }

    QThread thread;
    QObject context;
    QPointer<SshWorker> worker;
    QByteArray output;
    bool connected = false;
};

} // namespace

// X11 forwarding against a real X server (Xvfb, with a cookie of its own in $XAUTHORITY, as a
// desktop's Xorg or Xwayland has) and a real sshd that forwards X11.
class TestX11Forward : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xauth", "xwininfo", "xmessage"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing (scripts/setup.sh installs it)").arg(QLatin1String(tool))));
        }
        QVERIFY(m_dir.isValid());
        QString &cookie = m_cookie;
        for (int i = 0; i < 16; ++i)
            cookie += QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(256), 2, 16, QLatin1Char('0'));
        const QString authority = m_dir.filePath(QStringLiteral("Xauthority"));
        qputenv("XAUTHORITY", QFile::encodeName(authority));
        for (int number = 180; number < 260 && m_number < 0; ++number) {
            const QString display = QStringLiteral(":%1").arg(number);
            QProcess xauth;
            xauth.start(QStringLiteral("xauth"), {QStringLiteral("-f"), authority, QStringLiteral("add"), display,
                                                   QStringLiteral("MIT-MAGIC-COOKIE-1"), cookie});
            QVERIFY(xauth.waitForFinished(10000));
            // Both the Unix socket and TCP (localhost:N). -noreset: a bare X server resets when its
            // last client leaves and drops connections still being set up, as a forwarded one
            // may be while the xwininfo polls come and go; a desktop's server never stands empty.
            // A display in use makes Xvfb exit (it takes over stale lock files itself).
            m_xvfb.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
            m_xvfb.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-auth"), authority, QStringLiteral("-listen"),
                                                 QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                                 QStringLiteral("0"), QStringLiteral("640x480x24")});
            QVERIFY(m_xvfb.waitForStarted());
            const auto up = [&] {
                return m_xvfb.state() == QProcess::Running && xwininfoTree(display).contains(QLatin1String("Root window"));
            };
            if (QTest::qWaitFor([&] { return m_xvfb.state() != QProcess::Running || up(); }, 10000) && up())
                m_number = number;
            else
                stopXvfb();
        }
        QVERIFY2(m_number >= 0, "no Xvfb display came up");

        m_server.setExtraConfig({QStringLiteral("X11Forwarding yes"), QStringLiteral("X11UseLocalhost yes"),
                                 QStringLiteral("XAuthLocation ") + QStandardPaths::findExecutable(QStringLiteral("xauth"))});
        VELMO_START_SSH_SERVER(m_server);
        QVERIFY(m_server.trustHostKey());
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "sshd log:\n" << m_server.log();
    }

    void cleanupTestCase() { stopXvfb(); }

    // A small X client started in the remote shell opens its window on the local display, and
    // the window goes with the connection.
    void remoteClientDrawsOnLocalDisplay_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("unix socket") << QStringLiteral(":%1");
        QTest::newRow("unix: prefix") << QStringLiteral("unix:%1");
        QTest::newRow("tcp localhost") << QStringLiteral("localhost:%1.0");
    }

    void remoteClientDrawsOnLocalDisplay()
    {
        QFETCH(QString, form);
        const QString display = form.arg(m_number);
        qputenv("DISPLAY", display.toLocal8Bit());
        const QString probe = QStringLiteral("velmo-x11-probe-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));

        RemoteShell shell(m_server);
        QTRY_VERIFY_WITH_TIMEOUT(shell.connected, 20000);

        shell.worker->sendInput("echo \"display=$DISPLAY\"; xmessage -name " + probe.toUtf8()
                                + " 'drawn through ssh' || echo xmessage-'failed'\n");
        QTRY_VERIFY_WITH_TIMEOUT(shell.output.contains("display=localhost:"), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(xwininfoTree(display).contains(probe), shell.output.constData(), 30000);
        QVERIFY2(!shell.output.contains("xmessage-failed"), shell.output.constData());

        shell.finish();
        QTRY_VERIFY_WITH_TIMEOUT(!xwininfoTree(display).contains(probe), 30000);
    }

    // The server is given a made-up cookie, never the display's own; a client there that shows
    // any other cookie (the real one included) is turned away, and a proper one still gets in.
    void serverHoldsOnlyFakeCookie_data()
    {
        QTest::addColumn<QString>("forgedCookie"); // empty: none at all
        QTest::newRow("the display's real cookie") << m_cookie;
        QTest::newRow("a made-up cookie") << QStringLiteral("0123456789abcdef0123456789abcdef");
        QTest::newRow("no cookie") << QString();
    }

    void serverHoldsOnlyFakeCookie()
    {
        QFETCH(QString, forgedCookie);
        const QString display = QStringLiteral(":%1").arg(m_number);
        qputenv("DISPLAY", display.toLocal8Bit());

        RemoteShell shell(m_server);
        QTRY_VERIFY_WITH_TIMEOUT(shell.connected, 20000);

        shell.worker->sendInput("echo \"cookie=$(xauth list \"$DISPLAY\" | awk '{print $3}')=\"\n");
        static const QRegularExpression seen(QStringLiteral("cookie=([0-9a-f]{32})="));
        QTRY_VERIFY2_WITH_TIMEOUT(seen.match(QString::fromLatin1(shell.output)).hasMatch(), shell.output.constData(), 20000);
        const QString remoteCookie = seen.match(QString::fromLatin1(shell.output)).captured(1);
        QVERIFY2(remoteCookie != m_cookie, "the server holds the display's real cookie");

        // One forged client, then a proper one.
        const auto removeForged = qScopeGuard([] { QFile::remove(SshServer::userHome() + QStringLiteral("/forged")); });
        QByteArray forged = "rm -f $HOME/forged; touch $HOME/forged; ";
        if (!forgedCookie.isEmpty())
            forged += "xauth -f $HOME/forged add \"$DISPLAY\" MIT-MAGIC-COOKIE-1 " + forgedCookie.toLatin1() + "; ";
        forged += "XAUTHORITY=$HOME/forged xmessage -name velmo-x11-forged forged || echo forged-'refused'\n";
        shell.worker->sendInput(forged);
        // Let in, it would wait with its window open.
        const auto forgedWindow = [&] { return xwininfoTree(display).contains(QLatin1String("velmo-x11-forged")); };
        QTRY_VERIFY2_WITH_TIMEOUT(shell.output.contains("forged-refused") || forgedWindow(), shell.output.constData(), 30000);
        QVERIFY2(!forgedWindow(), "a client with a forged cookie reached the display");

        shell.worker->sendInput("xmessage -name velmo-x11-proper proper || echo proper-'failed'\n");
        QTRY_VERIFY2_WITH_TIMEOUT(xwininfoTree(display).contains(QLatin1String("velmo-x11-proper")),
                                  shell.output.constData(), 30000);
        QVERIFY2(!shell.output.contains("proper-failed"), shell.output.constData());
        shell.finish();
        QTRY_VERIFY_WITH_TIMEOUT(!xwininfoTree(display).contains(QLatin1String("velmo-x11-proper")), 30000);
    }

private:
    // Terminated rather than killed, so that it removes its lock file and socket.
    void stopXvfb()
    {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(10000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished();
        }
    }

    QTemporaryDir m_dir;
    QString m_cookie; // the display's own, in hex
    QProcess m_xvfb;
    int m_number = -1;
    SshServer m_server;
};

VELMO_TEST_MAIN(TestX11Forward)
#include "tst_x11forward.moc"
