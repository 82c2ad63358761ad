#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;
class QTimer;
class QUrl;

// Finds newer releases at the update endpoint ("latest.json", then the release manifest),
// downloads this machine's package, verifies its SHA-256 and hands it to VelmoUpdater.
// A child of the main window; GUI thread only. Progress reaches the user only as text signals.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent = nullptr);

    // The address of "latest.json" for this build: VELMOSHELL_UPDATE_URL when set, otherwise
    // the endpoint host chosen at build time.
    static QString defaultUpdateUrl();

    void setUpdateUrl(const QString &url);
    void setCurrentVersion(const QString &version);
    void setCheckInterval(int hours);
    void setAutoCheck(bool enabled);

    void start();
    void checkNow();
    void startDownload();
    void installUpdate();

    static bool isNewerVersion(const QString &candidate, const QString &current);
    QString getPlatformKey() const;
    QString detectLinuxPackageType() const;
    // The package type decided by the first of dpkg, rpm found under root ("" is the real
    // system); "deb" when neither exists.
    static QString packageTypeUnder(const QString &root);
    QString updateDir() const;
    QString downloadFilePath() const;
    static QString sha256(const QString &path);
    // Where the signed manifest of a downloaded package is kept for VelmoUpdater.
    static QString manifestPathFor(const QString &packagePath);

    // The most "latest.json" or a manifest may hold, and a package when its manifest names no
    // size: bodies are cut off there while they arrive.
    static constexpr qint64 kMaxDocumentBytes = 1024 * 1024;
    static constexpr qint64 kMaxPackageBytes = 1024LL * 1024 * 1024;

signals:
    void logMessage(const QString &msg);
    void progressLine(const QString &line);
    void updateAvailable(const QString &version, const QString &changelog, const QString &releaseTime);
    void noUpdate();
    // The check ended without an answer (network, refused address or signature, broken document).
    void checkFailed();
    void downloadFinished(const QString &filePath);
    void downloadProgress(int percent, qint64 received, qint64 total);

public slots:
    void handleCheckFinished(QNetworkReply *reply);
    void handleManifestFinished(QNetworkReply *reply);
    void onDownloadReadyRead();
    void onDownloadFinished();
    void onDownloadProgress(qint64 received, qint64 total);

private:
    // Aborts the reply once its body (announced or received) passes the document limit and
    // marks it so; true for a reply so marked.
    void limitDocument(QNetworkReply *reply);
    bool refusedAsTooLarge(QNetworkReply *reply);
    void retryCheck();
    void failCheck(const QString &message);
    void applyManifest(const QJsonObject &manifest, const QUrl &manifestUrl);
    // Each logs why it refuses.
    bool acceptsAddress(const QUrl &url);
    bool acceptsSignature(const QJsonObject &document, const QUrl &url);
    void discardDownload();

    QNetworkAccessManager m_network;
    QTimer *m_checkTimer = nullptr;
    QString m_updateUrl;
    QString m_currentVersion;
    QString m_latestVersion;
    QString m_downloadUrl;
    QString m_expectedSha256;
    qint64 m_expectedSize = -1; // the manifest's "size" of the package; negative: none usable
    QJsonObject m_manifest;
    int m_checkIntervalHours = 24;
    bool m_autoCheck = true;
    QNetworkReply *m_downloadReply = nullptr;
    QFile m_downloadFile;
    QString m_downloadPath;
    QString m_downloadSha256;
    qint64 m_downloadLimit = 0;
    bool m_downloadTooLarge = false;
    QJsonObject m_downloadManifest;
    bool m_writeFailed = false;
    QString m_manifestUrl;
    QElapsedTimer m_downloadClock;
};
