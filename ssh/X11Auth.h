#pragma once

#include <QByteArray>
#include <QString>

// The server only ever learns a made-up cookie for the user's display: each X11 connection it
// opens must present that cookie in its connection setup, which is swapped for the real one on
// its way to the local X server. Anyone else on the server (root included) gets nothing.
namespace X11Auth {

struct Cookies
{
    QByteArray fake; // binary, what the server was given (as hex)
    QByteArray real; // binary, what the local X server expects; the same length
};

// A random cookie as long as real (binary), from the system's CSPRNG; empty on failure.
QByteArray fakeFor(const QByteArray &real);

enum class Verdict { Incomplete, Accepted, Refused };

struct Result
{
    Verdict verdict = Verdict::Incomplete;
    QString reason; // why it was refused
};

// The longest setup packet that can be accepted: the header, the padded name and cookie.
qsizetype acceptedPacketSize(const Cookies &cookies);

// data: what the X client sent so far. Incomplete until the whole setup packet is there (more
// bytes after it are left alone); Accepted when it carries MIT-MAGIC-COOKIE-1 with the fake
// cookie, which *data then has replaced by the real one; Refused otherwise, as early as the
// bytes show it.
Result admit(QByteArray *data, const Cookies &cookies);

} // namespace X11Auth
