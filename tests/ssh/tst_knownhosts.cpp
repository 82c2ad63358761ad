/*
 * Checks KnownHosts::isWellFormedLine against one known_hosts line per data row, covering plain,
 * hashed and tab-separated lines as well formed, and bad hashes, salts and keys, NUL or binary
 * bytes, markers and comments as not. Each row then writes its line followed by a valid entry for
 * [server.example]:2222 to KnownHosts::path(). KnownHosts::check must still report that host as
 * Trusted with the fixed ed25519 key, whatever came before.
 */
#include "KnownHosts.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>

// Lines of ~/.ssh/known_hosts that libssh2 must never see, and the entries after them that must
// still count. No server needed: the key is a fixed one.
namespace {

const QByteArray kKey = "AAAAC3NzaC1lZDI1NTE5AAAAIMYaGvjAuoBormFRxqn2abQX5mXYNjIKqW2tmJT6G7PI";

QByteArray hashedName(const QByteArray &name, const QByteArray &salt)
{
    // The hashed form is "|1|", the base64 salt, "|", then the base64 HMAC-SHA1 of the name keyed
    // by the salt.
    return "|1|" + salt.toBase64() + '|'
        + QMessageAuthenticationCode::hash(name, salt, QCryptographicHash::Sha1).toBase64();
}

} // namespace

class tst_KnownHosts : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void tst_KnownHosts::lines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("wellFormed");

    // A 20-byte salt is as long as a SHA-1 digest, so the salt and hash fields are both 28 base64
    // characters. The 19-byte hash row also encodes to 28 characters and differs only in its
    // decoded length.
    const QByteArray salt(20, 's');
    const QByteArray key = " ssh-ed25519 " + kKey;
    QTest::newRow("plain names") << "other.example,10.0.0.9" + key << true;
    QTest::newRow("hashed") << hashedName("other.example", salt) + key << true;
    QTest::newRow("tabs and a comment") << "other.example\tssh-ed25519\t" + kKey + " me@here" << true;
    // The line that made libssh2 write past its buffer: a 34-character hash.
    QTest::newRow("hash of 34 characters") << "|1|AAAA|" + QByteArray(34, 'A') + key << false;
    // The hash field of a valid line is paired with the 4-character salt "AAAA", which decodes to
    // only 3 bytes.
    QTest::newRow("short salt") << "|1|AAAA|" + hashedName("x", salt).split('|').at(3) + key << false;
    QTest::newRow("hash of 19 bytes") << "|1|" + salt.toBase64() + '|' + QByteArray(19, 'h').toBase64() + key
                                      << false;
    QTest::newRow("salt not base64") << "|1|" + QByteArray(27, '!') + "=|" + salt.toBase64() + key << false;
    QTest::newRow("unknown hash kind") << "|2|" + salt.toBase64() + '|' + salt.toBase64() + key << false;
    QTest::newRow("extra field in hash") << hashedName("x", salt) + "|AAAA" + key << false;
    QTest::newRow("key of two extra characters") << "other.example ssh-ed25519 " + kKey + "AA" << false;
    QTest::newRow("key with padding inside") << "other.example ssh-ed25519 AA==" + kKey << false;
    QTest::newRow("no key") << QByteArray("other.example ssh-ed25519") << false;
    QTest::newRow("NUL byte") << QByteArray("other\0example", 13) + key << false;
    QTest::newRow("marker") << "@revoked other.example" + key << false;
    QTest::newRow("comment") << "# other.example" + key << false;
    static const char binary[] = "\xff\xfe|1|\x01\x02|\x80 \x9b[31m \x00\x01";
    // sizeof - 1 drops only the literal's terminating NUL and keeps the NUL inside it.
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << false;
}

void tst_KnownHosts::lines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, wellFormed);
    QCOMPARE(KnownHosts::isWellFormedLine(line), wellFormed);

    // Whatever the line, the entry after it still vouches for its host.
    const QString path = KnownHosts::path();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    // Truncate leaves exactly this row's line and the trusted entry in the file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(line + "\n[server.example]:2222 ssh-ed25519 " + kKey + '\n');
    file.close();
    LIBSSH2_SESSION *session = libssh2_session_init();
    QVERIFY(session);
    // Port 2222 matches the bracketed [host]:port entry, and the key is passed as decoded bytes.
    const KnownHosts::Status status = KnownHosts::check(session, QStringLiteral("server.example"), 2222,
                                                        QByteArray::fromBase64(kKey), LIBSSH2_HOSTKEY_TYPE_ED25519);
    // The session is freed before the compare, so a failing QCOMPARE does not leave it behind.
    libssh2_session_free(session);
    QCOMPARE(status, KnownHosts::Status::Trusted);
}

VELMO_TEST_MAIN(tst_KnownHosts)
#include "tst_knownhosts.moc"
