/*
 * Protects single values with OpenSSL AES-256-GCM. Each call builds its own cipher context, which
 * the unique_ptr deleter frees on every path. encrypt draws a fresh random 12-byte IV per call and
 * packs the format byte, IV, tag and ciphertext before Base64 encoding. decrypt splits that same
 * layout and relies on the GCM tag check to reject altered bytes or another key. Either side
 * returns empty bytes on failure, never partial output.
 */
#include "CryptoManager.h"

#include "Logging.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kIvSize = 12;
constexpr int kTagSize = 16;
// 1 + 12 + 16 = 29 bytes come before the ciphertext.
constexpr int kHeaderSize = 1 + kIvSize + kTagSize;
constexpr char kFormat = 0x01;

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

} // namespace

QByteArray CryptoManager::encrypt(const QByteArray &plain, const QByteArray &key)
{
    QByteArray iv(kIvSize, Qt::Uninitialized);
    QByteArray tag(kTagSize, Qt::Uninitialized);
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;

    CipherContext ctx(EVP_CIPHER_CTX_new());
    // A short-circuit chain: the first failing step skips the rest. A key of any size other than
    // 32 fails before any OpenSSL call. GCM needs no padding, so the ciphertext is as long as the
    // plaintext, and Final adds 0 bytes.
    const bool ok = ctx && key.size() == 32 && RAND_bytes(bytes(iv), kIvSize) == 1
        && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(iv)) == 1
        && EVP_EncryptUpdate(ctx.get(), bytes(cipher), &length, bytes(plain), int(plain.size())) == 1
        && EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + length, &finalLength) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    if (!ok) {
        // Never hand out a value that would not decrypt.
        qCWarning(appLog) << "[CRYPTO] Encryption failed";
        return QByteArray();
    }
    // Example: a 10-byte plaintext gives 1+12+16+10 = 39 bytes, which is 52 Base64 characters.
    return (QByteArray(1, kFormat) + iv + tag + cipher).toBase64();
}

QByteArray CryptoManager::decrypt(const QByteArray &base64, const QByteArray &key)
{
    const QByteArray raw = QByteArray::fromBase64(base64);
    // Anything shorter than the 29-byte header is rejected. Exactly 29 bytes means an empty
    // ciphertext, which decrypts to empty bytes if the tag matches.
    if (raw.size() <= kHeaderSize - 1)
        return QByteArray();
    // The IV, tag and ciphertext are taken at fixed offsets after the first byte.
    const QByteArray iv = raw.mid(1, kIvSize);
    QByteArray tag = raw.mid(1 + kIvSize, kTagSize);
    const QByteArray cipher = raw.mid(kHeaderSize);
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;

    CipherContext ctx(EVP_CIPHER_CTX_new());
    // The expected tag is set after the data and before Final. Final fails on a mismatch, so a
    // wrong key or changed bytes give empty output.
    const bool ok = ctx
        && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(iv)) == 1
        && EVP_DecryptUpdate(ctx.get(), bytes(plain), &length, bytes(cipher), int(cipher.size())) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1
        && EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + length, &finalLength) == 1;
    if (!ok)
        return QByteArray();
    // The buffer was sized to the ciphertext. It is cut to what Update and Final actually
    // produced.
    plain.truncate(length + finalLength);
    return plain;
}
