#pragma once

#include <QJsonObject>
#include <QString>

// Signs release documents the way scripts/make-release-index.py does: with the test build's own
// release key (made when the build was configured), or with a throwaway key nobody trusts.
namespace ReleaseSigner {

// The document with a "signature" by the test build's release key.
QJsonObject sign(const QJsonObject &document);
// The document signed by a key made on the spot, which no program of this build trusts.
QJsonObject signWithStrangerKey(const QJsonObject &document);
// The private release key of the test build, for the release script's --key.
QString keyPath();

} // namespace ReleaseSigner
