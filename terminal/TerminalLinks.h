#pragma once

#include <QList>
#include <QString>

// Links in terminal text: web and file addresses with a scheme, and file paths followed by
// ":line" (compiler and grep output). Pure functions; used by TerminalWidget.
namespace TerminalLinks {

struct Link
{
    int start = -1; // index of the first character in the text
    int length = 0;
    QString target;   // the link's text
    bool url = false; // an address with a scheme, which a browser can open
    bool isValid() const { return start >= 0; }
};

// Every link in one line of text, in order.
QList<Link> findLinks(const QString &text);

// The link that covers the character at index, or an invalid link.
Link linkAt(const QString &text, int index);

// Whether an address has one of the schemes a browser may be asked to open.
bool isOpenableUrl(const QString &address);

} // namespace TerminalLinks
