#pragma once

#include <QByteArray>

// AES-256-GCM protection of small values (passwords, key-file paths) under a 32-byte key,
// the master key of the configuration store. Protected form, Base64-encoded: 0x01, 12-byte IV,
// 16-byte tag, ciphertext.
class CryptoManager
{
public:
    static QByteArray encrypt(const QByteArray &plain, const QByteArray &key);
    // The plaintext, or empty bytes for anything damaged, truncated or under another key.
    static QByteArray decrypt(const QByteArray &base64, const QByteArray &key);
};
