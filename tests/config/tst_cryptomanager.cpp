/*
 * Checks the value format that CryptoManager produces against fixed vectors and against an
 * independent Python implementation. A protected value is the Base64 of one format byte 0x01, a
 * 12-byte IV, a 16-byte tag and the ciphertext. initTestCase writes a known master key into
 * GlobalConfig.ini before the ConfigManager singleton first reads it, so later checks through
 * ConfigManager use the same key as testKey(). Every damaged or short input must come back as an
 * empty result.
 */
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "KeyManager.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSettings>

namespace {

// Key 00 01 .. 1f, as GlobalConfig.ini stores it (masked, Base64, "ENC:").
const QByteArray kStoredKey = "ENC:X7m/iNMmKNN3M3GTj65aRuHZ11yat2ud8HJl9K/P2WQ=";
// Python's cryptography AESGCM, key 00..1f, IV a0..ab, plaintext "密码 pass:42", laid out as
// format byte, IV, tag, ciphertext.
const QByteArray kKnownVector = "AaChoqOkpaanqKmqqyzw1IlqGkA2F4wjn7lZWnYDt/rK5UoizwMW9OkzSA==";
// The same plaintext and IV under key 20..3f: another installation's value.
const QByteArray kForeignVector = "AaChoqOkpaanqKmqqyFIya4iDRKebnLK403VBHibkyLTZFag2sBb3oASbw==";

// Builds the 32 bytes 00, 01 .. 1f, the key under which kStoredKey and kKnownVector were made.
QByteArray testKey()
{
    QByteArray key;
    for (int i = 0; i < 32; ++i)
        key.append(char(i));
    return key;
}

} // namespace

class CryptoManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The master key is read once per process: give it a known value before first use, in
        // the form older installations kept it (it moves into the keyring).
        QDir().mkpath(ConfigManager::dataFolder());
        QSettings settings(ConfigManager::globalConfigPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("global/key"), kStoredKey);
        settings.sync();
        // sync() writes the setting to disk first, so the manager finds it when this call makes it
        // read its key.
        QCOMPARE(ConfigManager::instance()->keyManager().key(), testKey());
    }

    void knownVectorDecrypts()
    {
        QCOMPARE(QString::fromUtf8(CryptoManager::decrypt(kKnownVector, testKey())), QStringLiteral("密码 pass:42"));
        // The foreign vector is well formed but fails authentication under testKey(), and decrypt
        // must then return an empty result, not garbled plaintext.
        QVERIFY(CryptoManager::decrypt(kForeignVector, testKey()).isEmpty());
        // The configuration store protects under the key of its own GlobalConfig.ini.
        QCOMPARE(ConfigManager::decryptIfNeeded(QStringLiteral("ENC:") + QString::fromLatin1(kKnownVector)),
                 QStringLiteral("密码 pass:42"));
    }

    // Needs python3 with the cryptography package. The script splits the raw bytes at 1, 13 and 29
    // and passes the ciphertext followed by the tag, the order AESGCM.decrypt expects. A bad tag
    // raises an exception, so a non-zero exit code means the value did not verify. The output is
    // hex so the UTF-8 bytes pass through stdout unchanged.
    void independentImplementationReadsOurValues()
    {
        const QByteArray plain = QStringLiteral("Zugang ü 密码").toUtf8();
        const QByteArray protectedValue = CryptoManager::encrypt(plain, testKey());
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(
            "import base64, sys\n"
            "from cryptography.hazmat.primitives.ciphers.aead import AESGCM\n"
            "raw = base64.b64decode(sys.argv[2])\n"
            "assert raw[0] == 1\n"
            "iv, tag, ct = raw[1:13], raw[13:29], raw[29:]\n"
            "sys.stdout.write(AESGCM(bytes.fromhex(sys.argv[1])).decrypt(iv, ct + tag, None).hex())\n"),
            QString::fromLatin1(testKey().toHex()), QString::fromLatin1(protectedValue)});
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(QByteArray::fromHex(python.readAllStandardOutput()), plain);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("utf-8") << QStringLiteral("pässwört 密码").toUtf8();
        QTest::newRow("zero bytes") << QByteArray(5, '\0');
        QTest::newRow("long") << QByteArray(100000, 'k');
    }

    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        const QByteArray protectedValue = CryptoManager::encrypt(plain, testKey());
        const QByteArray raw = QByteArray::fromBase64(protectedValue);
        // GCM adds no padding, so the raw value is 29 header bytes plus the plaintext: 29 for the
        // empty row, 100029 for the long one.
        QCOMPARE(raw.size(), 29 + plain.size());
        QCOMPARE(raw.at(0), char(0x01));
        QCOMPARE(CryptoManager::decrypt(protectedValue, testKey()), plain);
    }

    void freshIvPerCall()
    {
        const QByteArray a = CryptoManager::encrypt("same", testKey());
        const QByteArray b = CryptoManager::encrypt("same", testKey());
        QVERIFY(a != b);
        QVERIFY(QByteArray::fromBase64(a).mid(1, 12) != QByteArray::fromBase64(b).mid(1, 12));
        QCOMPARE(CryptoManager::decrypt(a, testKey()), QByteArray("same"));
        QCOMPARE(CryptoManager::decrypt(b, testKey()), QByteArray("same"));
    }

    // These are offsets into the raw value of encrypt("password"). Offset 1 lies in the IV, 13..28
    // is the tag, and the eight plaintext bytes give ciphertext at 29..36.
    void damagedValuesGiveEmpty_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("iv") << 1;
        QTest::newRow("first tag byte") << 13;
        QTest::newRow("last tag byte") << 28;
        QTest::newRow("first ciphertext byte") << 29;
        QTest::newRow("last ciphertext byte") << 29 + 7;
    }

    void damagedValuesGiveEmpty()
    {
        QFETCH(int, offset);
        QByteArray raw = QByteArray::fromBase64(CryptoManager::encrypt("password", testKey()));
        raw[offset] = char(raw[offset] ^ 0x01);
        QVERIFY(CryptoManager::decrypt(raw.toBase64(), testKey()).isEmpty());
    }

    // 29 bytes is the shortest well-formed value, so both 28-byte rows fall below it. The
    // truncated row is a real value for "abc" (32 bytes) cut down to 28.
    void shortValuesGiveEmpty_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not base64") << QByteArray("!!!");
        QTest::newRow("28 bytes") << QByteArray(28, 'a').toBase64();
        QTest::newRow("truncated value") << QByteArray::fromBase64(CryptoManager::encrypt("abc", testKey())).left(28).toBase64();
    }

    void shortValuesGiveEmpty()
    {
        QFETCH(QByteArray, input);
        QVERIFY(CryptoManager::decrypt(input, testKey()).isEmpty());
    }
};

VELMO_TEST_MAIN(CryptoManagerTest)
#include "tst_cryptomanager.moc"
