#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A 32-byte key derived from a password with scrypt, the parameters stored beside what it
// protects so later versions can make them dearer. Used for the master password and for
// backup passphrases.
struct ScryptParams
{
    quint64 n = 0;
    quint32 r = 0;
    quint32 p = 0;
    QByteArray salt;

    // Parameters that take about a quarter of a second here, with a fresh 16-byte salt.
    static ScryptParams fresh();
    // Within the bounds this program accepts from a file: a power of two N, memory at most 1 GiB.
    bool isUsable() const;

    QJsonObject toJson() const;
    static ScryptParams fromJson(const QJsonObject &object);
};

namespace PassphraseKey {

// Empty bytes when the parameters are unusable or scrypt fails.
QByteArray derive(const QString &password, const ScryptParams &params);

// The key protected under a derived key, in the stored form of CryptoManager (Base64).
QByteArray wrap(const QByteArray &key, const QByteArray &wrappingKey);

enum class Unwrap { Ok, Damaged, WrongKey };
// A wrapped value of the wrong size is damaged; one of the right size that does not open was
// made under another password (or edited, which looks the same).
Unwrap unwrap(const QByteArray &wrapped, const QByteArray &wrappingKey, QByteArray *key);

} // namespace PassphraseKey
