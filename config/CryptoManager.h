#pragma once

#include <QByteArray>

// AES-256-GCM protection of small values (passwords, key-file paths) under the master key.
// Protected form, Base64-encoded: 0x01, 12-byte IV, 16-byte tag, ciphertext.
class CryptoManager
{
public:
    static QByteArray encrypt(const QByteArray &plain);
    // The plaintext, or empty bytes for anything damaged, truncated or under another key.
    static QByteArray decrypt(const QByteArray &base64);
};
