/*
 * Reads and writes the user's known_hosts in OpenSSH's format. check() hands each well-formed line
 * to a libssh2 known-host list one at a time, matches the two-field "host sha256hex" lines itself,
 * and then asks libssh2 about the bracketed entry name. add() appends one hashed entry built by
 * entryLine(). replace() rewrites the whole file without the lines for that name and key type,
 * after saving the old content as known_hosts.old. entryLine() hashes entryName() with a fresh
 * random salt, so the same host gets a different line each time. The file is reopened on every
 * call and nothing is kept between calls.
 */
#include "KnownHosts.h"

#include "Logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

// Deleter for HostList, so that every early return frees the libssh2 list.
struct KnownHostList
{
    void operator()(LIBSSH2_KNOWNHOSTS *hosts) const { libssh2_knownhost_free(hosts); }
};
using HostList = std::unique_ptr<LIBSSH2_KNOWNHOSTS, KnownHostList>;

// Maps libssh2's session host-key type to the key bit of its known-host API; any type not listed
// becomes LIBSSH2_KNOWNHOST_KEY_UNKNOWN.
int keyBit(int keyType)
{
    switch (keyType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA:
        return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS:
        return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519:
        return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default:
        return LIBSSH2_KNOWNHOST_KEY_UNKNOWN;
    }
}

// The three ECDSA sizes share one name, as fingerprints show them.
QString typeName(int keyType)
{
    switch (keyType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA:
        return QStringLiteral("RSA");
    case LIBSSH2_HOSTKEY_TYPE_DSS:
        return QStringLiteral("DSA");
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521:
        return QStringLiteral("ECDSA");
    case LIBSSH2_HOSTKEY_TYPE_ED25519:
        return QStringLiteral("ED25519");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

// "host sha256hex", as earlier versions wrote; the port was never part of it.
bool isLegacyLine(const QStringList &parts)
{
    // Exactly two fields, the second 64 lowercase hex digits, which is the length of a SHA-256
    // digest in hex.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return parts.size() == 2 && hex.match(parts.at(1)).hasMatch();
}

// The key type a public key blob names first ("ssh-ed25519", "ecdsa-sha2-nistp256", ...).
QByteArray keyTypeName(const QByteArray &key)
{
    // A key blob starts with a 4-byte big-endian length and then the type name, e.g. length 11 and
    // then "ssh-ed25519".
    if (key.size() < 4)
        return {};
    const quint32 length = qFromBigEndian<quint32>(key.constData());
    // size is at least 4 here, so the subtraction cannot wrap; a length running past the blob
    // gives an empty name.
    return length <= quint32(key.size() - 4) ? key.mid(4, qsizetype(length)) : QByteArray();
}

// Whether a host field of known_hosts names exactly this entry name: one of a plain list, or
// a hashed name ("|1|salt|hash"). Patterns are left alone, as ssh-keygen -R does.
bool namesHost(const QByteArray &hosts, const QByteArray &name)
{
    // "|1|salt|hash" splits into four parts: an empty one, "1", the base64 salt and the base64
    // HMAC-SHA1 of the name keyed with that salt.
    if (hosts.startsWith("|1|")) {
        const QList<QByteArray> parts = hosts.split('|');
        if (parts.size() != 4)
            return false;
        const QByteArray salt = QByteArray::fromBase64(parts.at(2));
        return QMessageAuthenticationCode::hash(name, salt, QCryptographicHash::Sha1) == QByteArray::fromBase64(parts.at(3));
    }
    // Each comma-separated name is lowercased and compared whole, so "Example" matches the entry
    // name "example", while a pattern such as "*.example" only matches that exact text.
    for (const QByteArray &one : hosts.split(',')) {
        if (one.toLower() == name)
            return true;
    }
    return false;
}

// Whether a line of the file holds a key of this type for this name, or is an earlier
// version's line for the host. Markers (@cert-authority, @revoked) and comments are kept.
bool listsKey(const QByteArray &line, const QByteArray &name, const QString &host, const QByteArray &type)
{
    // simplified() folds runs of whitespace into single spaces, so the split gives clean fields.
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 2 || fields.at(0).startsWith('#') || fields.at(0).startsWith('@'))
        return false;
    // These two-field lines carry no key type, so any one naming the host, as given or as entry
    // name, is dropped whatever the key.
    if (isLegacyLine(QString::fromUtf8(line.trimmed()).split(QLatin1Char(' '))))
        return fields.at(0) == host.toUtf8() || fields.at(0) == name;
    // The key type must match exactly, e.g. "ssh-ed25519", so another type for the same host is
    // kept.
    return fields.at(1) == type && namesHost(fields.at(0), name);
}

bool preparePrivateFolder()
{
    // mkpath() also creates missing parents, but only the last folder is set to 0700; a folder
    // that already exists is left as it is.
    const QString folder = QFileInfo(KnownHosts::path()).absolutePath();
    if (QFileInfo::exists(folder))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// One hashed entry in OpenSSH's format, with its line feed; empty on failure.
QByteArray entryLine(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType)
{
    // A throwaway list tied to the session, used only to format the line.
    HostList hosts(libssh2_knownhost_init(session));
    if (!hosts)
        return {};
    // Hashed like OpenSSH's HashKnownHosts: |1|base64(salt)|base64(HMAC-SHA1(salt, name)).
    QByteArray salt(20, Qt::Uninitialized);
    // 20 bytes fill exactly five quint32 values, and 20 is the salt size isWellFormedHostField()
    // requires.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    const QByteArray hash = QMessageAuthenticationCode::hash(KnownHosts::entryName(host, port).toUtf8(), salt,
                                                             QCryptographicHash::Sha1);
    const QByteArray hashText = hash.toBase64();
    const QByteArray saltText = salt.toBase64();
    libssh2_knownhost *entry = nullptr;
    // The host is passed already hashed (TYPE_SHA1 with base64 hash and salt), and the key in raw
    // blob form.
    if (libssh2_knownhost_addc(hosts.get(), hashText.constData(), saltText.constData(), key.constData(),
                               size_t(key.size()), nullptr, 0,
                               LIBSSH2_KNOWNHOST_TYPE_SHA1 | LIBSSH2_KNOWNHOST_KEYENC_RAW | keyBit(keyType),
                               &entry)
        != 0) {
        return {};
    }
    // A 16 KiB buffer; a line that does not fit makes writeline fail, and the result is then
    // empty.
    QByteArray line(16384, Qt::Uninitialized);
    size_t length = 0;
    if (libssh2_knownhost_writeline(hosts.get(), entry, line.data(), size_t(line.size()), &length,
                                    LIBSSH2_KNOWNHOST_FILE_OPENSSH)
        != 0) {
        return {};
    }
    line.truncate(qsizetype(length));
    return line;
}

// Strict base64 as OpenSSH writes it: whole groups of four, "=" only as the last one or two
// characters. Empty when the text is not that.
std::optional<QByteArray> decodeBase64(const QByteArray &text)
{
    // Rejects anything that is not whole groups of four, e.g. 27 characters.
    if (text.isEmpty() || text.size() % 4 != 0)
        return std::nullopt;
    const auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    qsizetype padding = 0;
    if (text.endsWith("=="))
        padding = 2;
    else if (text.endsWith('='))
        padding = 1;
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    quint32 bits = 0;
    // The padding characters are left out of the loop; an "=" anywhere else gets -1 and rejects
    // the text.
    for (qsizetype i = 0; i < text.size() - padding; ++i) {
        const int v = value(text.at(i));
        if (v < 0)
            return std::nullopt;
        bits = (bits << 6) | quint32(v);
        // Four characters give 24 bits, i.e. three bytes.
        if (i % 4 == 3) {
            out.append(char(bits >> 16)).append(char(bits >> 8)).append(char(bits));
            bits = 0;
        }
    }
    // Two characters hold 12 bits, and the top 8 are the byte: "TQ==" gives T=19, Q=16, bits =
    // 19*64+16 = 1232 and 1232>>4 = 77. Three characters hold 18 bits, i.e. two bytes.
    if (padding == 2) {
        out.append(char(bits >> 4));
    } else if (padding == 1) {
        out.append(char(bits >> 10)).append(char(bits >> 2));
    }
    return out;
}

bool isWellFormedHostField(const QByteArray &field)
{
    // A plain host field only has to be non-empty; names are not checked.
    if (!field.startsWith('|'))
        return !field.isEmpty();
    // Hashed: "|1|" base64(salt) "|" base64(HMAC-SHA1(salt, name)), the only kind OpenSSH writes.
    const QList<QByteArray> parts = field.split('|');
    // The leading "|" makes the first part empty, and only version "1" is accepted.
    if (parts.size() != 4 || !parts.at(0).isEmpty() || parts.at(1) != "1")
        return false;
    const std::optional<QByteArray> salt = decodeBase64(parts.at(2));
    const std::optional<QByteArray> hash = decodeBase64(parts.at(3));
    // 20 bytes is the size of an SHA-1 output, used for both salt and HMAC.
    return salt && hash && salt->size() == 20 && hash->size() == 20;
}

} // namespace

namespace KnownHosts {

bool isWellFormedLine(const QByteArray &line)
{
    // Fields may be separated by runs of spaces or tabs.
    static const QRegularExpression space(QStringLiteral("[ \\t]+"));
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith('@'))
        return false;
    // A NUL byte is refused before the line can reach libssh2.
    if (trimmed.contains('\0'))
        return false;
    // Latin-1 keeps bytes one-to-one, so the base64 check sees the raw characters.
    const QStringList fields = QString::fromLatin1(trimmed).split(space, Qt::SkipEmptyParts);
    // Host, key type and key are required; anything after them, such as a comment, is allowed.
    if (fields.size() < 3)
        return false;
    const std::optional<QByteArray> key = decodeBase64(fields.at(2).toLatin1());
    // The key type only has to be non-empty; libssh2 decides whether it knows it.
    return isWellFormedHostField(fields.at(0).toLatin1()) && !fields.at(1).isEmpty() && key.has_value();
}

QString path()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

// ("Example", 22) gives "example"; ("Example", 2222) gives "[example]:2222".
QString entryName(const QString &host, int port)
{
    const QString name = host.toLower();
    return port == 22 ? name : QStringLiteral("[%1]:%2").arg(name).arg(port);
}

QString displayName(const QString &host, int port)
{
    // Only a host containing ':' (an IPv6 address) is bracketed: ("::1", 22) gives "[::1]:22".
    // Case is kept, unlike entryName().
    return host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                                           : QStringLiteral("%1:%2").arg(host).arg(port);
}

QString fingerprint(const QByteArray &key, int keyType)
{
    // SHA-256 of the raw key blob; the 32-byte digest is 43 base64 characters once the trailing
    // "=" is left off.
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return typeName(keyType) + QStringLiteral(" key SHA256:")
        + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

Status check(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType)
{
    QFile file(path());
    // A missing or unreadable file, like a failed list, means nothing is known: Unknown, never
    // Changed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Status::Unknown;
    HostList hosts(libssh2_knownhost_init(session));
    if (!hosts)
        return Status::Unknown;

    // Lowercase hex, as the two-field lines hold and isLegacyLine() accepts.
    const QString legacyKey = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex());
    bool legacyOther = false;
    // Line by line rather than libssh2's own file reader, which gives up at the first line it
    // cannot parse (our old lines, markers, key types it does not know).
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QStringList parts = QString::fromUtf8(line).split(QLatin1Char(' '));
        if (isLegacyLine(parts)) {
            // The host is compared exactly, without the port. A matching digest is trusted at
            // once; another digest only marks a possible change.
            if (parts.at(0) == host) {
                if (parts.at(1) == legacyKey)
                    return Status::Trusted;
                legacyOther = true;
            }
            continue;
        }
        if (!isWellFormedLine(line))
            continue;
        // The result is ignored: a line libssh2 refuses simply adds nothing to the list.
        libssh2_knownhost_readline(hosts.get(), line.constData(), size_t(line.size()),
                                   LIBSSH2_KNOWNHOST_FILE_OPENSSH);
    }

    // The bracketed name is passed whole, so that a port-less entry never stands in for another
    // port (libssh2 would fall back to it, OpenSSH does not).
    const QByteArray name = entryName(host, port).toUtf8();
    const int rc = libssh2_knownhost_checkp(hosts.get(), name.constData(), -1, key.constData(), size_t(key.size()),
                                            LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW
                                                | keyBit(keyType),
                                            nullptr);
    if (rc == LIBSSH2_KNOWNHOST_CHECK_MATCH)
        return Status::Trusted;
    // A two-field line with another digest counts only when libssh2 found no match: that line plus
    // a current entry holding this key still gives Trusted.
    if (rc == LIBSSH2_KNOWNHOST_CHECK_MISMATCH || legacyOther)
        return Status::Changed;
    return Status::Unknown;
}

bool add(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType)
{
    QByteArray line = entryLine(session, host, port, key, keyType);
    // The entry is built before the folder or file is touched, so a libssh2 failure leaves no
    // trace.
    if (line.isEmpty() || !preparePrivateFolder())
        return false;
    const QString filePath = path();
    // O_APPEND puts the write at the end; the 0600 mode covers only a new file, and the fchmod()
    // below covers an existing one.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    // A file edited by hand may lack its final line feed; do not glue the entry onto its last line.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    // Reads the last byte; when it is not a line feed, one is put before the entry.
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
        line.prepend('\n');
    // A short write counts as failure.
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    ::close(fd);
    if (!written)
        qCWarning(sshLog()) << "[HOSTKEY] cannot append to" << filePath;
    return written;
}

bool replace(LIBSSH2_SESSION *session, const QString &host, int port, const QByteArray &key, int keyType)
{
    // The file must already exist and be readable, otherwise this gives false; a first entry goes
    // through add().
    const QByteArray entry = entryLine(session, host, port, key, keyType);
    QFile file(path());
    if (entry.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray before = file.readAll();
    file.close();

    const QByteArray name = entryName(host, port).toUtf8();
    const QByteArray type = keyTypeName(key);
    QByteArray after;
    // Each kept piece gets its line feed back, removed lines leave nothing behind, and every other
    // line is kept byte for byte.
    for (const QByteArray &line : before.split('\n')) {
        if (!listsKey(line, name, host, type))
            after += line + '\n';
    }
    // "a\nb\n" splits into "a", "b", "" and is rebuilt as "a\nb\n\n", so one line feed is cut.
    // "a\nb" becomes "a\nb\n", then "a\nb", and gets its line feed back below.
    after.chop(1); // split() gave one piece more than there were line feeds
    if (!after.isEmpty() && !after.endsWith('\n'))
        after += '\n';
    after += entry;

    // The file as it was, as ssh-keygen keeps it.
    const QString backup = path() + QStringLiteral(".old");
    // The backup goes first: if it cannot be written, known_hosts is left untouched.
    QSaveFile old(backup);
    if (!old.open(QIODevice::WriteOnly) || old.write(before) != before.size() || !old.commit()) {
        qCWarning(sshLog()) << "[HOSTKEY] cannot write" << backup;
        return false;
    }
    QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner);
    // QSaveFile writes a temporary file and renames it over known_hosts on commit, so readers see
    // the old or the new file, never half of it.
    QSaveFile replaced(path());
    if (!replaced.open(QIODevice::WriteOnly) || replaced.write(after) != after.size() || !replaced.commit()) {
        qCWarning(sshLog()) << "[HOSTKEY] cannot rewrite" << path();
        return false;
    }
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace KnownHosts
