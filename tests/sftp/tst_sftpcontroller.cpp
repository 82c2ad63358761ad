// SftpController: task ids, requests made before the connection is ready, the start folder,
// relayed set-up problems and closing during a transfer.
#include "ConfigManager.h"
#include "SftpController.h"
#include "SftpTestUtil.h"
#include "SshServer.h"
#include "SshWorker.h"
#include "TerminalController.h"
#include "TestMain.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// What a controller reports, in arrival order, as "kind:id" strings plus the finish texts.
struct Recorder
{
    explicit Recorder(SftpController *controller)
    {
        QObject::connect(controller, &SftpController::sftpWorkerReady, controller, [this] { log << QStringLiteral("ready"); });
        QObject::connect(controller, &SftpController::initFailed, controller, [this](const QString &message) {
            log << QStringLiteral("failed");
            failure = message;
        });
        QObject::connect(controller, &SftpController::started, controller, [this](int id, const QString &, const QString &) {
            log << QStringLiteral("started:%1").arg(id);
        });
        QObject::connect(controller, &SftpController::progress, controller, [this](int id, qint64 done, qint64) {
            if (done > 0 && onProgress)
                onProgress(id);
        });
        QObject::connect(controller, &SftpController::finished, controller, [this](int id, bool ok, const QString &error) {
            log << QStringLiteral("finished:%1:%2").arg(id).arg(ok ? QStringLiteral("ok") : error);
        });
        QObject::connect(controller, &SftpController::hostKeyUnknown, controller, [this](const QString &, const QString &fp) {
            fingerprint = fp;
        });
    }
    QStringList log;
    QString failure;
    QString fingerprint;
    std::function<void(int)> onProgress;
};

} // namespace

class TestSftpController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void taskIdsStartAtTwo();
    void requestsBeforeReadyRunAfterSetUp();
    void startFolder();
    void windowsPromptFolder();
    void shellReportedFolder();
    void hostKeyQuestionAndFailure();
    void closingDuringTransferCancelsIt();

private:
    SshConfig config() const;
    QString remote(const QString &name) const { return m_remoteDir + QLatin1Char('/') + name; }

    SshServer m_server;
    QString m_remoteDir;
    std::unique_ptr<QTemporaryDir> m_localDir;
};

void TestSftpController::initTestCase()
{
    SftpTest::removeFoldersOfEndedRuns(QStringLiteral("controller"));
    VELMO_START_SSH_SERVER(m_server);
}

void TestSftpController::init()
{
    SftpTest::forgetHosts();
    QVERIFY(m_server.trustHostKey());
    m_remoteDir = SshServer::userHome() + QLatin1Char('/') + SftpTest::uniqueName(QStringLiteral("controller"));
    QVERIFY(QDir().mkpath(m_remoteDir));
    QVERIFY(SftpTest::giveToAccount(m_remoteDir, SshServer::user()));
    m_localDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_localDir->isValid());
}

void TestSftpController::cleanup()
{
    m_localDir.reset();
    QVERIFY(SftpTest::removeRemoteFolder(m_remoteDir));
}

SshConfig TestSftpController::config() const
{
    return sshServerConfig(m_server);
}

void TestSftpController::taskIdsStartAtTwo()
{
    SftpController controller(nullptr, config());
    const QString file = m_localDir->filePath(QStringLiteral("f.txt"));
    QVERIFY(SftpTest::writeFile(file, "x"));
    QCOMPARE(controller.startUploadFile(file, remote(QStringLiteral("f.txt"))), 2);
    QCOMPARE(controller.startDownloadFile(remote(QStringLiteral("f.txt")), file + QStringLiteral(".back")), 3);
    // A missing folder takes no id and reaches the worker not at all.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("startUploadDir: local directory does not exist")));
    controller.startUploadDir(m_localDir->filePath(QStringLiteral("missing")), remote(QStringLiteral("missing")));
    QCOMPARE(controller.createTaskId(), 4);
    QCOMPARE(controller.startUploadFile(file, remote(QStringLiteral("g.txt"))), 5);
}

void TestSftpController::requestsBeforeReadyRunAfterSetUp()
{
    // One lane, so the transfers start in the order they were asked for: several lanes start
    // them side by side, in whatever order their channels open.
    const GlobalConfig before = ConfigManager::instance()->globalConfig();
    GlobalConfig oneLane = before;
    oneLane.sftpParallelTransfers = 1;
    ConfigManager::saveGlobalConfig(oneLane);
    ConfigManager::instance()->loadGlobalConfig();
    const auto restore = qScopeGuard([&before] {
        ConfigManager::saveGlobalConfig(before);
        ConfigManager::instance()->loadGlobalConfig();
    });
    SftpController controller(nullptr, config());
    Recorder recorder(&controller);
    QTest::ignoreMessage(QtWarningMsg, "SftpWorker::isValid: m_sftpSsh is null");
    QVERIFY(!controller.isValid());

    const QString source = m_localDir->filePath(QStringLiteral("early.bin"));
    QVERIFY(SftpTest::writeRandomFile(source, 100000));
    QVERIFY(SftpTest::writeFile(remote(QStringLiteral("there.txt")), "there"));
    const int upload = controller.startUploadFile(source, remote(QStringLiteral("early.bin")));
    const int download = controller.startDownloadFile(remote(QStringLiteral("there.txt")),
                                                      m_localDir->filePath(QStringLiteral("there.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.log.contains(QStringLiteral("finished:%1:ok").arg(download)), 20000);
    QVERIFY(recorder.log.contains(QStringLiteral("finished:%1:ok").arg(upload)));
    QCOMPARE(recorder.log.first(), QStringLiteral("ready"));
    QVERIFY(recorder.log.indexOf(QStringLiteral("started:%1").arg(upload))
            < recorder.log.indexOf(QStringLiteral("started:%1").arg(download)));
    QVERIFY(controller.isValid());
    QCOMPARE(SftpTest::sha256Of(remote(QStringLiteral("early.bin"))), SftpTest::sha256Of(source));
}

void TestSftpController::startFolder()
{
    // Without a terminal prompt the server's start folder is used, learnt on the worker thread.
    SftpController controller(nullptr, config());
    QSignalSpy ready(&controller, &SftpController::sftpWorkerReady);
    QVERIFY(ready.wait(20000));
    QCOMPARE(controller.getCurrentDir(), SshServer::userHome());
}

void TestSftpController::windowsPromptFolder()
{
    TerminalController terminal;
    terminal.onSshOutput(QByteArrayLiteral("Microsoft Windows [Version 10.0]\r\n"));
    terminal.onSshOutput(QByteArrayLiteral("C:\\Users\\bob>"));
    SftpController controller(&terminal, config());
    QCOMPARE(controller.getCurrentDir(), QStringLiteral("/Users/bob"));
}

void TestSftpController::shellReportedFolder()
{
    // The folder the shell reports (OSC 7) is where the transfer dialog opens.
    TerminalController terminal;
    terminal.onSshOutput(QByteArrayLiteral("\x1b]7;file://web01/srv/my%20site\x07$ "));
    SftpController controller(&terminal, config());
    QCOMPARE(controller.getCurrentDir(), QStringLiteral("/srv/my site"));
}

void TestSftpController::hostKeyQuestionAndFailure()
{
    SftpTest::forgetHosts();
    {
        SftpController controller(nullptr, config());
        Recorder recorder(&controller);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.fingerprint.isEmpty(), 20000);
        emit controller.hostKeyAcceptedOnce();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.log.contains(QStringLiteral("ready")), 20000);
    }
    {
        SftpController controller(nullptr, config());
        Recorder recorder(&controller);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.fingerprint.isEmpty(), 20000); // accepted once: asked again
        const int id = controller.startDownloadFile(QStringLiteral("/etc/hostname"), m_localDir->filePath(QStringLiteral("h")));
        emit controller.hostKeyRejected();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.log.contains(QStringLiteral("failed")), 20000);
        QCOMPARE(recorder.failure, QStringLiteral("主机密钥未被接受"));
        // A request made while the question was open ends with a final state.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.log.contains(QStringLiteral("finished:%1:SFTP连接无效").arg(id)), 20000);
    }
    {
        // Closed while the question is still open: the worker must not hang the close.
        auto controller = std::make_unique<SftpController>(nullptr, config());
        Recorder recorder(controller.get());
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.fingerprint.isEmpty(), 20000);
        controller.reset();
    }
}

void TestSftpController::closingDuringTransferCancelsIt()
{
    QVERIFY(SftpTest::writeRandomFile(remote(QStringLiteral("large.bin")), 256 * 1024 * 1024));
    const QString target = m_localDir->filePath(QStringLiteral("large.bin"));

    auto controller = std::make_unique<SftpController>(nullptr, config());
    Recorder recorder(controller.get());
    bool moving = false;
    recorder.onProgress = [&moving](int) { moving = true; };
    controller->startDownloadFile(remote(QStringLiteral("large.bin")), target);
    QTRY_VERIFY_WITH_TIMEOUT(moving, 20000);
    QVERIFY(!recorder.log.join(QLatin1Char(' ')).contains(QStringLiteral("finished")));

    // The transfer stops within the controller's wait: its thread has ended and gone with the
    // controller instead of being left to finish on its own. The file is not there; what came
    // of it stays in its hidden part, a true beginning of the file, for a later attempt.
    const QPointer<QThread> thread = controller->findChild<QThread *>();
    QVERIFY(thread && thread->isRunning());
    controller.reset();
    QVERIFY(thread.isNull());
    QCOMPARE(QDir(m_localDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".large.bin.velmo-part")});
    QFile part(m_localDir->filePath(QStringLiteral(".large.bin.velmo-part")));
    QFile source(remote(QStringLiteral("large.bin")));
    QVERIFY(part.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    QVERIFY(part.size() < source.size());
    QVERIFY(part.readAll() == source.read(part.size()));
}

VELMO_TEST_MAIN(TestSftpController)
#include "tst_sftpcontroller.moc"
