#pragma once

#include <QByteArray>

// One 32-byte key on a memory page of its own: locked in memory where the system allows it,
// left out of core dumps, wiped when cleared and when destroyed. Never logged.
class SecureKey
{
public:
    static constexpr int kSize = 32;

    SecureKey() = default;
    ~SecureKey();
    SecureKey(const SecureKey &) = delete;
    SecureKey &operator=(const SecureKey &) = delete;

    bool isSet() const { return m_set; }
    // Takes a key of kSize bytes and wipes the caller's copy; false for any other size.
    bool take(QByteArray &bytes);
    void clear();
    // The key without a copy: valid until clear(), so callers use it at once and never keep it.
    QByteArray view() const;

private:
    bool preparePage();

    unsigned char *m_page = nullptr;
    bool m_set = false;
};

// Wipes a byte array's content in place (passwords, unwrapped keys, plaintext of secrets).
void wipeBytes(QByteArray &bytes);
void wipeString(QString &text);
