#pragma once

#include <QByteArray>
#include <QString>

// The per-installation 256-bit master key that protects saved secrets, kept in the "global"
// group of the settings file it is given. Read from (or created in) that file on first use and
// kept until reload(). Owned by the configuration store; GUI thread only.
class KeyManager
{
public:
    explicit KeyManager(QString configPath);

    QByteArray key() const;

    // Reads the key again, after an import has put another one into the file.
    void reload();

    // Reads the masked key from the "global" group of the given INI file; a missing, unmasked
    // or wrongly sized key is replaced by a fresh one, which is stored there.
    static QByteArray loadOrCreateKey(const QString &configPath);
    // The key held in a stored form ("ENC:" and the masked key in Base64), or empty bytes
    // when the text is no usable key.
    static QByteArray unmaskKey(const QString &stored);

private:
    QString m_configPath;
    // Empty until first use: an installation without secrets keeps its file free of a key.
    mutable QByteArray m_key;
};
