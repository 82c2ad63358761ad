/*
 * Checks release documents and packages. isSigned takes the "signature" member, Base64-decodes it
 * to exactly 64 bytes and verifies it with OpenSSL's one-shot EVP_DigestVerify over signedBytes,
 * using the Ed25519 public key parsed from the PEM compiled into the program. packageSha256 reads
 * a hash from a manifest and fileSha256 computes one from a file, so callers can compare the two.
 * isAllowedAddress checks a URL's scheme. The OpenSSL key, context and BIO sit in unique_ptrs with
 * small deleters, so each early return frees them.
 */
#include "ReleaseTrust.h"

#include "ReleaseKey.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

const QString kSignatureKey = QStringLiteral("signature");

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct DigestFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};

std::unique_ptr<EVP_PKEY, KeyFree> releaseKey()
{
    // sizeof counts the literal's terminating NUL, hence the minus one in the buffer length.
    static const char pem[] = VELMO_RELEASE_PUBLIC_KEY_PEM;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem, int(sizeof(pem) - 1)));
    if (!bio)
        return nullptr;
    // The key is parsed again on every call; a parse failure leaves it null, and isSigned then
    // returns false.
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // Only an Ed25519 key is a release key; anything else must not verify anything.
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return key;
}

} // namespace

QByteArray ReleaseTrust::signedBytes(const QJsonObject &document)
{
    QJsonObject rest = document;
    rest.remove(kSignatureKey);
    return QJsonDocument(rest).toJson(QJsonDocument::Compact);
}

bool ReleaseTrust::isSigned(const QJsonObject &document)
{
    const QJsonValue value = document.value(kSignatureKey);
    if (!value.isString())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // An Ed25519 signature is 64 bytes; a wrong length or any Base64 error is refused before
    // OpenSSL is called.
    if (!decoded || decoded.decoded.size() != 64)
        return false;
    const auto key = releaseKey();
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    // No digest is given, as Ed25519 requires: it signs the message itself rather than a prehash.
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    const QByteArray message = signedBytes(document);
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(decoded.decoded.constData()),
                            size_t(decoded.decoded.size()),
                            reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
        == 1;
}

QString ReleaseTrust::packageSha256(const QJsonObject &manifest, const QString &type)
{
    // A missing level at any step yields an empty object, so the chain ends in an empty string
    // instead of failing.
    return manifest.value(QLatin1String("files")).toObject().value(platformKey()).toObject()
        .value(type).toObject().value(QLatin1String("sha256")).toString().toLower();
}

QString ReleaseTrust::fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray block = file.read(8192);
        // An empty block with an error set means the read failed, and a partial hash must not be
        // returned.
        if (block.isEmpty() && file.error() != QFileDevice::NoError)
            return QString();
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool ReleaseTrust::isAllowedAddress(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
#ifdef VELMO_TEST_BUILD
    return url.scheme() == QLatin1String("http");
#else
    return false;
#endif
}
