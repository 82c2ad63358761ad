/*
 * Runs the updater binary from start to finish and judges each run by three things: its exit code,
 * its log with time stamps removed, and the arguments FakePkexec recorded. init builds a fresh
 * folder tree for every test function. Tests then write a package, and usually a manifest beside
 * it, through writePackage. start launches the updater with its temporary, cache and runtime
 * variables pointed into that tree. start depends on init having created m_dir and m_process.
 * cleanup kills an updater that is still running and resets m_lockWait. The lock tests hold, forge
 * or plant velmoshell.lock files to steer how the updater waits for VelmoShell to exit.
 */
#include "FakePkexec.h"
#include "ReleaseSigner.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// Runs VelmoUpdater as a child process with its own temporary folder and cache folder, and a
// fake pkexec in the tool folder of this test build that records what it was asked to install.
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
    void staleLockIsFree();
    void lockElsewhereIsIgnored();
    void givesUpOnALockNeverFreed();
    void linkAtThePackagePathIsRefused();
    void runsWithoutLogFolder();

private:
    // Returns once the child has started, not when it finishes; callers wait for it themselves.
    void start(const QStringList &arguments);
    // A package file with its release manifest beside it, as the update manager leaves them:
    // "signed", "unsigned", "stranger" (signed by an unknown key), "other hash" (signed, for other
    // bytes) or "none" (no manifest).
    QString writePackage(const QString &fileName, const QByteArray &data, const QString &manifest);
    // Set as TMPDIR in start; install expects the updater's private copy folder to appear directly
    // inside it.
    QString tempFolder() const { return m_dir->path() + QStringLiteral("/tmp"); }
    // Follows from XDG_CACHE_HOME as start sets it, so this is the folder where the updater writes
    // its log.
    QString logFolder() const { return m_dir->path() + QStringLiteral("/cache/VelmoUpdater/updates"); }
    QString logPath() const { return logFolder() + QStringLiteral("/VelmoUpdater.log"); }
    QString runtimeFolder() const { return m_dir->path() + QStringLiteral("/runtime"); }
    // The updater looks for this lock under XDG_RUNTIME_DIR; lockElsewhereIsIgnored shows that a
    // file with the same name in TMPDIR does not count.
    QString lockPath() const { return runtimeFolder() + QStringLiteral("/velmoshell.lock"); }
    // The log's messages without their time stamps; fails the test on a malformed line.
    QStringList logMessages() const;

    // Created in init and deleted in cleanup, so each test function gets a new tree, a new
    // FakePkexec and a new process.
    QTemporaryDir *m_dir = nullptr;
    FakePkexec *m_pkexec = nullptr;
    QProcess *m_process = nullptr;
    QString m_lockWait; // seconds the updater waits for the lock; empty: its own limit
};

void tst_Updater::init()
{
    // A fresh tree for every test function, so files and logs never carry over between rows or
    // tests.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(tempFolder()));
    QVERIFY(QDir().mkpath(logFolder()));
    QVERIFY(QDir().mkpath(runtimeFolder()));
    // Owner-only access (0700), the permissions a runtime directory is expected to have.
    QVERIFY(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_pkexec = new FakePkexec;
    QVERIFY(m_pkexec->isValid());
    m_process = new QProcess;
}

void tst_Updater::cleanup()
{
    // A test that failed early can leave the updater still waiting on a lock; it is killed and
    // reaped before its QProcess is deleted.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
    delete m_process;
    delete m_pkexec;
    delete m_dir;
    // Only givesUpOnALockNeverFreed sets this, and clearing it makes later tests fall back to the
    // updater's own wait limit.
    m_lockWait.clear();
}

void tst_Updater::start(const QStringList &arguments)
{
    // Starts from this process's environment and replaces only the folder variables, plus the wait
    // limit when one is given.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tempFolder());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    // When empty, the variable is not set at all rather than set to an empty string.
    if (!m_lockWait.isEmpty())
        env.insert(QStringLiteral("VELMO_TEST_LOCK_WAIT_SECONDS"), m_lockWait);
    m_process->setProcessEnvironment(env);
    // The log tests expect VELMO_UPDATER_PATH verbatim as Arg[0].
    m_process->start(QStringLiteral(VELMO_UPDATER_PATH), arguments);
    QVERIFY(m_process->waitForStarted());
}

QString tst_Updater::writePackage(const QString &fileName, const QByteArray &data, const QString &manifest)
{
    // fileName may contain a subfolder, as "shared/" does in linkAtThePackagePathIsRefused; that
    // folder must already exist, because QFile does not create it.
    const QString path = m_dir->path() + QLatin1Char('/') + fileName;
    QFile package(path);
    // An empty result means a write failed, and every caller checks for it with QVERIFY.
    if (!package.open(QIODevice::WriteOnly) || package.write(data) != data.size())
        return QString();
    if (manifest == QLatin1String("none"))
        return path;
    // For "other hash" the manifest is still signed, but its digest is of different bytes, so the
    // package no longer matches its manifest.
    const QByteArray hashed = manifest == QLatin1String("other hash") ? QByteArray("other bytes") : data;
    // The same entry is stored under both deb and rpm, so either package type finds a record whose
    // digest matches.
    const QJsonObject entry{{"path", fileName},
                            {"sha256", QString::fromLatin1(QCryptographicHash::hash(hashed, QCryptographicHash::Sha256).toHex())}};
    QJsonObject document{{"version", "1.2.3"},
                         {"files", QJsonObject{{"linux-x64", QJsonObject{{"deb", entry}, {"rpm", entry}}}}}};
    // Every manifest kind except "stranger" and "unsigned" gets the release key's signature, and
    // that includes "other hash".
    if (manifest == QLatin1String("stranger"))
        document = ReleaseSigner::signWithStrangerKey(document);
    else if (manifest != QLatin1String("unsigned"))
        document = ReleaseSigner::sign(document);
    // The manifest name is the full package name plus a suffix, for example
    // velmoshell_1.2.3_amd64.deb.manifest.json.
    QFile file(path + QStringLiteral(".manifest.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0)
        return QString();
    return path;
}

QStringList tst_Updater::logMessages() const
{
    QFile file(logPath());
    // An absent or unreadable log gives an empty list, which then fails any comparison with
    // expected lines.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Matches the date, the time with milliseconds and the space after it, so capturedLength
    // strips the whole prefix.
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    QStringList messages;
    // SkipEmptyParts drops the empty piece left by the final newline.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamp.match(line);
        // A single marker line replaces all messages, so a failing QCOMPARE shows the bad line in
        // its diff.
        if (!match.hasMatch())
            return {QStringLiteral("malformed line: ") + line};
        messages.append(line.mid(match.capturedLength()));
    }
    return messages;
}

void tst_Updater::invalidArgumentCount()
{
    // One argument gives the updater an argument count of two, while an install run takes three.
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
    // The updater refuses bad arguments before any install tool is launched.
    QVERIFY(!m_pkexec->wasStarted());
}

void tst_Updater::install_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("manifest"); // as writePackage takes it; "" : no package at all
    QTest::addColumn<QStringList>("toolArguments"); // before the package path; empty: nothing started
    QTest::addColumn<QString>("refusal"); // start of the log line that refuses the package

    const QString deb = QStringLiteral("velmoshell_1.2.3_amd64.deb");
    QTest::newRow("deb") << deb << "signed" << QStringList{"dpkg", "-i"} << "";
    QTest::newRow("rpm") << "velmoshell-1.2.3.x86_64.rpm" << "signed" << QStringList{"rpm", "-Uvh"} << "";
    // The package suffix is matched case-sensitively, so an upper-case .DEB behaves like .tar.gz:
    // no check lines appear and nothing is launched.
    QTest::newRow("upper-case DEB") << "VELMOSHELL_1.2.3_AMD64.DEB" << "signed" << QStringList() << "";
    QTest::newRow("other suffix") << "velmoshell-1.2.3.tar.gz" << "signed" << QStringList() << "";
    // An empty manifest column means no file is written at all; the log then reports Package
    // Exists = 0 and shows no check lines.
    QTest::newRow("missing package") << deb << "" << QStringList() << "";
    // Without a manifest the refusal comes at the copy step, before any signature or hash check.
    QTest::newRow("no manifest") << deb << "none" << QStringList()
                                 << "ERROR: package or its manifest cannot be copied to ";
    QTest::newRow("unsigned manifest") << deb << "unsigned" << QStringList()
                                       << "ERROR: the release manifest is not signed by the release key";
    QTest::newRow("manifest signed by another key")
        << deb << "stranger" << QStringList() << "ERROR: the release manifest is not signed by the release key";
    QTest::newRow("package swapped after the download")
        << deb << "other hash" << QStringList() << "ERROR: package SHA-256 ";
}

void tst_Updater::install()
{
    QFETCH(QString, fileName);
    QFETCH(QString, manifest);
    QFETCH(QStringList, toolArguments);
    QFETCH(QString, refusal);

    const QByteArray data = "package bytes";
    const bool present = !manifest.isEmpty();
    // For the missing-package row the path is only built, never written.
    const QString package = present ? writePackage(fileName, data, manifest) : m_dir->path() + QLatin1Char('/') + fileName;
    QVERIFY(!package.isEmpty());
    const QString appDir = m_dir->path() + QStringLiteral("/app");
    start({appDir, package});
    QVERIFY(m_process->waitForFinished());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);

    // Rows whose tool list is empty expect exit code 255; rows with tools expect 0.
    const bool installs = !toolArguments.isEmpty();
    QCOMPARE(m_process->exitCode(), installs ? 0 : 255);

    // The checks between "launch installer begin" and the result depend on the row.
    QStringList messages = logMessages();
    // Cutting out the lines between the two markers lets one expected list serve every row. For a
    // deb row, begin is 14 and result is 17, so checks gets the lines at 15 and 16.
    const int begin = messages.indexOf(QStringLiteral("launch installer begin"));
    const int result = messages.indexOf(QRegularExpression(QStringLiteral("launchInstaller result=\\d")));
    // Requiring begin > 0 also rejects -1 when the marker is missing, and the whole log is printed
    // on failure.
    QVERIFY2(begin > 0 && result > begin, qPrintable(messages.join(QLatin1Char('\n'))));
    const QStringList checks = messages.mid(begin + 1, result - begin - 1);
    messages.remove(begin + 1, result - begin - 1);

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
        QStringLiteral("LockFile = ") + lockPath(),
        QStringLiteral("lock released"),
        QStringLiteral("waitForAppExit success"),
        QStringLiteral("launch installer begin"),
        QStringLiteral("launchInstaller result=%1").arg(installs ? 1 : 0),
        QStringLiteral("Updater Result = %1").arg(installs ? 1 : 0),
        QStringLiteral("VelmoUpdater Exit"),
    };
    QCOMPARE(messages, expected);

    // Rows with no install and no refusal, such as a wrong suffix or a missing file, must produce
    // no check lines at all.
    const bool checked = installs || !refusal.isEmpty();
    if (!checked) {
        QVERIFY2(checks.isEmpty(), qPrintable(checks.join(QLatin1Char('\n'))));
        QVERIFY(!m_pkexec->wasStarted());
        return;
    }
    // The package left the download folder for a private one before it was checked.
    const QString movedPrefix = QStringLiteral("Package copied to ");
    // value(0) gives an empty string on an empty list, so moved stays empty when nothing was
    // copied.
    const QString moved = checks.value(0).startsWith(movedPrefix) ? checks.value(0).mid(movedPrefix.size()) : QString();
    // A failed copy is the only check line, so there is no private folder to inspect.
    if (refusal.startsWith(QLatin1String("ERROR: package or its manifest"))) {
        QCOMPARE(checks.size(), 1);
        QVERIFY2(checks.first().startsWith(refusal), qPrintable(checks.first()));
    } else {
        QVERIFY2(!moved.isEmpty(), qPrintable(checks.join(QLatin1Char('\n'))));
        const QFileInfo folder(QFileInfo(moved).absolutePath());
        QVERIFY(folder.absolutePath() == tempFolder() && folder.fileName().startsWith(QLatin1String("velmoshell-install-")));
        // 0x0077 covers Qt's group and other permission bits; a 0700 folder sets only owner and
        // user bits, so the masked result is 0.
        QCOMPARE(int(folder.permissions() & 0x0077), 0); // neither group nor others get in
        QCOMPARE(QFileInfo(moved).fileName(), fileName);
        // The package no longer exists at its download path after the copy.
        QVERIFY(!QFileInfo::exists(package));
        QCOMPARE(checks.size(), 2);
        if (installs) {
            QCOMPARE(checks.at(1), QStringLiteral("Package verified, SHA-256 ")
                                       + QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()));
        } else {
            QVERIFY2(checks.at(1).startsWith(refusal), qPrintable(checks.at(1)));
        }
    }

    if (installs) {
        // pkexec runs detached and may still be writing its record; tools go by absolute path.
        QTRY_COMPARE(m_pkexec->recordedArguments(),
                     (QStringList{m_pkexec->toolPath(toolArguments.first())} + toolArguments.mid(1) + QStringList{moved}));
    } else {
        QVERIFY(!m_pkexec->wasStarted());
    }
}

void tst_Updater::lockFileKeepsItWaiting()
{
    const QString package = writePackage(QStringLiteral("velmoshell_1.2.3_amd64.deb"), "deb", QStringLiteral("signed"));
    QVERIFY(!package.isEmpty());
    // Held by a running program (this test), as VelmoShell holds it.
    QLockFile lock(lockPath());
    // tryLock(0) does not wait. QLockFile records this test's PID in the file, so the updater sees
    // an owner that is still alive.
    QVERIFY(lock.tryLock(0));

    start({m_dir->path(), package});
    // At least two "lock exists" lines show the updater polled repeatedly while the lock was held;
    // 20 s allows for its polling interval.
    QTRY_COMPARE_WITH_TIMEOUT(logMessages().count(QStringLiteral("lock exists")) >= 2, true, 20000);
    QCOMPARE(m_process->state(), QProcess::Running);
    QVERIFY(!m_pkexec->wasStarted());

    lock.unlock();
    QVERIFY(m_process->waitForFinished(20000));
    QCOMPARE(m_process->exitCode(), 0);
    const QStringList messages = logMessages();
    const int released = messages.indexOf(QStringLiteral("lock released"));
    QVERIFY(released > 0);
    // The line just before the release is a poll that still saw the lock, which shows the updater
    // waited instead of going straight on.
    QCOMPARE(messages.at(released - 1), QStringLiteral("lock exists"));
    QTRY_COMPARE(m_pkexec->recordedArguments().mid(0, 2), (QStringList{m_pkexec->toolPath("dpkg"), "-i"}));
}

void tst_Updater::staleLockIsFree()
{
    const QString package = writePackage(QStringLiteral("velmoshell_1.2.3_amd64.deb"), "deb", QStringLiteral("signed"));
    QVERIFY(!package.isEmpty());
    // The lock of a VelmoShell that crashed: its process is gone.
    QProcess ended;
    // /bin/true exits at once and is reaped below, so deadPid names a process that has finished.
    ended.start(QStringLiteral("/bin/true"));
    QVERIFY(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    {
        QLockFile lock(lockPath());
        QVERIFY(lock.tryLock(0));
        QFile file(lockPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        // QLockFile keeps the owner's PID on the first line. The lines are rewritten after unlock,
        // which deletes the file, so the lock is left pointing at a finished process.
        lines[0] = QByteArray::number(deadPid);
        lock.unlock();
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
    }
    // unlock removed the file, and the write above created it again.
    QVERIFY(QFileInfo::exists(lockPath()));

    start({m_dir->path(), package});
    QVERIFY(m_process->waitForFinished(20000));
    QCOMPARE(m_process->exitCode(), 0);
    // A lock whose owner is gone is taken as free at the first look, so no wait line is logged.
    QVERIFY(!logMessages().contains(QStringLiteral("lock exists")));
    QTRY_COMPARE(m_pkexec->recordedArguments().mid(0, 2), (QStringList{m_pkexec->toolPath("dpkg"), "-i"}));
}

void tst_Updater::lockElsewhereIsIgnored()
{
    const QString package = writePackage(QStringLiteral("velmoshell_1.2.3_amd64.deb"), "deb", QStringLiteral("signed"));
    QVERIFY(!package.isEmpty());
    // Any user can put a file of that name into the shared temporary folder.
    QFile planted(tempFolder() + QStringLiteral("/velmoshell.lock"));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.close();

    start({m_dir->path(), package});
    QVERIFY(m_process->waitForFinished(20000));
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(!logMessages().contains(QStringLiteral("lock exists")));
}

void tst_Updater::givesUpOnALockNeverFreed()
{
    const QString package = writePackage(QStringLiteral("velmoshell_1.2.3_amd64.deb"), "deb", QStringLiteral("signed"));
    QVERIFY(!package.isEmpty());
    QLockFile lock(lockPath());
    QVERIFY(lock.tryLock(0));
    // start passes this as VELMO_TEST_LOCK_WAIT_SECONDS, and the expected error below quotes the
    // same 2 seconds.
    m_lockWait = QStringLiteral("2");

    start({m_dir->path(), package});
    QVERIFY(m_process->waitForFinished(20000));
    QCOMPARE(m_process->exitCode(), 255);
    const QStringList messages = logMessages();
    QVERIFY2(messages.contains(QStringLiteral("ERROR: VelmoShell still runs after 2 s")),
             qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(messages.contains(QStringLiteral("waitForAppExit failed")));
    QVERIFY(!m_pkexec->wasStarted());
    // When the updater gives up, the package stays at its download path instead of being copied
    // away.
    QVERIFY(QFileInfo::exists(package));
}

void tst_Updater::linkAtThePackagePathIsRefused()
{
    // The signed bytes wait elsewhere, in a folder another user could write; the download path
    // is only a link to them, so they could change after the check.
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/shared")));
    const QString fileName = QStringLiteral("velmoshell_1.2.3_amd64.deb");
    const QString real = writePackage(QStringLiteral("shared/") + fileName, "package bytes", QStringLiteral("signed"));
    QVERIFY(!real.isEmpty());
    const QString package = m_dir->path() + QLatin1Char('/') + fileName;
    // The download path is a symbolic link to the signed file; the manifest beside it is a plain
    // copy, so the link is the only unusual part.
    QVERIFY(QFile::link(real, package));
    QVERIFY(QFile::copy(real + QStringLiteral(".manifest.json"), package + QStringLiteral(".manifest.json")));

    start({m_dir->path(), package});
    QVERIFY(m_process->waitForFinished(20000));
    QCOMPARE(m_process->exitCode(), 255);
    const QStringList messages = logMessages();
    const auto refusal = std::find_if(messages.cbegin(), messages.cend(), [](const QString &line) {
        return line.startsWith(QLatin1String("ERROR: package or its manifest cannot be copied to "));
    });
    QVERIFY2(refusal != messages.cend(), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(!m_pkexec->wasStarted());
    // The refused link's target is left in place.
    QVERIFY(QFileInfo::exists(real));
}

void tst_Updater::runsWithoutLogFolder()
{
    // With the updates folder gone, the updater has nowhere to write its log, yet it still has to
    // install.
    QVERIFY(QDir(logFolder()).removeRecursively());
    const QString package = writePackage(QStringLiteral("velmoshell_1.2.3_amd64.deb"), "deb", QStringLiteral("signed"));
    QVERIFY(!package.isEmpty());

    start({m_dir->path(), package});
    QVERIFY(m_process->waitForFinished());
    QCOMPARE(m_process->exitCode(), 0);
    QTRY_COMPARE(m_pkexec->recordedArguments().mid(0, 2), (QStringList{m_pkexec->toolPath("dpkg"), "-i"}));
    // Passing shows the updater did not create the log folder itself.
    QVERIFY(!QFileInfo::exists(logFolder()));
}

VELMO_TEST_MAIN(tst_Updater)
#include "tst_updater.moc"
