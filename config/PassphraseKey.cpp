/*
 * Turns a password into a 32-byte key with OpenSSL's scrypt and protects another key under that
 * derived key. ScryptParams carries the cost settings and salt, travels through toJson and
 * fromJson, and must pass isUsable before derive will run scrypt; fresh makes default settings
 * with a random salt. The derived key then goes to wrap or unwrap, which both go through
 * CryptoManager. Buffers that held the password or key bytes are wiped with wipeBytes once they
 * are no longer needed.
 */
#include "PassphraseKey.h"

#include "CryptoManager.h"
#include "SecureKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr quint64 kDefaultN = quint64(1) << 16;
constexpr quint32 kDefaultR = 8;
constexpr quint32 kDefaultP = 1;
constexpr int kSaltSize = 16;
constexpr quint64 kMaxMemory = quint64(1) << 30;
// Format byte, IV, tag and the 32 key bytes.
constexpr int kWrappedSize = 1 + 12 + 16 + SecureKey::kSize;

// An estimate of scrypt's memory use in bytes. With the defaults this is 128*8*65536 + 128*8*1 =
// 67,109,888, about 64 MiB.
quint64 memoryNeeded(const ScryptParams &params)
{
    return 128 * quint64(params.r) * params.n + 128 * quint64(params.r) * params.p;
}

} // namespace

ScryptParams ScryptParams::fresh()
{
    ScryptParams params;
    params.n = kDefaultN;
    params.r = kDefaultR;
    params.p = kDefaultP;
    params.salt.resize(kSaltSize);
    // If the random source fails, the salt is left empty. isUsable refuses an empty salt, so
    // derive then returns no key instead of one made from an unsalted password.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(params.salt.data()), kSaltSize) != 1)
        params.salt.clear();
    return params;
}

bool ScryptParams::isUsable() const
{
    const bool powerOfTwo = n >= 2 && (n & (n - 1)) == 0;
    // Each bound is checked on its own and the total memory is checked too. For example n = 2^24
    // with r = 8 is inside the N limit, but it needs 2 GiB, so it is refused.
    return powerOfTwo && n <= (quint64(1) << 24) && r >= 1 && r <= 64 && p >= 1 && p <= 16
        && salt.size() >= 8 && salt.size() <= 64 && memoryNeeded(*this) <= kMaxMemory;
}

QJsonObject ScryptParams::toJson() const
{
    return {{QStringLiteral("kdf"), QStringLiteral("scrypt")},
            {QStringLiteral("n"), double(n)},
            {QStringLiteral("r"), double(r)},
            {QStringLiteral("p"), double(p)},
            {QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())}};
}

ScryptParams ScryptParams::fromJson(const QJsonObject &object)
{
    ScryptParams params;
    if (object.value(QStringLiteral("kdf")).toString() != QLatin1String("scrypt"))
        return params;
    // Whole numbers only; anything else stays 0 and fails isUsable().
    auto whole = [&](const char *name) -> quint64 {
        const double value = object.value(QLatin1String(name)).toDouble(-1);
        return value >= 0 && value <= double(quint64(1) << 40) && value == double(quint64(value)) ? quint64(value) : 0;
    };
    params.n = whole("n");
    // r and p are clamped before they are narrowed to 32 bits. A stored 2^32 + 8 therefore becomes
    // 2^20 and fails isUsable, instead of wrapping round to a valid-looking 8.
    params.r = quint32(qMin<quint64>(whole("r"), 1u << 20));
    params.p = quint32(qMin<quint64>(whole("p"), 1u << 20));
    params.salt = QByteArray::fromBase64(object.value(QStringLiteral("salt")).toString().toLatin1());
    return params;
}

QByteArray PassphraseKey::derive(const QString &password, const ScryptParams &params)
{
    if (!params.isUsable())
        return QByteArray();
    QByteArray utf8 = password.toUtf8();
    QByteArray key(SecureKey::kSize, Qt::Uninitialized);
    // The maxmem limit passed to OpenSSL is the estimate plus a 64 KiB margin. isUsable has
    // already capped the estimate itself at 1 GiB.
    const bool ok = EVP_PBE_scrypt(utf8.constData(), size_t(utf8.size()),
                                   reinterpret_cast<const unsigned char *>(params.salt.constData()),
                                   size_t(params.salt.size()), params.n, params.r, params.p,
                                   memoryNeeded(params) + 65536, reinterpret_cast<unsigned char *>(key.data()),
                                   size_t(key.size()))
        == 1;
    wipeBytes(utf8);
    // On failure the output buffer is wiped and cleared, so the caller gets empty bytes rather
    // than uninitialised memory.
    if (!ok)
        wipeBytes(key);
    return key;
}

QByteArray PassphraseKey::wrap(const QByteArray &key, const QByteArray &wrappingKey)
{
    return CryptoManager::encrypt(key, wrappingKey);
}

PassphraseKey::Unwrap PassphraseKey::unwrap(const QByteArray &wrapped, const QByteArray &wrappingKey, QByteArray *key)
{
    // A decoded length other than 61 bytes (format byte, IV, tag and key) cannot hold a wrapped
    // key. It is reported as damaged before any decryption is tried.
    if (QByteArray::fromBase64(wrapped).size() != kWrappedSize)
        return Unwrap::Damaged;
    QByteArray plain = CryptoManager::decrypt(wrapped, wrappingKey);
    if (plain.size() != SecureKey::kSize) {
        wipeBytes(plain);
        return Unwrap::WrongKey;
    }
    *key = plain;
    wipeBytes(plain);
    return Unwrap::Ok;
}
