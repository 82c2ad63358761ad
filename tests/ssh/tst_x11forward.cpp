#include "SshServer.h"
#include "SshServerSession.h"
#include "SshWorker.h"
#include "TestMain.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace {

QString xwininfoTree(const QString &display)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree"), QStringLiteral("-display"), display});
    xwininfo.waitForFinished(10000);
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

} // namespace

// X11 forwarding against a real X server (Xvfb, with its own cookie) and a real sshd.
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
        // A display of our own with a cookie of our own, as a desktop session has.
        QString cookie;
        for (int i = 0; i < 16; ++i)
            cookie += QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(256), 2, 16, QLatin1Char('0'));
        const QString authority = m_dir.filePath(QStringLiteral("Xauthority"));
        for (int number = 180; number < 260 && m_display.isEmpty(); ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            const QString display = QStringLiteral(":%1").arg(number);
            QProcess xauth;
            xauth.start(QStringLiteral("xauth"), {QStringLiteral("-f"), authority, QStringLiteral("add"), display,
                                                   QStringLiteral("MIT-MAGIC-COOKIE-1"), cookie});
            QVERIFY(xauth.waitForFinished(10000));
            m_xvfb.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-auth"), authority, QStringLiteral("-nolisten"),
                                                 QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                 QStringLiteral("640x480x24")});
            QVERIFY(m_xvfb.waitForStarted());
            qputenv("XAUTHORITY", QFile::encodeName(authority));
            if (QTest::qWaitFor([&] { return xwininfoTree(display).contains(QLatin1String("Root window")); }, 10000))
                m_display = display;
            else {
                m_xvfb.kill();
                m_xvfb.waitForFinished();
            }
        }
        QVERIFY2(!m_display.isEmpty(), "no Xvfb display came up");
        qputenv("DISPLAY", m_display.toLocal8Bit());

        m_server.setExtraConfig({QStringLiteral("X11Forwarding yes"), QStringLiteral("X11UseLocalhost yes"),
                                 QStringLiteral("XAuthLocation /usr/bin/xauth")});
        VELMO_START_SSH_SERVER(m_server);
        QVERIFY(m_server.trustHostKey());
    }

    void cleanupTestCase()
    {
        m_xvfb.kill();
        m_xvfb.waitForFinished();
    }

    // A small X client started in the remote shell opens its window on the local display.
    void remoteClientDrawsOnLocalDisplay()
    {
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
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(connected, 20000);

        worker->sendInput("echo \"display=$DISPLAY\"; xmessage -name velmo-x11-probe 'drawn through ssh' &\n");
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("display=localhost:"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(xwininfoTree(m_display).contains(QLatin1String("velmo-x11-probe")), 30000);

        if (guard)
            guard->stop();
        thread.quit();
        thread.wait();
        // The client's window goes with the connection.
        QTRY_VERIFY_WITH_TIMEOUT(!xwininfoTree(m_display).contains(QLatin1String("velmo-x11-probe")), 30000);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_xvfb;
    QString m_display;
    SshServer m_server;
};

VELMO_TEST_MAIN(TestX11Forward)
#include "tst_x11forward.moc"
