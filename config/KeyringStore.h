#pragma once

#include <QByteArray>
#include <QString>

// The desktop's Secret Service (GNOME Keyring, KWallet, KeePassXC) through QtKeychain, one
// entry per installation under the service "VelmoShell". Each call waits for the answer in a
// local event loop: the desktop may show its own unlock prompt meanwhile.
namespace KeyringStore {

enum class Result { Ok, NotFound, Refused };

Result read(const QString &entry, QByteArray *data, QString *error);
Result write(const QString &entry, const QByteArray &data, QString *error);
Result remove(const QString &entry, QString *error);

} // namespace KeyringStore
