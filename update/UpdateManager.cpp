/*
 * Checks for, downloads and hands over updates. checkNow fetches latest.json; handleCheckFinished
 * verifies its signature and either takes it as the manifest or resolves its "url" and fetches the
 * manifest, which handleManifestFinished verifies too. applyManifest picks this platform's
 * package, stores its address, hash, size and the manifest, and emits updateAvailable or noUpdate.
 * startDownload streams the package into the cache's updates folder under a size limit;
 * onDownloadFinished checks its SHA-256 and writes the manifest beside it; installUpdate starts
 * VelmoUpdater and quits. Failures emit logMessage and usually checkFailed; network errors in a
 * check get two retries.
 */
#include "UpdateManager.h"

#include "LocaleText.h"
#include "Logging.h"
#include "ReleaseTrust.h"
#include "TranslationManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <utility>

namespace {

// One counter for the whole program: overlapping checks share their retries.
int retryCount = 0;

// Keys are looked up in the "UpdateManager" context, the one named in each QT_TRANSLATE_NOOP
// below.
QString text(const char *key)
{
    return TranslationManager::translate(QStringLiteral("UpdateManager"), QString::fromUtf8(key));
}

QNetworkRequest checkRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // Used for latest.json and the manifest; the package request in startDownload is sent without
    // this header.
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("VelmoShell Updater"));
    return request;
}

} // namespace

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
    , m_checkTimer(new QTimer(this))
{
    connect(m_checkTimer, &QTimer::timeout, this, &UpdateManager::checkNow);
}

QString UpdateManager::defaultUpdateUrl()
{
    // Any non-empty value wins; checkNow still refuses an invalid URL, and acceptsAddress one
    // without https (or http in a test build).
    const QString override = qEnvironmentVariable("VELMOSHELL_UPDATE_URL");
    if (!override.isEmpty())
        return override;
    return QStringLiteral("https://" VELMO_UPDATE_HOST "/update/VelmoShell/latest.json");
}

void UpdateManager::setUpdateUrl(const QString &url)
{
    m_updateUrl = url;
}

void UpdateManager::setCurrentVersion(const QString &version)
{
    m_currentVersion = version;
    qCInfo(appLog()) << "m_currentVersion=" << m_currentVersion;
}

void UpdateManager::setCheckInterval(int hours)
{
    m_checkIntervalHours = hours;
}

void UpdateManager::setAutoCheck(bool enabled)
{
    m_autoCheck = enabled;
}

void UpdateManager::start()
{
    // The first check comes three seconds after start whether or not autoCheck is set; the
    // repeating timer only adds periodic checks.
    QTimer::singleShot(3000, Qt::CoarseTimer, this, &UpdateManager::checkNow);
    if (m_autoCheck) {
        // A zero or negative interval would poll the endpoint without pause; an hour is the least.
        const int hours = qBound(1, m_checkIntervalHours, 24 * 365);
        m_checkTimer->start(std::chrono::hours(hours));
    }
}

void UpdateManager::checkNow()
{
    const QUrl url(m_updateUrl);
    // An empty or malformed address fails at once, with no request and no retry.
    if (!url.isValid()) {
        failCheck(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 无效的更新地址: %1，请稍后再试或联系技术支持。"))
                      .arg(m_updateUrl));
        return;
    }
    // acceptsAddress has already logged the reason, so only checkFailed is emitted.
    if (!acceptsAddress(url)) {
        emit checkFailed();
        return;
    }
    qCInfo(uiLog()).noquote() << "🔍 Checking for updates... (URL: " + url.toString() + ")";

    QNetworkReply *reply = m_network.get(checkRequest(url));
    // Connected in the same call as the request, before any data can arrive, so an oversized
    // answer is caught from its first chunk.
    limitDocument(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { handleCheckFinished(reply); });
    // Only a message here: for this request the retry is scheduled by handleCheckFinished once the
    // reply has finished.
    connect(reply, &QNetworkReply::errorOccurred, this,
            [this] { emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "网络请求失败，重试中..."))); });
}

void UpdateManager::handleCheckFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // An aborted oversized reply also finishes with an error; handling it first keeps it from
    // being retried.
    if (refusedAsTooLarge(reply))
        return;
    if (reply->error() != QNetworkReply::NoError) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 网络错误: %1，请稍后再试或联系技术支持。"))
                            .arg(reply->errorString()));
        reply->deleteLater();
        retryCheck();
        return;
    }
    const QByteArray body = reply->readAll();
    // The reply's URL is the base against which the relative manifest and package paths are
    // resolved.
    const QUrl latestUrl = reply->url();
    reply->deleteLater();

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        failCheck(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 无效的JSON响应，请稍后再试或联系技术支持。")));
        return;
    }
    const QJsonObject latest = document.object();
    // The signature is checked before any member is read, so unsigned content never chooses the
    // manifest address.
    if (!acceptsSignature(latest, latestUrl)) {
        emit checkFailed();
        return;
    }
    // A signed document without both latestVersion and url is taken as the manifest itself.
    if (!latest.contains(QLatin1String("latestVersion")) || !latest.contains(QLatin1String("url"))) {
        // The endpoint serves the manifest itself; it is its own address for relative paths.
        m_manifestUrl = latestUrl.toString();
        applyManifest(latest, latestUrl);
        return;
    }

    qCInfo(uiLog()) << "Latest.json received, fetching manifest...";
    m_latestVersion = latest.value(QLatin1String("latestVersion")).toString();
    const QUrl manifestUrl = latestUrl.resolved(QUrl(latest.value(QLatin1String("url")).toString()));
    m_manifestUrl = manifestUrl.toString();
    qCInfo(uiLog()) << "Manifest URL: " << m_manifestUrl;
    // The signed url may name any address, so its scheme is checked like the endpoint's.
    if (!acceptsAddress(manifestUrl)) {
        emit checkFailed();
        return;
    }

    QNetworkReply *manifestReply = m_network.get(checkRequest(manifestUrl));
    limitDocument(manifestReply);
    connect(manifestReply, &QNetworkReply::finished, this,
            [this, manifestReply] { handleManifestFinished(manifestReply); });
    // For the manifest the error notification itself schedules the retry; limitDocument
    // disconnects it when the answer is too large.
    connect(manifestReply, &QNetworkReply::errorOccurred, this, &UpdateManager::retryCheck);
}

void UpdateManager::handleManifestFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    if (refusedAsTooLarge(reply))
        return;
    if (reply->error() != QNetworkReply::NoError) {
        // The retry was already scheduled by the reply's error notification.
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ Manifest下载错误: %1，请稍后再试或联系技术支持。"))
                            .arg(reply->errorString()));
        reply->deleteLater();
        return;
    }
    const QByteArray body = reply->readAll();
    const QUrl manifestUrl = reply->url();
    reply->deleteLater();

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        failCheck(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ manifest JSON异常，请稍后再试或联系技术支持。")));
        return;
    }
    if (!acceptsSignature(document.object(), manifestUrl)) {
        emit checkFailed();
        return;
    }
    applyManifest(document.object(), manifestUrl);
}

void UpdateManager::applyManifest(const QJsonObject &manifest, const QUrl &manifestUrl)
{
    // Both documents arrived: a later outage gets its full set of retries again.
    retryCount = 0;

    const QString version = manifest.value(QLatin1String("version")).toString();
    const QString changelog = manifest.value(QLatin1String("changelog")).toString();
    const QString releaseTime = manifest.value(QLatin1String("releaseTime")).toString();
    const QJsonObject files = manifest.value(QLatin1String("files")).toObject();
    const QString platform = getPlatformKey();
    qCInfo(uiLog()) << "Manifest version:" << version;
    qCInfo(uiLog()) << "Platform:" << platform;

    // A manifest without this platform ends as no update rather than a failure: there is nothing
    // here to install.
    if (!files.contains(platform)) {
        emit logMessage(
            text(QT_TRANSLATE_NOOP("UpdateManager", "没有适用于该平台的软件包: %1,请联系开发人员获取支持。"))
                .arg(platform));
        emit noUpdate();
        return;
    }
    const QJsonObject package =
        files.value(platform).toObject().value(detectLinuxPackageType()).toObject();
    const QString path = package.value(QLatin1String("path")).toString();
    if (path.isEmpty()) {
        failCheck(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ Manifest路径为空，请稍后再试或联系技术支持。")));
        return;
    }
    const QUrl downloadUrl = manifestUrl.adjusted(QUrl::RemoveFilename).resolved(QUrl(path));
    const QString sha256 = package.value(QLatin1String("sha256")).toString();
    qCInfo(uiLog()) << "Manifest URL:" << manifestUrl.toString();
    qCInfo(uiLog()) << "Download URL:" << downloadUrl.toString();
    qCInfo(uiLog()) << "SHA256:" << sha256;
    if (!acceptsAddress(downloadUrl)) {
        emit checkFailed();
        return;
    }
    // The signature vouches for the package only through its hash.
    if (sha256.isEmpty()) {
        failCheck(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 更新包没有经过签名的校验值，已拒绝，请稍后再试或联系技术支持。")));
        return;
    }
    m_downloadUrl = downloadUrl.toString();
    m_expectedSha256 = sha256;
    // -1 when size is absent or not an integer; startDownload then limits by kMaxPackageBytes
    // alone.
    m_expectedSize = package.value(QLatin1String("size")).toInteger(-1);
    // These members change only after every check above passed, so a refused manifest leaves the
    // earlier release's download data in place.
    m_manifest = manifest;

    if (isNewerVersion(version, m_currentVersion))
        emit updateAvailable(version, changelog, releaseTime);
    else
        emit noUpdate();
}

void UpdateManager::limitDocument(QNetworkReply *reply)
{
    // An endless answer is cut off while it arrives instead of being buffered whole.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // Either the bytes so far or the announced length can trip the limit; the property makes
        // the abort happen once and tells refusedAsTooLarge why the reply finished.
        if ((received > kMaxDocumentBytes || total > kMaxDocumentBytes) && !reply->property("tooLarge").toBool()) {
            reply->setProperty("tooLarge", true);
            // Asking again would fetch the same; no retry.
            disconnect(reply, &QNetworkReply::errorOccurred, this, nullptr);
            reply->abort();
        }
    });
}

bool UpdateManager::refusedAsTooLarge(QNetworkReply *reply)
{
    if (!reply->property("tooLarge").toBool())
        return false;
    qCWarning(uiLog()) << "Release document larger than" << kMaxDocumentBytes << "bytes:" << reply->url().toString();
    emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 更新信息超过 %1 KB，已拒绝: %2，请稍后再试或联系技术支持。"))
                        .arg(kMaxDocumentBytes / 1024)
                        .arg(reply->url().toString()));
    // The callers return straight after a true result, so this is the reply's only deleteLater on
    // that path.
    reply->deleteLater();
    return true;
}

bool UpdateManager::acceptsAddress(const QUrl &url)
{
    if (ReleaseTrust::isAllowedAddress(url))
        return true;
    emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 更新地址必须使用 https: %1，请稍后再试或联系技术支持。"))
                        .arg(url.toString()));
    return false;
}

bool UpdateManager::acceptsSignature(const QJsonObject &document, const QUrl &url)
{
    if (ReleaseTrust::isSigned(document))
        return true;
    qCWarning(uiLog()) << "Release document without a valid signature:" << url.toString();
    emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 更新信息没有有效的签名，已拒绝: %1，请稍后再试或联系技术支持。"))
                        .arg(url.toString()));
    return false;
}

void UpdateManager::retryCheck()
{
    ++retryCount;
    // Example: the first error waits 1 s, the second 2 s, the third resets the counter and fails
    // the check.
    if (retryCount < 3) {
        QTimer::singleShot(retryCount * 1000, this, &UpdateManager::checkNow);
        return;
    }
    // Reset so the next periodic or manual check starts with its full retries.
    retryCount = 0;
    failCheck(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 多次重试后检查更新失败，请稍后再试或联系技术支持。")));
}

void UpdateManager::failCheck(const QString &message)
{
    emit logMessage(message);
    emit checkFailed();
}

bool UpdateManager::isNewerVersion(const QString &candidate, const QString &current)
{
    // Example: "1.10" against "1.9" compares 10 with 9, so newer; "2.0" against "2" is equal, so
    // false; in "1.2-beta" the part "2-beta" reads as 0.
    const QStringList a = candidate.split(QLatin1Char('.'));
    const QStringList b = current.split(QLatin1Char('.'));
    // Missing, non-numeric and out-of-range components all read as 0 (toInt gives 0 then).
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const int x = a.value(i).toInt();
        const int y = b.value(i).toInt();
        if (x != y)
            return x > y;
    }
    return false;
}

QString UpdateManager::getPlatformKey() const
{
    return ReleaseTrust::platformKey();
}

QString UpdateManager::detectLinuxPackageType() const
{
    // An empty root means the tools are looked for in the system's own folders.
    return packageTypeUnder(QString());
}

QString UpdateManager::packageTypeUnder(const QString &root)
{
    static const std::pair<const char *, const char *> tools[] = {
        {"/usr/bin/dpkg", "deb"},
        {"/bin/dpkg", "deb"},
        {"/usr/bin/rpm", "rpm"},
        {"/bin/rpm", "rpm"},
    };
    for (const auto &[tool, type] : tools) {
        // The first match in table order wins, so a system with both dpkg and rpm gets deb.
        if (QFileInfo::exists(root + QLatin1String(tool)))
            return QLatin1String(type);
    }
    return QStringLiteral("deb");
}

QString UpdateManager::updateDir() const
{
    // mkpath also succeeds when the folder already exists; a folder that cannot be made shows up
    // when startDownload fails to open the file.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updates");
    QDir().mkpath(dir);
    return dir;
}

QString UpdateManager::downloadFilePath() const
{
    // The URL's own file name, so a query or fragment never ends up in the package's suffix.
    QString name = QUrl(m_downloadUrl).fileName();
    if (name.isEmpty())
        name = QStringLiteral("update_package");
    return updateDir() + QLatin1Char('/') + name;
}

QString UpdateManager::sha256(const QString &path)
{
    return ReleaseTrust::fileSha256(path);
}

QString UpdateManager::manifestPathFor(const QString &packagePath)
{
    return ReleaseTrust::manifestPathFor(packagePath);
}

void UpdateManager::startDownload()
{
    if (m_downloadUrl.isEmpty()) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 下载URL为空，请稍后再试或联系技术支持。")));
        return;
    }
    // A second start replaces a running download instead of writing the same file twice.
    discardDownload();

    m_downloadPath = downloadFilePath();
    qCInfo(appLog()) << "Update download file path：" << m_downloadPath;
    // The old package and its manifest go first, so a failed download never leaves an earlier
    // manifest beside a new file.
    QFile::remove(m_downloadPath);
    QFile::remove(manifestPathFor(m_downloadPath));
    // What this download is checked against, fixed now: a check finishing meanwhile may
    // already describe another release.
    m_downloadSha256 = m_expectedSha256;
    m_downloadManifest = m_manifest;
    // Example: a declared size below kMaxPackageBytes becomes the limit; a missing size leaves
    // kMaxPackageBytes.
    m_downloadLimit = m_expectedSize >= 0 ? qMin(m_expectedSize, kMaxPackageBytes) : kMaxPackageBytes;
    m_writeFailed = false;
    m_downloadTooLarge = false;

    m_downloadFile.setFileName(m_downloadPath);
    // On failure no request is sent and m_downloadReply stays null.
    if (!m_downloadFile.open(QIODevice::WriteOnly)) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 无法写入文件，请检查文件权限或联系技术支持。")));
        return;
    }

    // Timed from the request on, for the speed shown in onDownloadProgress.
    m_downloadClock.start();
    m_downloadReply = m_network.get(QNetworkRequest(QUrl(m_downloadUrl)));
    connect(m_downloadReply, &QNetworkReply::readyRead, this, &UpdateManager::onDownloadReadyRead);
    connect(m_downloadReply, &QNetworkReply::downloadProgress, this, &UpdateManager::onDownloadProgress);
    connect(m_downloadReply, &QNetworkReply::finished, this, &UpdateManager::onDownloadFinished);
    emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "开始下载更新包...")));
}

void UpdateManager::discardDownload()
{
    if (!m_downloadReply)
        return;
    // The member is cleared and the reply disconnected before the abort, so the finished() the
    // abort emits never reaches onDownloadFinished and its file removal.
    QNetworkReply *reply = std::exchange(m_downloadReply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_downloadFile.close();
}

void UpdateManager::onDownloadReadyRead()
{
    if (!m_downloadReply || m_writeFailed)
        return;
    const QByteArray data = m_downloadReply->readAll();
    // Example: with a 10 MB limit, 9.9 MB on disk and a 200 KB chunk, the chunk is not written and
    // the reply is aborted.
    if (m_downloadFile.size() + data.size() > m_downloadLimit) {
        // Never more on disk than the package may hold; the verdict comes with finished().
        m_downloadTooLarge = true;
        m_downloadReply->abort();
        return;
    }
    if (m_downloadFile.write(data) != data.size()) {
        // A full disk: stop fetching what cannot be kept; the verdict comes with finished().
        m_writeFailed = true;
        m_downloadReply->abort();
    }
}

void UpdateManager::onDownloadProgress(qint64 received, qint64 total)
{
    // total is -1 when the server sends no length, so only a declared length over the limit aborts
    // here; onDownloadReadyRead catches the rest.
    if (m_downloadReply && !m_downloadTooLarge && total > m_downloadLimit) {
        m_downloadTooLarge = true;
        m_downloadReply->abort();
        return;
    }
    const qint64 elapsed = m_downloadClock.isValid() ? m_downloadClock.elapsed() : 0;
    // At 0 ms elapsed the divisor becomes 0.001 s instead of zero.
    const double bytesPerSecond = received / qMax(elapsed / 1000.0, 0.001);

    // Without a known total there is no percent, so only the line is sent and downloadProgress is
    // not emitted.
    if (total < 1) {
        emit progressLine(text(QT_TRANSLATE_NOOP("UpdateManager", "正在下载 %1 (%2)"))
                              .arg(LocaleText::dataSize(received), LocaleText::speed(bytesPerSecond)));
        return;
    }
    // Example: 512 KB received of 2048 KB gives 25.
    const int percent = int(received * 100.0 / total);
    emit progressLine(text(QT_TRANSLATE_NOOP("UpdateManager", "正在下载 %1% (%2/%3, %4)"))
                          .arg(QString::number(percent), LocaleText::dataSize(received), LocaleText::dataSize(total),
                               LocaleText::speed(bytesPerSecond)));
    emit downloadProgress(percent, received, total);
}

void UpdateManager::onDownloadFinished()
{
    if (!m_downloadReply)
        return;
    // Flushed before closing so a write that fails only at the end still counts as failed.
    const bool written = !m_writeFailed && m_downloadFile.flush() && m_downloadFile.error() == QFileDevice::NoError;
    m_downloadFile.close();

    // Cleared first, so a further finished() from this reply stops at the guard above.
    QNetworkReply *reply = std::exchange(m_downloadReply, nullptr);
    reply->deleteLater();
    // Whatever failed, nothing half-fetched stays in the updates folder.
    if (m_downloadTooLarge) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 更新包超过 %1 字节，已停止下载，请稍后再试或联系技术支持。"))
                            .arg(m_downloadLimit));
        QFile::remove(m_downloadPath);
        return;
    }
    if (!written) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 无法写入文件，请检查文件权限或联系技术支持。")));
        QFile::remove(m_downloadPath);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 下载错误%1，请稍后再试或联系技术支持。"))
                            .arg(reply->errorString()));
        QFile::remove(m_downloadPath);
        return;
    }
    // Only a plain 200 passes; toInt gives 0 when the reply carries no HTTP status.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ HTTP错误：%1，请稍后再试或联系技术支持。"))
                            .arg(reply->errorString()));
        QFile::remove(m_downloadPath);
        return;
    }

    const QString actual = sha256(m_downloadPath);
    // Compared without case, since the manifest's hash may be upper-case while fileSha256 gives
    // lower-case hex.
    if (m_downloadSha256.compare(actual, Qt::CaseInsensitive) != 0) {
        emit logMessage(
            text(QT_TRANSLATE_NOOP("UpdateManager", "Checksum验证失败！期望：%1,实际：%2，请稍后再试或联系技术支持。"))
                .arg(m_downloadSha256, actual));
        QFile::remove(m_downloadPath);
        return;
    }
    // The signed manifest goes beside the package: VelmoUpdater checks the package against it
    // again once the package is out of reach of other programs.
    QSaveFile manifest(manifestPathFor(m_downloadPath));
    if (!manifest.open(QIODevice::WriteOnly)
        || manifest.write(QJsonDocument(m_downloadManifest).toJson()) < 0 || !manifest.commit()) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 无法写入文件，请检查文件权限或联系技术支持。")));
        // The package goes too: without its manifest VelmoUpdater has nothing to check it against.
        QFile::remove(m_downloadPath);
        return;
    }
    emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "✅ 下载更新文件成功！")));
    emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "文件路径：%1")).arg(m_downloadPath));
    emit downloadFinished(m_downloadPath);
}

void UpdateManager::installUpdate()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString updater = appDir + QStringLiteral("/VelmoUpdater");
    const QDir dir(appDir);

    qCInfo(appLog()) << "===== Update Install Debug =====";
    qCInfo(appLog()) << "App Dir:" << appDir;
    qCInfo(appLog()) << "Updater Path:" << updater;
    qCInfo(appLog()) << "App Dir Exists:" << dir.exists();
    qCInfo(appLog()) << "Updater Exists:" << QFileInfo::exists(updater);
    qCInfo(appLog()) << "App Dir Absolute:" << dir.absolutePath();
    qCInfo(appLog()) << "Updater Absolute:" << QFileInfo(updater).absoluteFilePath();
    qCInfo(appLog()) << "App Dir Contents:";
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries)
        qCInfo(appLog()).noquote() << " -" + entry;
    qCInfo(appLog()) << "================================";

    // Without a running updater the program stays open (quitting would close the user's
    // sessions and install nothing) and the dialog says why nothing happens.
    if (!QFileInfo::exists(updater)) {
        qCInfo(appLog()) << "Updater not found:" << updater;
        emit logMessage(
            text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 未找到更新程序: %1，请稍后再试或联系技术支持。")).arg(updater));
        return;
    }
    // The arguments are the program folder and the package; the manifest is found beside the
    // package by manifestPathFor.
    const bool started = QProcess::startDetached(updater, {appDir, m_downloadPath});
    qCInfo(appLog()) << "Updater launch result:" << (started ? "SUCCESS" : "FAILED");
    if (!started) {
        emit logMessage(text(QT_TRANSLATE_NOOP("UpdateManager", "❌ 无法启动更新程序: %1，请稍后再试或联系技术支持。"))
                            .arg(updater));
        return;
    }
    // Quit only after the updater started, so this process ends and frees the running lock the
    // updater waits for.
    QCoreApplication::quit();
}
