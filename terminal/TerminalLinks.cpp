#include "TerminalLinks.h"

#include <QRegularExpression>

#include <algorithm>

namespace TerminalLinks {

namespace {

// Characters that end a sentence rather than an address when they come last.
bool isTrailingPunctuation(QChar c)
{
    return QStringLiteral(".,;:!?'\"。，、；：！？").contains(c);
}

// Drops trailing punctuation and closing brackets that have no opening partner inside.
int trimmedLength(const QString &text)
{
    int length = int(text.size());
    while (length > 0) {
        const QChar last = text.at(length - 1);
        if (isTrailingPunctuation(last)) {
            --length;
            continue;
        }
        const int pair = QStringLiteral(")]}>").indexOf(last);
        if (pair >= 0) {
            const QChar open = QStringLiteral("([{<").at(pair);
            const QStringView inside = QStringView(text).left(length);
            if (inside.count(open) < inside.count(last)) {
                --length;
                continue;
            }
        }
        break;
    }
    return length;
}

// A scheme with "://", or "mailto:".
const char kSchemes[] = "(?:(?:https?|ftp|sftp|ssh|file)://|mailto:)";

} // namespace

bool isOpenableUrl(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^") + QLatin1String(kSchemes) + QStringLiteral("[^\\s]"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(address).hasMatch();
}

QList<Link> findLinks(const QString &text)
{
    // A known scheme, then everything up to white space or a quote.
    static const QRegularExpression url(QStringLiteral("\\b") + QLatin1String(kSchemes) + QStringLiteral("[^\\s<>\"'`]+"),
                                        QRegularExpression::CaseInsensitiveOption);
    // A run of path characters followed by ":line" and maybe ":column"; checked below for a
    // folder or a file extension, so that times and ports do not count.
    static const QRegularExpression pathLine(QStringLiteral("(?<![\\w.+~/-])([\\w.+~/-]+):\\d+(?::\\d+)?(?![\\w/])"));
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z]\\w*$"));

    QList<Link> links;
    auto it = url.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int length = trimmedLength(match.captured());
        if (length == 0)
            continue;
        Link link;
        link.start = int(match.capturedStart());
        link.length = length;
        link.target = match.captured().left(length);
        link.url = true;
        links.append(link);
    }
    auto paths = pathLine.globalMatch(text);
    while (paths.hasNext()) {
        const QRegularExpressionMatch match = paths.next();
        const QString path = match.captured(1);
        if (!path.contains(QLatin1Char('/')) && !extension.match(path).hasMatch())
            continue;
        const int start = int(match.capturedStart());
        const bool insideUrl = std::any_of(links.cbegin(), links.cend(), [start](const Link &link) {
            return start >= link.start && start < link.start + link.length;
        });
        if (insideUrl)
            continue;
        Link link;
        link.start = start;
        link.length = int(match.capturedLength());
        link.target = match.captured();
        links.append(link);
    }
    std::sort(links.begin(), links.end(), [](const Link &a, const Link &b) { return a.start < b.start; });
    return links;
}

Link linkAt(const QString &text, int index)
{
    const QList<Link> links = findLinks(text);
    for (const Link &link : links) {
        if (index >= link.start && index < link.start + link.length)
            return link;
    }
    return {};
}

} // namespace TerminalLinks
