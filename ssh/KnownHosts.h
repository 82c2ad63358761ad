#pragma once

#include "Libssh2.h"

#include <QByteArray>
#include <QString>

// The user's ~/.ssh/known_hosts, shared with OpenSSH and read through libssh2's known-host
// functions: plain and hashed names, "[host]:port" off port 22, every key type. Lines of the
// form "host sha256hex" that earlier versions of this program wrote are still honoured, never
// written again. Every check reads the file anew; nothing is cached.
namespace KnownHosts {

enum class Status {
    Trusted,  // an entry for this name holds this key
    Unknown,  // no entry for this name and key type
    Changed,  // the name is listed with another key
};

QString path();

// The name OpenSSH files a server under: the host itself on port 22, else "[host]:port", in
// lower case as OpenSSH writes and looks names up.
QString entryName(const QString &host, int port);

// How the host-key question names a server: "host:port", "[v6 address]:port".
QString displayName(const QString &host, int port);

// As OpenSSH shows it, e.g. "ED25519 key SHA256:<base64 without padding>".
// keyType is libssh2's host key type (LIBSSH2_HOSTKEY_TYPE_*).
QString fingerprint(const QByteArray &key, int keyType);

// Whether a known_hosts line is safe to hand to libssh2: a host field (plain names, or hashed
// "|1|salt|hash" with a 20-byte salt and a 20-byte HMAC-SHA1), a key type and a key in padded
// base64. Blank lines, comments and "@" markers are not entries and give false.
bool isWellFormedLine(const QByteArray &line);

// session: any libssh2 session (the known-host list is tied to one).
Status check(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType);

// Appends one hashed entry in OpenSSH's format without touching the lines already there and
// keeps the file private (0600). False when the file cannot be written.
bool add(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType);

// For a key that changed: drops the lines for this name and key type (plain, hashed or of
// earlier versions), keeping every other line as it was, and adds the new entry, as
// `ssh-keygen -R` and a new entry would. The file as it was is kept as known_hosts.old.
bool replace(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType);

} // namespace KnownHosts
