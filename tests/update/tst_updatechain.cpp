/*
 * Data runs from a temporary release folder, signed and indexed by the release script, through a
 * loopback HttpServer to UpdateManager, and from the manager's updates folder to the updater
 * program. Once the manager has asked the application to quit, the updater's log file and the fake
 * pkexec's record are all that is read back. Each data row varies how latest.json and the manifest
 * are signed, and whether the downloaded package is overwritten before installing. Two environment
 * variables are shared state: TMPDIR, set once for the whole run, and the update URL override, set
 * and cleared per row.
 */
#include "FakePkexec.h"
#include "HttpServer.h"
#include "QuitProbe.h"
#include "ReleaseSigner.h"
#include "TestMain.h"
#include "UpdateManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

// The whole update chain on one machine: a release folder signed and indexed by the release
// script, served on loopback, found, downloaded and verified by the manager, and handed to the
// real VelmoUpdater (linked next to this test program), which verifies it again and starts a fake
// pkexec. Releases that are not signed by the release key never get that far.
class tst_UpdateChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void releaseFolderIsInstalled_data();
    void releaseFolderIsInstalled();

private:
    // Lives for the whole run, so the folder that TMPDIR names stays in place for every row and
    // for each updater process started from this one.
    QTemporaryDir m_tmp;
};

void tst_UpdateChain::initTestCase()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(m_tmp.isValid());
    // The updater's lock-file check looks in the temporary folder; keep it private to this test.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // Install rows start the updater from the test program's own folder; without it the quit
    // request at the install step never comes.
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/VelmoUpdater")));
}

void tst_UpdateChain::releaseFolderIsInstalled_data()
{
    QTest::addColumn<QString>("signing"); // "release key", "none" or "stranger"
    QTest::addColumn<bool>("swapPackage"); // replaced between download and installation
    // The first three rows differ only in signing and all stop at the refused check; the swap row
    // is correctly signed and fails later, inside the updater.
    QTest::newRow("signed release") << "release key" << false;
    QTest::newRow("unsigned release") << "none" << false;
    QTest::newRow("release signed by another key") << "stranger" << false;
    QTest::newRow("package swapped before installing") << "release key" << true;
}

void tst_UpdateChain::releaseFolderIsInstalled()
{
    QFETCH(QString, signing);
    QFETCH(bool, swapPackage);
    FakePkexec pkexec;
    QVERIFY(pkexec.isValid());

    // The release folder, as the packaging step leaves it.
    QTemporaryDir site;
    const QString release = site.path() + QStringLiteral("/update/VelmoShell");
    QVERIFY(QDir().mkpath(release));
    // Starts with the ar archive header that .deb files carry, followed by 200 000 filler bytes,
    // 200 008 bytes in all; the swap row writes the same length with other filler.
    const QByteArray deb = QByteArray("!<arch>\n") + QByteArray(200000, 'd');
    for (const auto &[name, data] : {std::pair{"velmoshell_1.2.3_amd64.deb", deb},
                                     std::pair{"velmoshell-1.2.3-1.x86_64.rpm", QByteArray("rpm package")}}) {
        QFile file(release + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    QProcess script;
    // The changelog mixes Chinese text, quotes, markup, a backslash and a tab; updateAvailable
    // must later report it unchanged, so nothing along script, signing, JSON and signal may escape
    // or trim it.
    script.start(QStringLiteral(VELMO_PYTHON),
                 {QStringLiteral(VELMO_RELEASE_SCRIPT), release, "--version", "1.2.3", "--key", ReleaseSigner::keyPath(),
                  "--changelog", "- 更快的标签页\n- SFTP \"fixes\" <b>\\ \t", "--release-time", "2026-12-01 10:00"});
    QVERIFY(script.waitForFinished(30000));
    QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());

    QFile manifestFile(release + QStringLiteral("/manifest.json"));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    manifestFile.close();
    QVERIFY(manifest.value("signature").isString());
    const QJsonObject files = manifest.value("files").toObject().value("linux-x64").toObject();
    QCOMPARE(files.value("deb").toObject().value("path").toString(), QStringLiteral("velmoshell_1.2.3_amd64.deb"));
    QCOMPARE(files.value("deb").toObject().value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(deb, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(files.value("rpm").toObject().value("path").toString(), QStringLiteral("velmoshell-1.2.3-1.x86_64.rpm"));

    // The same documents without their signatures, or signed by a key nobody trusts.
    if (signing != QLatin1String("release key")) {
        // Both documents are rewritten, but the refusal already comes from latest.json, since only
        // one request reaches the server in these rows.
        for (const char *name : {"latest.json", "manifest.json"}) {
            QFile file(release + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
            document.remove("signature");
            if (signing == QLatin1String("stranger"))
                document = ReleaseSigner::signWithStrangerKey(document);
            // Truncates before writing, so no tail of the original text can follow the new
            // document.
            file.resize(0);
            file.write(QJsonDocument(document).toJson());
        }
    }

    // Served locally; the environment override points the program at it.
    HttpServer server(site.path());
    QVERIFY(server.isListening());
    qputenv("VELMOSHELL_UPDATE_URL", server.url(QStringLiteral("/update/VelmoShell/latest.json")).toEncoded());
    // Cleared when the row returns, including early returns and failed checks, so each row sets
    // the override afresh and nothing after the test sees it.
    auto restoreUrl = qScopeGuard([] { qunsetenv("VELMOSHELL_UPDATE_URL"); });

    UpdateManager manager;
    manager.setCurrentVersion(QStringLiteral("1.2.2"));
    manager.setUpdateUrl(UpdateManager::defaultUpdateUrl());
    QSignalSpy available(&manager, &UpdateManager::updateAvailable);
    QSignalSpy log(&manager, &UpdateManager::logMessage);
    manager.checkNow();
    // Refused rows expect exactly one log line naming the latest.json URL, no offer, and a single
    // request, so the manifest is never fetched; a download asked for afterwards has no URL and
    // logs that instead.
    if (signing != QLatin1String("release key")) {
        const QString refusal = QStringLiteral("❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。")
                                    .arg(server.url(QStringLiteral("/update/VelmoShell/latest.json")).toString());
        QTRY_COMPARE_WITH_TIMEOUT(log.count(), 1, 10000);
        QCOMPARE(log.first().first().toString(), refusal);
        QCOMPARE(available.count(), 0);
        QCOMPARE(server.requestCount(), 1);
        manager.startDownload();
        QCOMPARE(log.last().first().toString(), QStringLiteral("❌ 下载URL为空，请稍后再试或联系技术支持。"));
        return;
    }
    QVERIFY(available.wait(10000));
    QCOMPARE(available.first(),
             (QList<QVariant>{"1.2.3", "- 更快的标签页\n- SFTP \"fixes\" <b>\\ \t", "2026-12-01 10:00"}));

    QSignalSpy downloaded(&manager, &UpdateManager::downloadFinished);
    manager.startDownload();
    QVERIFY(downloaded.wait(10000));
    const QString package = downloaded.first().first().toString();
    // The package keeps the file name from the manifest inside the manager's updates folder, and
    // the signed manifest is stored beside it for the updater's own check.
    QCOMPARE(package, manager.updateDir() + QStringLiteral("/velmoshell_1.2.3_amd64.deb"));
    QVERIFY(QFileInfo::exists(UpdateManager::manifestPathFor(package)));
    if (swapPackage) {
        // Something of the user's replaces the verified package before the updater runs.
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Same header and same length as the real package, so only its hash can show the change.
        file.write(QByteArray("!<arch>\n") + QByteArray(200000, 'x'));
    }

    // The updater's own cache folder: it logs there but never creates it.
    const QString logFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                              + QStringLiteral("/VelmoUpdater/updates");
    QVERIFY(QDir().mkpath(logFolder));
    QFile::remove(logFolder + QStringLiteral("/VelmoUpdater.log")); // an earlier row's run

    // installUpdate must end in a quit request, which is how the manager hands over once the
    // updater has been started.
    QVERIFY(quitRequestedBy([&manager] { manager.installUpdate(); }));
    const auto readLog = [&logFolder] {
        QFile log(logFolder + QStringLiteral("/VelmoUpdater.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(readLog().contains(QStringLiteral(" VelmoUpdater Exit\n")), 20000);
    const QString text = readLog();
    const QString appDir = QCoreApplication::applicationDirPath();
    if (swapPackage) {
        // The updater hashes the package again, reports the mismatch, ends with result 0 and never
        // reaches pkexec.
        QVERIFY2(text.contains(QStringLiteral(" ERROR: package SHA-256 ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral(" Updater Result = 0\n")));
        QVERIFY(!pkexec.wasStarted());
        return;
    }
    const QRegularExpression movedLine(QStringLiteral(" Package copied to (.*)\n"));
    // The updater installs from a copy, not from the downloaded file; the copy's path is read from
    // its log and must be the last argument the fake pkexec received after dpkg and -i.
    const QString moved = movedLine.match(text).captured(1);
    QVERIFY2(moved.endsWith(QStringLiteral("/velmoshell_1.2.3_amd64.deb")), qPrintable(text));
    QTRY_COMPARE_WITH_TIMEOUT(pkexec.recordedArguments(), (QStringList{pkexec.toolPath("dpkg"), "-i", moved}), 20000);
    // Arg Count = 3 means the program path plus two arguments, the application folder and the
    // package; the lock file sits in the runtime location, and launchInstaller result=1 with
    // Updater Result = 1 mark a started install.
    for (const QString &line : {QStringLiteral("VelmoUpdater Start"), QStringLiteral("Arg Count = 3"),
                                QStringLiteral("Arg[1] = ") + appDir, QStringLiteral("Arg[2] = ") + package,
                                QStringLiteral("AppDir = ") + appDir, QStringLiteral("Package = ") + package,
                                QStringLiteral("Package Exists = 1"),
                                QStringLiteral("LockFile = ")
                                    + QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                    + QStringLiteral("/velmoshell.lock"),
                                QStringLiteral("lock released"), QStringLiteral("launchInstaller result=1"),
                                QStringLiteral("Updater Result = 1")}) {
        // A leading space and a trailing newline make each entry match a whole message, so a
        // longer message that merely contains it does not count; on failure the missing entry is
        // named.
        QVERIFY2(text.contains(QLatin1Char(' ') + line + QLatin1Char('\n')), qPrintable(line));
    }
}

VELMO_TEST_MAIN(tst_UpdateChain)
#include "tst_updatechain.moc"
