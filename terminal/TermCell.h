#pragma once

#include <QColor>
#include <QList>
#include <QString>

// One painted terminal cell. The change messages carry characters only, so the colours and
// attributes keep their defaults in every cell the program creates.
struct TermCell
{
    QString ch;                 // usually one character; empty for a blank cell
    QColor fg = Qt::lightGray;
    QColor bg = Qt::black;
    bool bold = false;
    bool underline = false;
    bool inverse = false;
    bool isWide = false;         // occupies two columns
    bool isContinuation = false; // right half of a wide character; holds a single space
};

using TermRow = QList<TermCell>;
using TermLines = QList<TermRow>;
