/*
 * Signs release documents for tests. Any existing signature is dropped, the rest becomes the bytes
 * that ReleaseTrust::signedBytes gives, and the signature over them is stored in base64 under
 * "signature". The build's key is read once per process; the stranger key is new on each call.
 */
#include "ReleaseSigner.h"

#include "ReleaseTrust.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

QJsonObject signWith(EVP_PKEY *key, const QJsonObject &document)
{
    QJsonObject result = document;
    result.remove(QStringLiteral("signature"));
    const QByteArray message = ReleaseTrust::signedBytes(result);
    unsigned char signature[64];
    size_t length = sizeof(signature);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named, as EVP_DigestSign needs for Ed25519, which signs the message in one
    // call. A null key or any failing step ends the test program.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1
        || EVP_DigestSign(ctx.get(), signature, &length, reinterpret_cast<const unsigned char *>(message.constData()),
                          size_t(message.size())) != 1) {
        qFatal("cannot sign a release document");
    }
    result.insert(QStringLiteral("signature"),
                  QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(signature), int(length)).toBase64()));
    return result;
}

} // namespace

namespace ReleaseSigner {

QString keyPath()
{
    return QStringLiteral(VELMO_TEST_SIGNING_KEY);
}

QJsonObject sign(const QJsonObject &document)
{
    // Read and parsed on first use only; an unreadable PEM leaves a null key, which signWith turns
    // into qFatal.
    static const Key key = [] {
        QFile file(keyPath());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no test release key at %s", qPrintable(keyPath()));
        const QByteArray pem = file.readAll();
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
        return Key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    }();
    return signWith(key.get(), document);
}

QJsonObject signWithStrangerKey(const QJsonObject &document)
{
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    return signWith(key.get(), document);
}

} // namespace ReleaseSigner
