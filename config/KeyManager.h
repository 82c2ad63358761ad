#pragma once

#include <QByteArray>
#include <QString>

// The per-installation 256-bit master key that protects saved secrets. Read from (or created
// in) GlobalConfig.ini on first use and kept for the life of the process.
class KeyManager
{
public:
    static KeyManager *instance();
    QByteArray key() const;

    // Reads the key again from GlobalConfig.ini, after an import has put another one there.
    void reload();

    // Reads the masked key from the "global" group of the given INI file; a missing, unmasked
    // or wrongly sized key is replaced by a fresh one, which is stored there.
    static QByteArray loadOrCreateKey(const QString &configPath);

private:
    KeyManager();

    QByteArray m_key;
};
