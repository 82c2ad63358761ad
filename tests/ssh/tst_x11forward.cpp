#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TestMain.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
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
        QString cookie;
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

        SshConfig config = sshServerConfig(m_server);
        config.x11 = true;
        auto *worker = new SshWorker(config);
        QThread thread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &SshWorker::start);
        connect(worker, &SshWorker::disconnected, &thread, &QThread::quit);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QByteArray output;
        bool connected = false;
        connect(worker, &SshWorker::output, this, [&](const QByteArray &data) { output += data; });
        connect(worker, &SshWorker::connected, this, [&] { connected = true; });
        QPointer<SshWorker> guard(worker);
        const auto finish = [&] {
            if (guard)
                guard->stop();
            thread.quit();
            thread.wait();
        };
        const auto finishOnFailure = qScopeGuard(finish);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(connected, 20000);

        worker->sendInput("echo \"display=$DISPLAY\"; xmessage -name " + probe.toUtf8()
                          + " 'drawn through ssh' || echo xmessage-'failed'\n");
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("display=localhost:"), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(xwininfoTree(display).contains(probe), output.constData(), 30000);
        QVERIFY2(!output.contains("xmessage-failed"), output.constData());

        finish();
        QTRY_VERIFY_WITH_TIMEOUT(!xwininfoTree(display).contains(probe), 30000);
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
    QProcess m_xvfb;
    int m_number = -1;
    SshServer m_server;
};

VELMO_TEST_MAIN(TestX11Forward)
#include "tst_x11forward.moc"
