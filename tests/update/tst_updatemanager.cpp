/*
 * Every test gets a new temporary root, a loopback HttpServer serving it, and an UpdateManager at
 * version 1.2.2 pointed at the root's latest.json; cleanup deletes all three. Release documents
 * are written with publish, which signs a latest.json pointer and the manifest it points to, or
 * with publishAsIs for tampered ones. Results are read from the manager's logMessage lines, its
 * signals, the server's record of requests, and the Qt messages caught by captureHandler. Static
 * helpers such as isNewerVersion and packageTypeUnder are called directly, without the server.
 */
#include "HttpServer.h"
#include "LocaleText.h"
#include "QuitProbe.h"
#include "ReleaseSigner.h"
#include "TestMain.h"
#include "UpdateManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>

namespace {

// Collects the program's info lines (update install diagnostics) while a test runs.
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;
// Appends every message, whatever its type, then forwards it to the handler that was installed
// before, so the earlier handling still happens.
void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLines.append(message);
    previousHandler(type, context, message);
}

// pointerTo's relative url resolves against this path: /update/VelmoShell/latest.json with
// releases/manifest.json gives kManifestPath.
const QString kLatestPath = QStringLiteral("/update/VelmoShell/latest.json");
const QString kManifestPath = QStringLiteral("/update/VelmoShell/releases/manifest.json");

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

QString sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// A package entry naming the SHA-256 of data.
QJsonObject entry(const QString &path, const QByteArray &data = "package bytes")
{
    // The default bytes matter only when a test also serves them; a check alone never fetches the
    // package.
    return QJsonObject{{"path", path}, {"sha256", sha256Hex(data)}};
}

// The same entry stands for both deb and rpm, so the outcome does not depend on which package type
// the test machine would choose.
QJsonObject manifestWith(const QString &version, const QJsonObject &package)
{
    return QJsonObject{
        {"version", version},
        {"changelog", "- faster tabs"},
        {"releaseTime", "2026-12-01 10:00"},
        {"files", QJsonObject{{"linux-x64", QJsonObject{{"deb", package}, {"rpm", package}}}}},
    };
}

} // namespace

// The update manager against a real HTTP server on loopback serving files the test writes.
class tst_UpdateManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isNewerVersion_data();
    void isNewerVersion();
    void packageTypeOrder_data();
    void packageTypeOrder();

    void scheduling_data();
    void scheduling();
    void checkFindsNewerRelease();
    void manifestOutcome_data();
    void manifestOutcome();
    void unsignedDocumentsAreRefused_data();
    void unsignedDocumentsAreRefused();
    void latestJsonThatIsTheManifest();
    void checkErrors_data();
    void checkErrors();
    void retriesEndAfterThreeRequests_data();
    void retriesEndAfterThreeRequests();
    void successfulCheckRestoresRetries();

    void packageFileName_data();
    void packageFileName();
    void downloadVerification_data();
    void downloadVerification();
    void writeErrorFailsTheDownload();
    void downloadKeepsTheHashItStartedWith();
    void downloadFailure_data();
    void downloadFailure();
    void progressLines_data();
    void progressLines();
    void endlessDocumentIsCutOff_data();
    void endlessDocumentIsCutOff();
    void packageStopsAtItsSize_data();
    void packageStopsAtItsSize();

    void installWithoutUpdater();
    void installWithUnstartableUpdater();

private:
    // Paths are relative to the server root and begin with a slash; missing parent folders are
    // created, and a short write fails the test.
    void writeFile(const QString &path, const QByteArray &data);
    // Both documents signed by the release key.
    void publish(const QJsonObject &manifest);
    // Writes both documents exactly as given, with or without a signature.
    void publishAsIs(const QJsonObject &latest, const QJsonObject &manifest);
    // A minimal latest.json: the manifest's version as latestVersion and a url relative to
    // latest.json.
    static QJsonObject pointerTo(const QJsonObject &manifest);
    // Runs one check and waits until it settles with updateAvailable or noUpdate.
    bool checkUntilSettled();
    QStringList logLines() const;

    // Created in init and deleted in cleanup in reverse order: the spy before the manager it
    // watches, the server before the folder it serves.
    QTemporaryDir *m_root = nullptr;
    HttpServer *m_server = nullptr;
    UpdateManager *m_manager = nullptr;
    QSignalSpy *m_log = nullptr;
};

void tst_UpdateManager::initTestCase()
{
    // As at start-up: the loopback server must never be reached through a proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    previousHandler = qInstallMessageHandler(captureHandler);
}

void tst_UpdateManager::init()
{
    capturedLines.clear();
    m_root = new QTemporaryDir;
    QVERIFY(m_root->isValid());
    m_server = new HttpServer(m_root->path());
    QVERIFY(m_server->isListening());
    m_manager = new UpdateManager;
    m_manager->setCurrentVersion(QStringLiteral("1.2.2"));
    m_manager->setUpdateUrl(m_server->url(kLatestPath).toString());
    m_log = new QSignalSpy(m_manager, &UpdateManager::logMessage);
    // Downloads from earlier tests would otherwise stay in the updates folder and spoil the
    // empty-folder checks.
    QDir(m_manager->updateDir()).removeRecursively();
}

void tst_UpdateManager::cleanup()
{
    delete m_log;
    delete m_manager;
    delete m_server;
    delete m_root;
}

void tst_UpdateManager::writeFile(const QString &path, const QByteArray &data)
{
    const QString full = m_root->path() + path;
    QVERIFY(QDir().mkpath(QFileInfo(full).absolutePath()));
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

void tst_UpdateManager::publish(const QJsonObject &manifest)
{
    publishAsIs(ReleaseSigner::sign(pointerTo(manifest)), ReleaseSigner::sign(manifest));
}

void tst_UpdateManager::publishAsIs(const QJsonObject &latest, const QJsonObject &manifest)
{
    writeFile(kLatestPath, json(latest));
    writeFile(kManifestPath, json(manifest));
}

QJsonObject tst_UpdateManager::pointerTo(const QJsonObject &manifest)
{
    return QJsonObject{{"latestVersion", manifest.value("version")}, {"url", "releases/manifest.json"}};
}

bool tst_UpdateManager::checkUntilSettled()
{
    // The spies exist before checkNow, so a signal sent during the call is not missed; false after
    // 10 s means the check ended in neither signal, as logged errors do.
    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    QSignalSpy none(m_manager, &UpdateManager::noUpdate);
    m_manager->checkNow();
    return QTest::qWaitFor([&] { return available.count() + none.count() > 0; }, 10000);
}

QStringList tst_UpdateManager::logLines() const
{
    QStringList lines;
    for (const QList<QVariant> &args : *m_log)
        lines.append(args.at(0).toString());
    return lines;
}

void tst_UpdateManager::isNewerVersion_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");

    // Versions compare part by part as numbers, a missing or non-numeric part counting as 0:
    // 1.2.10 beats 1.2.9 since 10 > 9, 1.2.x equals 1.2.0, 2-beta reads as 0 and loses to 1, and
    // 1..2 is 1.0.2, which beats 1.0.1. A part beyond 32 bits also reads as 0.
    QTest::newRow("10 after 9") << "1.2.10" << "1.2.9" << true;
    QTest::newRow("missing part is 0") << "1.3" << "1.3.0" << false;
    QTest::newRow("major wins") << "2" << "1.9.9" << true;
    QTest::newRow("text part is 0") << "1.2.x" << "1.2.0" << false;
    QTest::newRow("suffix makes 0") << "2-beta" << "1" << false;
    QTest::newRow("equal") << "1.2.2" << "1.2.2" << false;
    QTest::newRow("older") << "1.2.1" << "1.2.2" << false;
    QTest::newRow("longer") << "1.2.2.1" << "1.2.2" << true;
    QTest::newRow("empty part kept") << "1..2" << "1.0.1" << true;
    QTest::newRow("beyond 32 bits is 0") << "99999999999" << "1" << false;
    QTest::newRow("empty candidate") << "" << "1.2.2" << false;
}

void tst_UpdateManager::isNewerVersion()
{
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(UpdateManager::isNewerVersion(candidate, current), newer);
}

void tst_UpdateManager::packageTypeOrder_data()
{
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("type");

    // dpkg in either folder gives deb even beside rpm, rpm alone gives rpm, and with neither tool
    // the answer is deb.
    QTest::newRow("none") << QStringList() << "deb";
    QTest::newRow("usr dpkg") << QStringList{"/usr/bin/dpkg"} << "deb";
    QTest::newRow("bin dpkg before usr rpm") << QStringList{"/bin/dpkg", "/usr/bin/rpm"} << "deb";
    QTest::newRow("usr rpm") << QStringList{"/usr/bin/rpm"} << "rpm";
    QTest::newRow("bin rpm") << QStringList{"/bin/rpm"} << "rpm";
    QTest::newRow("all") << QStringList{"/bin/rpm", "/usr/bin/rpm", "/bin/dpkg", "/usr/bin/dpkg"} << "deb";
}

void tst_UpdateManager::packageTypeOrder()
{
    QFETCH(QStringList, tools);
    QFETCH(QString, type);
    // Writes small shell scripts where the tools would be, under a sysroot folder in the temporary
    // root, which is then passed as the root to look under.
    for (const QString &tool : tools)
        writeFile(QStringLiteral("/sysroot") + tool, "#!/bin/sh\n");
    QCOMPARE(UpdateManager::packageTypeUnder(m_root->path() + QStringLiteral("/sysroot")), type);
}

void tst_UpdateManager::scheduling_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<int>("expectedHours"); // 0: no periodic check

    QTest::newRow("main window's six hours") << 6 << true << 6;
    QTest::newRow("automatic checks off") << 6 << false << 0;
    // Zero hours is raised to one hour, 3 600 000 ms, rather than a timer that fires without
    // pause.
    QTest::newRow("zero hours would poll without pause") << 0 << true << 1;
}

void tst_UpdateManager::scheduling()
{
    QFETCH(int, hours);
    QFETCH(bool, autoCheck);
    QFETCH(int, expectedHours);

    publish(manifestWith("1.2.2", entry("velmoshell.deb")));
    m_manager->setCheckInterval(hours);
    m_manager->setAutoCheck(autoCheck);
    QSignalSpy none(m_manager, &UpdateManager::noUpdate);
    m_manager->start();

    // The manager owns exactly one QTimer; it runs, repeating, only when automatic checks are on,
    // at hours × 3600 × 1000 ms, so 6 hours is 21 600 000 ms.
    const auto timers = m_manager->findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first()->isActive(), expectedHours > 0);
    if (expectedHours > 0) {
        QVERIFY(!timers.first()->isSingleShot());
        QCOMPARE(qint64(timers.first()->interval()), qint64(expectedHours) * 3600 * 1000);
    }
    // The first check comes on its own a few seconds after the start, timer or not.
    QVERIFY(none.wait(10000));
    // The check finds 1.2.2 equal to the current version, so it ends in noUpdate, and its first
    // request is latest.json.
    QCOMPARE(m_server->requestedPaths().first(), kLatestPath);
}

void tst_UpdateManager::checkFindsNewerRelease()
{
    publish(manifestWith(QStringLiteral("1.2.3"), entry("velmoshell_1.2.3_amd64.deb")));
    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    m_manager->checkNow();
    QVERIFY(available.wait(10000));
    QCOMPARE(available.first(), (QList<QVariant>{"1.2.3", "- faster tabs", "2026-12-01 10:00"}));
    // Exactly two requests in this order, both with the same user agent; a successful check logs
    // nothing, and the download path is the entry's file name inside the updates folder.
    QCOMPARE(m_server->requestedPaths(),
             (QStringList{kLatestPath, QStringLiteral("/update/VelmoShell/releases/manifest.json")}));
    QCOMPARE(m_server->userAgents(), (QStringList{"VelmoShell Updater", "VelmoShell Updater"}));
    QCOMPARE(m_manager->downloadFilePath(), m_manager->updateDir() + QStringLiteral("/velmoshell_1.2.3_amd64.deb"));
    QVERIFY(m_manager->updateDir().endsWith(QStringLiteral("/VelmoShell/updates")));
    QVERIFY(logLines().isEmpty());
}

void tst_UpdateManager::manifestOutcome_data()
{
    QTest::addColumn<QJsonObject>("manifest");
    QTest::addColumn<QString>("line");   // the one log line expected, or empty
    QTest::addColumn<QString>("signal"); // "available", "none" or "" for neither

    const QJsonObject deb = entry("velmoshell.deb");
    QTest::newRow("newer") << manifestWith("1.3", deb) << "" << "available";
    QTest::newRow("same version") << manifestWith("1.2.2", deb) << "" << "none";
    QTest::newRow("older version") << manifestWith("1.1.9", deb) << "" << "none";

    QJsonObject otherPlatform = manifestWith("1.3", deb);
    otherPlatform["files"] = QJsonObject{{"windows-x64", QJsonObject{{"deb", deb}}}};
    // A manifest without a linux-x64 entry is not treated as a failure: the line is logged and the
    // check still ends in noUpdate.
    QTest::newRow("other platform")
        << otherPlatform << "没有适用于该平台的软件包: linux-x64,请联系开发人员获取支持。" << "none";

    QJsonObject noFiles = manifestWith("1.3", deb);
    noFiles.remove("files");
    QTest::newRow("no files")
        << noFiles << "没有适用于该平台的软件包: linux-x64,请联系开发人员获取支持。" << "none";

    // Entries without a path, without a hash, or with an ftp address stop the check with a line
    // and no signal at all.
    QTest::newRow("empty path") << manifestWith("1.3", {{"sha256", "00"}})
                                << "❌ Manifest路径为空，请稍后再试或联系技术支持。" << "";
    const QString noHash = QStringLiteral("❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。");
    QTest::newRow("no hash") << manifestWith("1.3", {{"path", "velmoshell.deb"}}) << noHash << "";
    QTest::newRow("empty hash") << manifestWith("1.3", {{"path", "velmoshell.deb"}, {"sha256", ""}}) << noHash << "";
    QTest::newRow("package not over https")
        << manifestWith("1.3", entry("ftp://127.0.0.1/velmoshell.deb"))
        << "❌ 更新地址必须使用 https: ftp://127.0.0.1/velmoshell.deb，请稍后再试或联系技术支持。" << "";
}

void tst_UpdateManager::manifestOutcome()
{
    QFETCH(QJsonObject, manifest);
    QFETCH(QString, line);
    QFETCH(QString, signal);

    publish(manifest);
    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    QSignalSpy none(m_manager, &UpdateManager::noUpdate);
    m_manager->checkNow();
    if (signal.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(logLines(), QStringList{line}, 10000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(available.count() + none.count(), 1, 10000);
        QCOMPARE(available.count(), signal == QLatin1String("available") ? 1 : 0);
        QCOMPARE(logLines(), line.isEmpty() ? QStringList() : QStringList{line});
    }
    // Each row costs exactly two requests, latest.json and the manifest, so no check fetches the
    // package.
    QCOMPARE(m_server->requestCount(), 2);
}

void tst_UpdateManager::unsignedDocumentsAreRefused_data()
{
    QTest::addColumn<QString>("document"); // the one that is not properly signed
    QTest::addColumn<QString>("how");      // "unsigned", "stranger", "changed" after signing, "garbage"
    // Eight rows: either document, spoiled in one of four ways, while the other document stays
    // correctly signed.
    for (const char *document : {"latest", "manifest"}) {
        for (const char *how : {"unsigned", "stranger", "changed", "garbage"})
            QTest::addRow("%s %s", document, how) << QString::fromLatin1(document) << QString::fromLatin1(how);
    }
}

void tst_UpdateManager::unsignedDocumentsAreRefused()
{
    QFETCH(QString, document);
    QFETCH(QString, how);

    const QJsonObject manifest = manifestWith("1.3", entry("velmoshell.deb"));
    QJsonObject latest = ReleaseSigner::sign(pointerTo(manifest));
    QJsonObject signedManifest = ReleaseSigner::sign(manifest);
    // A reference, so the tampering below changes the document that publishAsIs writes.
    QJsonObject &bad = document == QLatin1String("latest") ? latest : signedManifest;
    if (how == QLatin1String("unsigned")) {
        bad.remove("signature");
    } else if (how == QLatin1String("stranger")) {
        bad = ReleaseSigner::signWithStrangerKey(bad);
    } else if (how == QLatin1String("changed")) {
        // latest.json holds latestVersion and the manifest holds version; whichever the document
        // has is changed after signing, so the signature no longer matches.
        bad.insert(bad.contains("version") ? "version" : "latestVersion", "9.9");
    } else {
        bad.insert("signature", "not Base64 at all!");
    }
    publishAsIs(latest, signedManifest);

    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    QSignalSpy none(m_manager, &UpdateManager::noUpdate);
    m_manager->checkNow();
    const QString url = m_server->url(document == QLatin1String("latest") ? kLatestPath : kManifestPath).toString();
    // The refusal names the URL of the spoiled document.
    QTRY_COMPARE_WITH_TIMEOUT(logLines(),
                              QStringList{"❌ 更新信息没有有效的签名，已拒绝: " + url + "，请稍后再试或联系技术支持。"}, 10000);
    QCOMPARE(available.count() + none.count(), 0);
    // A bad latest.json stops the check before the manifest is fetched, and a refused document is
    // not asked for again.
    QCOMPARE(m_server->requestCount(), document == QLatin1String("latest") ? 1 : 2);
}

void tst_UpdateManager::latestJsonThatIsTheManifest()
{
    // The endpoint may serve the manifest itself; its package paths are relative to it.
    const QByteArray package = "package bytes";
    writeFile(kLatestPath, json(ReleaseSigner::sign(manifestWith("1.3", entry("pool/velmoshell.deb", package)))));
    writeFile(QStringLiteral("/update/VelmoShell/pool/velmoshell.deb"), package);

    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    m_manager->checkNow();
    QVERIFY(available.wait(10000));
    // One request only: the signed manifest found at latest.json is used as it is, without a
    // second fetch.
    QCOMPARE(m_server->requestCount(), 1);

    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_manager->startDownload();
    QVERIFY(finished.wait(10000));
    // pool/velmoshell.deb resolves against latest.json, giving
    // /update/VelmoShell/pool/velmoshell.deb.
    QCOMPARE(m_server->requestedPaths().last(), QStringLiteral("/update/VelmoShell/pool/velmoshell.deb"));
}

void tst_UpdateManager::checkErrors_data()
{
    QTest::addColumn<QString>("url");      // empty: the server's latest.json
    QTest::addColumn<QByteArray>("latest");
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("line");

    // "-" clears the update URL, which leaves an empty address in the message.
    QTest::newRow("empty address") << "-" << QByteArray() << QByteArray()
                                   << "❌ 无效的更新地址: ，请稍后再试或联系技术支持。";
    QTest::newRow("latest not JSON") << "" << QByteArray("<html>") << QByteArray()
                                     << "❌ 无效的JSON响应，请稍后再试或联系技术支持。";
    QTest::newRow("latest is an array") << "" << QByteArray("[1,2]") << QByteArray()
                                        << "❌ 无效的JSON响应，请稍后再试或联系技术支持。";
    // The signed pointer names m.json, which resolves to /update/VelmoShell/m.json; in the other
    // rows that file is written empty and never requested.
    QTest::newRow("manifest not JSON")
        << "" << json(ReleaseSigner::sign({{"latestVersion", "1.3"}, {"url", "m.json"}})) << QByteArray("{broken")
        << "❌ manifest JSON异常，请稍后再试或联系技术支持。";
}

void tst_UpdateManager::checkErrors()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, latest);
    QFETCH(QByteArray, manifest);
    QFETCH(QString, line);

    if (url == QLatin1String("-"))
        m_manager->setUpdateUrl(QString());
    writeFile(kLatestPath, latest);
    writeFile(QStringLiteral("/update/VelmoShell/m.json"), manifest);
    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    QSignalSpy none(m_manager, &UpdateManager::noUpdate);
    m_manager->checkNow();
    QTRY_COMPARE_WITH_TIMEOUT(logLines(), QStringList{line}, 10000);
    // Errors of this kind end the check with a line but no signal.
    QCOMPARE(available.count() + none.count(), 0);
}

void tst_UpdateManager::retriesEndAfterThreeRequests_data()
{
    QTest::addColumn<QString>("failing"); // "all", "manifest" or "closed"
    QTest::newRow("server answers 503") << "all";
    QTest::newRow("manifest answers 503") << "manifest";
    QTest::newRow("nothing listens") << "closed";
}

void tst_UpdateManager::retriesEndAfterThreeRequests()
{
    QFETCH(QString, failing);
    const QString exhausted = QStringLiteral("❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。");
    publish(manifestWith("1.3", entry("velmoshell.deb")));
    // "all" answers the next 100 requests with 503, "manifest" fails only the manifest, and
    // "closed" points the manager at a server that is gone.
    if (failing == QLatin1String("all")) {
        m_server->failNext(100);
    } else if (failing == QLatin1String("manifest")) {
        m_server->setStatusFor(QStringLiteral("/update/VelmoShell/releases/manifest.json"), 503);
    } else {
        // This server is destroyed when the block ends, so its port has no listener by the time
        // checkNow runs.
        HttpServer closed(m_root->path());
        m_manager->setUpdateUrl(closed.url(kLatestPath).toString());
    }

    m_manager->checkNow();
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(exhausted), 15000);
    // The retries are 1 s and 2 s apart; a fourth attempt would have come by now.
    QTest::qWait(3000);

    const QStringList lines = logLines();
    QCOMPARE(lines.count(exhausted), 1);
    // A failed manifest request reports itself after its retry bookkeeping.
    QCOMPARE(lines.indexOf(exhausted), lines.size() - (failing == QLatin1String("manifest") ? 2 : 1));
    // Only a failed latest.json request logs the retry line, once per attempt; the manifest row
    // logs none.
    QCOMPARE(lines.count(QStringLiteral("网络请求失败，重试中...")), failing == QLatin1String("manifest") ? 0 : 3);
    if (failing == QLatin1String("all"))
        QCOMPARE(m_server->requestCount(), 3);
    if (failing == QLatin1String("manifest")) {
        // Each of the three attempts fetches latest.json again before failing on the manifest: 3 ×
        // 2 = 6 requests.
        QCOMPARE(m_server->requestCount(), 6);
        QCOMPARE(m_server->requestedPaths().count(kLatestPath), 3);
    }
}

void tst_UpdateManager::successfulCheckRestoresRetries()
{
    // Two failures, then a complete check: a later outage still gets its three attempts.
    publish(manifestWith("1.3", entry("velmoshell.deb")));
    // Two 503 answers to latest.json, then a good latest.json and manifest: 2 + 2 = 4 requests
    // before the offer.
    m_server->failNext(2);
    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    m_manager->checkNow();
    QVERIFY(available.wait(15000));
    QCOMPARE(m_server->requestCount(), 4);

    m_server->failNext(100);
    m_manager->checkNow();
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(QStringLiteral("❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。")), 15000);
    // The second outage again gets three attempts, 4 + 3 = 7, so the earlier failures were not
    // counted against it.
    QCOMPARE(m_server->requestCount(), 4 + 3);
}

void tst_UpdateManager::packageFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");

    // The file name is the last path segment after any query is dropped, so the slash inside
    // token=a/b does not count; a path ending in a slash falls back to update_package.
    QTest::newRow("relative") << "velmoshell_1.3_amd64.deb" << "velmoshell_1.3_amd64.deb";
    QTest::newRow("folder") << "pool/" << "update_package";
    QTest::newRow("query") << "get/velmoshell.deb?token=a/b" << "velmoshell.deb";
    QTest::newRow("absolute") << "http://127.0.0.1:9/x/velmoshell.rpm" << "velmoshell.rpm";
}

void tst_UpdateManager::packageFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    publish(manifestWith("1.3", entry(path)));
    QVERIFY(checkUntilSettled());
    QCOMPARE(m_manager->downloadFilePath(), m_manager->updateDir() + QLatin1Char('/') + fileName);
}

void tst_UpdateManager::downloadVerification_data()
{
    QTest::addColumn<QJsonObject>("package");
    QTest::addColumn<bool>("passes");

    const QByteArray data = "a release package";
    const QString hash = sha256Hex(data);
    const QString path = QStringLiteral("velmoshell_1.3_amd64.deb");
    QTest::newRow("matching hash") << QJsonObject{{"path", path}, {"sha256", hash}} << true;
    // Upper-case hex passes, so hashes are compared without regard to case.
    QTest::newRow("upper-case hash") << QJsonObject{{"path", path}, {"sha256", hash.toUpper()}} << true;
    QTest::newRow("wrong hash") << QJsonObject{{"path", path}, {"sha256", sha256Hex("other")}} << false;
}

void tst_UpdateManager::downloadVerification()
{
    QFETCH(QJsonObject, package);
    QFETCH(bool, passes);

    const QByteArray data = "a release package";
    publish(manifestWith("1.3", package));
    writeFile(QStringLiteral("/update/VelmoShell/releases/velmoshell_1.3_amd64.deb"), data);
    QVERIFY(checkUntilSettled());

    // A leftover from an earlier attempt is replaced, not appended to.
    const QString target = m_manager->downloadFilePath();
    {
        QFile stale(target);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale leftover from an earlier download");
    }

    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_log->clear();
    m_manager->startDownload();
    const QString started = QStringLiteral("开始下载更新包...");
    if (passes) {
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toString(), target);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data);
        QCOMPARE(logLines(), (QStringList{started, "✅ 下载更新文件成功！", "文件路径：" + target}));
        // The signed manifest stays beside the package for VelmoUpdater.
        QFile manifest(UpdateManager::manifestPathFor(target));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(manifest.readAll()).object(),
                 ReleaseSigner::sign(manifestWith("1.3", package)));
    } else {
        // The failure line gives the hash from the manifest first, then the hash of the bytes
        // received; the file is removed, and downloadFinished never comes.
        const QString line = QStringLiteral("Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。")
                                 .arg(sha256Hex("other"), sha256Hex(data));
        QTRY_COMPARE_WITH_TIMEOUT(logLines(), (QStringList{started, line}), 10000);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(finished.count(), 0);
    }
    // sha256 of a missing file is an empty string, which the failing row relies on.
    QCOMPARE(UpdateManager::sha256(target), passes ? sha256Hex(data) : QString());
}

void tst_UpdateManager::writeErrorFailsTheDownload()
{
    const QByteArray data(1024 * 1024, 'p');
    publish(manifestWith("1.3", entry("velmoshell.deb", data)));
    writeFile(QStringLiteral("/update/VelmoShell/releases/velmoshell.deb"), data);
    QVERIFY(checkUntilSettled());

    // A full disk: no file of this process may grow beyond 64 KiB for now.
    signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Only the soft limit drops, to 65 536 bytes, far below the 1 MiB package; the guard puts the
    // previous limits back even if a check fails.
    limited.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    auto restore = qScopeGuard([&previous] { setrlimit(RLIMIT_FSIZE, &previous); });

    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_log->clear();
    m_manager->startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(logLines(), (QStringList{"开始下载更新包...", "❌ 无法写入文件，请检查文件权限或联系技术支持。"}),
                              10000);
    QCOMPARE(finished.count(), 0);
    // Neither the partial package nor its manifest may remain.
    QVERIFY(!QFile::exists(m_manager->downloadFilePath()));
    QVERIFY(!QFile::exists(UpdateManager::manifestPathFor(m_manager->downloadFilePath())));
}

void tst_UpdateManager::downloadKeepsTheHashItStartedWith()
{
    const QByteArray data(1024 * 1024, 'a');
    publish(manifestWith("1.3", entry("velmoshell.deb", data)));
    writeFile(QStringLiteral("/update/VelmoShell/releases/velmoshell.deb"), data);
    QVERIFY(checkUntilSettled());
    // At 16 KiB every 100 ms, 1 MiB takes 64 pieces, about 6.4 s, long enough for a whole check to
    // finish during the download.
    m_server->setThrottle(16 * 1024, 100); // about six seconds for the package

    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_manager->startDownload();
    // A check finishing meanwhile describes another release under the same package name.
    publish(manifestWith("1.4", entry("velmoshell.deb", "the next release")));
    // The new manifest names a different hash for the same file name; a download that switched to
    // it would fail verification on the 1.3 bytes.
    QVERIFY(checkUntilSettled());
    QVERIFY(finished.isEmpty());

    QVERIFY(finished.wait(30000));
    QFile manifest(UpdateManager::manifestPathFor(finished.first().first().toString()));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    // The manifest stored beside the package is the one the download started with, 1.3, not 1.4.
    QCOMPARE(QJsonDocument::fromJson(manifest.readAll()).object().value("version").toString(), QStringLiteral("1.3"));
}

void tst_UpdateManager::downloadFailure_data()
{
    QTest::addColumn<int>("status"); // 0: no check was made
    QTest::addColumn<QString>("linePrefix");

    // Without a check there is no download address; 404 fails as a download error, and 204 counts
    // as an HTTP error even though it is a success code.
    QTest::newRow("no download address") << 0 << "❌ 下载URL为空，请稍后再试或联系技术支持。";
    QTest::newRow("not found") << 404 << "❌ 下载错误";
    QTest::newRow("no content") << 204 << "❌ HTTP错误：";
}

void tst_UpdateManager::downloadFailure()
{
    QFETCH(int, status);
    QFETCH(QString, linePrefix);

    if (status != 0) {
        publish(manifestWith("1.3", entry("velmoshell.deb")));
        m_server->setStatusFor(QStringLiteral("/update/VelmoShell/releases/velmoshell.deb"), status);
        QVERIFY(checkUntilSettled());
    }
    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_log->clear();
    m_manager->startDownload();
    QTRY_VERIFY_WITH_TIMEOUT(!logLines().isEmpty() && logLines().last().startsWith(linePrefix), 10000);
    // Every failure line ends with the same advice to retry later or contact support.
    QVERIFY(logLines().last().endsWith(QStringLiteral("，请稍后再试或联系技术支持。")));
    QCOMPARE(finished.count(), 0);
    // Nothing of a failed download stays in the updates folder.
    if (status != 0)
        QVERIFY(QDir(m_manager->updateDir()).isEmpty());
}

void tst_UpdateManager::endlessDocumentIsCutOff_data()
{
    QTest::addColumn<QString>("endless"); // the path that never ends
    QTest::newRow("latest.json") << kLatestPath;
    QTest::newRow("manifest") << kManifestPath;
}

void tst_UpdateManager::endlessDocumentIsCutOff()
{
    QFETCH(QString, endless);
    publish(manifestWith("1.3", entry("velmoshell.deb")));
    // The body starts like a manifest with an open changelog string and does not end, so only the
    // size limit can stop the read.
    m_server->setEndlessFor(endless, "{\"version\": \"1.3\", \"changelog\": \"" + QByteArray(1000, 'x'));
    QSignalSpy available(m_manager, &UpdateManager::updateAvailable);
    QSignalSpy none(m_manager, &UpdateManager::noUpdate);
    m_manager->checkNow();
    // The limit is 1024 KB, and the refusal names the URL that exceeded it.
    const QString line = QStringLiteral("❌ 更新信息超过 1024 KB，已拒绝: %1，请稍后再试或联系技术支持。")
                             .arg(m_server->url(endless).toString());
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(line), 20000);
    // Refused once, never asked again.
    QTest::qWait(1500);
    QCOMPARE(logLines(), QStringList{line});
    QCOMPARE(available.count() + none.count(), 0);
    QCOMPARE(m_server->requestedPaths().count(endless), 1);
}

void tst_UpdateManager::packageStopsAtItsSize_data()
{
    QTest::addColumn<bool>("endless"); // else a body of twice its size with Content-Length
    QTest::newRow("endless body") << true;
    QTest::newRow("announced larger") << false;
}

void tst_UpdateManager::packageStopsAtItsSize()
{
    QFETCH(bool, endless);
    const QByteArray data(55, 'p');
    // The size field limits what is accepted: the endless row repeats the 55 bytes without end,
    // the other serves 110 bytes with a matching Content-Length, and both must stop with a line
    // naming 55 bytes.
    QJsonObject package = entry("velmoshell.deb", data);
    package.insert("size", data.size());
    publish(manifestWith("1.3", package));
    const QString path = QStringLiteral("/update/VelmoShell/releases/velmoshell.deb");
    if (endless)
        m_server->setEndlessFor(path, data);
    else
        writeFile(path, data + data);
    QVERIFY(checkUntilSettled());

    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_log->clear();
    m_manager->startDownload();
    const QString line = QStringLiteral("❌ 更新包超过 55 字节，已停止下载，请稍后再试或联系技术支持。");
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(line), 20000);
    QCOMPARE(finished.count(), 0);
    // Nothing of the cut-off download stays in the updates folder.
    QVERIFY(QDir(m_manager->updateDir()).isEmpty());
}

void tst_UpdateManager::progressLines_data()
{
    QTest::addColumn<bool>("knownSize");
    QTest::newRow("known size") << true;
    QTest::newRow("unknown size") << false;
}

void tst_UpdateManager::progressLines()
{
    QFETCH(bool, knownSize);
    // 3 × 1024 × 1024 + 5 = 3 145 733 bytes.
    const QByteArray data(3 * 1024 * 1024 + 5, 'v');
    publish(manifestWith("1.3", entry("velmoshell.deb", data)));
    writeFile(QStringLiteral("/update/VelmoShell/releases/velmoshell.deb"), data);
    QVERIFY(checkUntilSettled());
    m_server->setSendContentLength(knownSize);
    // Qt reports download progress at most every 100 ms; spread the body over about a second.
    m_server->setThrottle(256 * 1024, 80);

    QSignalSpy lines(m_manager, &UpdateManager::progressLine);
    QSignalSpy progress(m_manager, &UpdateManager::downloadProgress);
    QSignalSpy finished(m_manager, &UpdateManager::downloadFinished);
    m_manager->startDownload();
    QVERIFY(finished.wait(20000));
    QVERIFY(lines.count() >= 3);

    // Sizes and speeds as the rest of the program writes them.
    const QRegularExpression percentLine(QStringLiteral("^正在下载 (\\d+)% \\(([^/]+)/([^,]+), (\\S+ \\S+/秒)\\)$"));
    const QRegularExpression sizeLine(QStringLiteral("^正在下载 (.+) \\((\\S+ \\S+/秒)\\)$"));
    if (knownSize) {
        for (int i = 0; i < lines.count(); ++i) {
            const QString line = lines.at(i).first().toString();
            const QRegularExpressionMatch match = percentLine.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            // Each percent line's total is the full size as LocaleText::dataSize writes it, and
            // the downloadProgress emission with the same index carries the same percentage,
            // received bytes and total, so the status label and the log agree.
            QCOMPARE(match.captured(3), LocaleText::dataSize(data.size()));
            // The dialog's status line gets the same numbers as the progress line.
            const QList<QVariant> numbers = progress.at(i);
            QCOMPARE(numbers.at(0).toString(), match.captured(1));
            QCOMPARE(LocaleText::dataSize(numbers.at(1).toLongLong()), match.captured(2));
            QCOMPARE(numbers.at(2).toLongLong(), qint64(data.size()));
        }
        QCOMPARE(progress.count(), lines.count());
        // The last emission reports 100 with received equal to total, 3 145 733 bytes.
        QCOMPARE(progress.last(), (QList<QVariant>{100, qint64(data.size()), qint64(data.size())}));
    } else {
        // While the size is unknown the lines count megabytes; only the closing notice,
        // when the size has become known, may carry a percentage.
        for (int i = 0; i < lines.count() - 1; ++i)
            QVERIFY2(sizeLine.match(lines.at(i).first().toString()).hasMatch(), qPrintable(lines.at(i).first().toString()));
        const QRegularExpressionMatch first = sizeLine.match(lines.first().first().toString());
        // The first line must show a partial size, so size lines begin before the whole body has
        // arrived.
        QVERIFY(first.captured(1) != LocaleText::dataSize(data.size()));
        // Without a Content-Length, downloadProgress is emitted at most once, for the closing
        // notice.
        QVERIFY(progress.count() <= 1);
    }
}

void tst_UpdateManager::installWithoutUpdater()
{
    const QString updater = QCoreApplication::applicationDirPath() + QStringLiteral("/VelmoUpdater");
    // The opposite of the chain test's precondition: this test program's folder must not contain
    // the updater.
    QVERIFY2(!QFile::exists(updater), "this test needs a folder without VelmoUpdater");
    // Without the updater, installUpdate must not ask to quit; the debug header and the not-found
    // message go to Qt's log, no launch result is logged since nothing was started, and the user
    // sees one line.
    QVERIFY(!quitRequestedBy([this] { m_manager->installUpdate(); }));
    QVERIFY(capturedLines.contains("Updater not found: \"" + updater + "\""));
    QVERIFY(!capturedLines.filter(QStringLiteral("Updater launch result")).size());
    QVERIFY(capturedLines.contains(QStringLiteral("===== Update Install Debug =====")));
    QCOMPARE(logLines(), QStringList{"❌ 未找到更新程序: " + updater + "，请稍后再试或联系技术支持。"});
}

void tst_UpdateManager::installWithUnstartableUpdater()
{
    // A file that cannot be executed: starting it fails, and the program must stay open.
    const QString updater = QCoreApplication::applicationDirPath() + QStringLiteral("/VelmoUpdater");
    {
        QFile file(updater);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a program");
    }
    // Removing it afterwards keeps installWithoutUpdater's precondition on the next run, since
    // that test runs earlier from the same folder.
    auto removeUpdater = qScopeGuard([&updater] { QFile::remove(updater); });
    QVERIFY(!quitRequestedBy([this] { m_manager->installUpdate(); }));
    // Starting fails, so the manager logs the failed launch, does not ask to quit, and tells the
    // user it could not start the updater.
    QVERIFY(capturedLines.contains(QStringLiteral("Updater launch result: FAILED")));
    QCOMPARE(logLines(), QStringList{"❌ 无法启动更新程序: " + updater + "，请稍后再试或联系技术支持。"});
}

VELMO_TEST_MAIN(tst_UpdateManager)
#include "tst_updatemanager.moc"
