#include "FakePkexec.h"
#include "TestMain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// Runs VelmoUpdater as a child process with its own temporary folder and cache folder, and a
// fake pkexec on PATH that records what it was asked to install.
class tst_Updater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void invalidArgumentCount();
    void install_data();
    void install();
    void lockFileKeepsItWaiting();
    void runsWithoutLogFolder();

private:
    void start(const QStringList &arguments);
    QString tempFolder() const { return m_dir->path() + QStringLiteral("/tmp"); }
    QString logFolder() const { return m_dir->path() + QStringLiteral("/cache/VelmoUpdater/updates"); }
    QString logPath() const { return logFolder() + QStringLiteral("/VelmoUpdater.log"); }
    // The log's messages without their time stamps; fails the test on a malformed line.
    QStringList logMessages() const;

    QTemporaryDir *m_dir = nullptr;
    FakePkexec *m_pkexec = nullptr;
    QProcess *m_process = nullptr;
};

void tst_Updater::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(tempFolder()));
    QVERIFY(QDir().mkpath(logFolder()));
    m_pkexec = new FakePkexec;
    QVERIFY(m_pkexec->isValid());
    m_process = new QProcess;
}

void tst_Updater::cleanup()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
    delete m_process;
    delete m_pkexec;
    delete m_dir;
}

void tst_Updater::start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tempFolder());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->path() + QStringLiteral("/cache"));
    m_process->setProcessEnvironment(env);
    m_process->start(QStringLiteral(VELMO_UPDATER_PATH), arguments);
    QVERIFY(m_process->waitForStarted());
}

QStringList tst_Updater::logMessages() const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    QStringList messages;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamp.match(line);
        if (!match.hasMatch())
            return {QStringLiteral("malformed line: ") + line};
        messages.append(line.mid(match.capturedLength()));
    }
    return messages;
}

void tst_Updater::invalidArgumentCount()
{
    start({QStringLiteral("/opt/velmo")});
    QVERIFY(m_process->waitForFinished());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 255);

    const QStringList expected = {
        QStringLiteral("================================"),
        QStringLiteral("VelmoUpdater Start"),
        QStringLiteral("Arg Count = 2"),
        QStringLiteral("Arg[0] = ") + QStringLiteral(VELMO_UPDATER_PATH),
        QStringLiteral("Arg[1] = /opt/velmo"),
        QStringLiteral("ERROR: invalid argument count"),
    };
    QCOMPARE(logMessages(), expected);
    QVERIFY(!m_pkexec->wasStarted());
}

void tst_Updater::install_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QStringList>("toolArguments"); // before the package path; empty: nothing started

    QTest::newRow("deb") << "velmoshell_1.2.3_amd64.deb" << true << QStringList{"dpkg", "-i"};
    QTest::newRow("rpm") << "velmoshell-1.2.3.x86_64.rpm" << true << QStringList{"rpm", "-Uvh"};
    QTest::newRow("upper-case DEB") << "VELMOSHELL_1.2.3_AMD64.DEB" << true << QStringList();
    QTest::newRow("other suffix") << "velmoshell-1.2.3.tar.gz" << true << QStringList();
    QTest::newRow("missing package") << "velmoshell_1.2.3_amd64.deb" << false << QStringList();
}

void tst_Updater::install()
{
    QFETCH(QString, fileName);
    QFETCH(bool, present);
    QFETCH(QStringList, toolArguments);

    const QString package = m_dir->path() + QLatin1Char('/') + fileName;
    if (present) {
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("package");
    }
    const QString appDir = m_dir->path() + QStringLiteral("/app");
    start({appDir, package});
    QVERIFY(m_process->waitForFinished());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);

    const bool installs = !toolArguments.isEmpty();
    QCOMPARE(m_process->exitCode(), installs ? 0 : 255);

    const QString lock = tempFolder() + QStringLiteral("/velmoshell.lock");
    const QStringList expected = {
        QStringLiteral("================================"),
        QStringLiteral("VelmoUpdater Start"),
        QStringLiteral("Arg Count = 3"),
        QStringLiteral("Arg[0] = ") + QStringLiteral(VELMO_UPDATER_PATH),
        QStringLiteral("Arg[1] = ") + appDir,
        QStringLiteral("Arg[2] = ") + package,
        QStringLiteral("AppDir = ") + appDir,
        QStringLiteral("Package = ") + package,
        QStringLiteral("Package Exists = %1").arg(present ? 1 : 0),
        QStringLiteral("Updater::run enter"),
        QStringLiteral("waitForAppExit begin"),
        QStringLiteral("TempPath = ") + tempFolder(),
        QStringLiteral("LockFile = ") + lock,
        QStringLiteral("lock released"),
        QStringLiteral("waitForAppExit success"),
        QStringLiteral("launch installer begin"),
        QStringLiteral("launchInstaller result=%1").arg(installs ? 1 : 0),
        QStringLiteral("Updater Result = %1").arg(installs ? 1 : 0),
        QStringLiteral("VelmoUpdater Exit"),
    };
    QCOMPARE(logMessages(), expected);

    if (installs) {
        // pkexec runs detached and may still be writing its record.
        QTRY_COMPARE(m_pkexec->recordedArguments(), toolArguments + QStringList{package});
    } else {
        QVERIFY(!m_pkexec->wasStarted());
    }
}

void tst_Updater::lockFileKeepsItWaiting()
{
    const QString package = m_dir->path() + QStringLiteral("/velmoshell_1.2.3_amd64.deb");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile lock(tempFolder() + QStringLiteral("/velmoshell.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();

    start({m_dir->path(), package});
    QTRY_COMPARE_WITH_TIMEOUT(logMessages().count(QStringLiteral("lock exists")) >= 2, true, 20000);
    QCOMPARE(m_process->state(), QProcess::Running);
    QVERIFY(!m_pkexec->wasStarted());

    QVERIFY(lock.remove());
    QVERIFY(m_process->waitForFinished(20000));
    QCOMPARE(m_process->exitCode(), 0);
    const QStringList messages = logMessages();
    const int released = messages.indexOf(QStringLiteral("lock released"));
    QVERIFY(released > 0);
    QCOMPARE(messages.at(released - 1), QStringLiteral("lock exists"));
    QTRY_COMPARE(m_pkexec->recordedArguments(), (QStringList{"dpkg", "-i", package}));
}

void tst_Updater::runsWithoutLogFolder()
{
    QVERIFY(QDir(logFolder()).removeRecursively());
    const QString package = m_dir->path() + QStringLiteral("/velmoshell_1.2.3_amd64.deb");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    start({m_dir->path(), package});
    QVERIFY(m_process->waitForFinished());
    QCOMPARE(m_process->exitCode(), 0);
    QTRY_COMPARE(m_pkexec->recordedArguments(), (QStringList{"dpkg", "-i", package}));
    QVERIFY(!QFileInfo::exists(logFolder()));
}

VELMO_TEST_MAIN(tst_Updater)
#include "tst_updater.moc"
