#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class QUrl;

// What makes a release trustworthy, shared by VelmoShell's update manager and VelmoUpdater.
// "latest.json" and the manifest each carry a member "signature": the Base64 Ed25519 signature,
// by the release key compiled into the program, of the document's other members as compact JSON
// with sorted keys (what QJsonDocument writes and scripts/make-release-index.py signs).
// A signed manifest names the SHA-256 of every package; a package is trusted only by that.
class ReleaseTrust
{
public:
    // The bytes the signature covers.
    static QByteArray signedBytes(const QJsonObject &document);
    // True when the document's "signature" is the release key's signature of it.
    static bool isSigned(const QJsonObject &document);
    // The SHA-256 (lower-case hex) the manifest names for this platform's package of the type
    // ("deb", "rpm"); empty when it names none.
    static QString packageSha256(const QJsonObject &manifest, const QString &type);
    // Lower-case hex SHA-256 of a file, read in blocks; empty when it cannot be read.
    static QString fileSha256(const QString &path);
    // Updates travel over https only; a test build also takes plain http.
    static bool isAllowedAddress(const QUrl &url);
    static QString platformKey() { return QStringLiteral("linux-x64"); }
    // Where the signed manifest of a downloaded package waits beside it for VelmoUpdater.
    static QString manifestPathFor(const QString &packagePath) { return packagePath + QStringLiteral(".manifest.json"); }
};
