#pragma once

#include <QLocale>
#include <QString>

// Sizes, speeds and system errors as the user reads them: in the language the window speaks,
// not in the language of the machine's locale. Sizes and speeds on the GUI thread (they read the
// language in force); errors on any thread.
namespace LocaleText {

// The locale of the interface language in force.
QLocale locale();
// "0 字节", "1.5 kB", "3.2 MB" (powers of 1024, one decimal).
QString dataSize(qint64 bytes);
// dataSize per second; "--" for no speed.
QString speed(double bytesPerSecond);
// An errno value (a socket, a file, a process) in words; the common ones translated.
QString systemError(int errorNumber);
// A getaddrinfo() failure in words; the common ones translated.
QString resolverError(int code);

} // namespace LocaleText
