#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One terminal cell, 12 bytes: the character and its width in `code`, colours and attributes
// in `fg` and `bg` laid out as the emulator keeps them, so a change message is copied without
// translation. Colour words: bits 0-23 the colour (palette index or 0xRRGGBB), bits 24-25 the
// colour mode.
struct TermCell
{
    enum ColourMode : quint32 { DefaultColour = 0, Palette16 = 1, Palette256 = 2, Rgb = 3 };
    enum Code : quint32 {
        CodePointMask = 0x1FFFFF, // 0: the cell holds no character
        WideFlag = 1u << 21,      // occupies this column and the next
        ContinuationFlag = 1u << 22, // right half of the wide character before it, or (with a
                                     // character) one that takes no column
        ClusterFlag = 1u << 23,   // several code points; the row keeps the text
    };
    enum FgFlag : quint32 {
        InverseFlag = 1u << 26,
        BoldFlag = 1u << 27,
        UnderlineFlag = 1u << 28,
        InvisibleFlag = 1u << 30,
        StrikethroughFlag = 1u << 31,
    };
    enum BgFlag : quint32 {
        ItalicFlag = 1u << 26,
        DimFlag = 1u << 27,
        UnderlineStyleShift = 28, // three bits: an UnderlineStyle other than the plain one
        OverlineFlag = 1u << 31,
    };
    enum UnderlineStyle : quint32 { NoUnderline = 0, SingleUnderline, DoubleUnderline, CurlyUnderline,
                                    DottedUnderline, DashedUnderline };

    quint32 code = 0;
    quint32 fg = 0;
    quint32 bg = 0;

    uint codePoint() const { return code & CodePointMask; }
    bool hasCharacter() const { return (code & (CodePointMask | ClusterFlag)) != 0; }
    bool isWide() const { return code & WideFlag; }
    bool isContinuation() const { return code & ContinuationFlag; }
    bool isCluster() const { return code & ClusterFlag; }

    static ColourMode modeOf(quint32 colour) { return ColourMode((colour >> 24) & 3); }
    // Only the bits of the colour's mode: the emulator leaves an earlier RGB value's bits in
    // place when a palette colour replaces it.
    static quint32 valueOf(quint32 colour)
    {
        switch (modeOf(colour)) {
        case Palette16:
        case Palette256:
            return colour & 0xFF;
        case Rgb:
            return colour & 0xFFFFFF;
        case DefaultColour:
            break;
        }
        return 0;
    }
    static quint32 colour(ColourMode mode, quint32 value) { return (quint32(mode) << 24) | (value & 0xFFFFFF); }

    bool bold() const { return fg & BoldFlag; }
    bool dim() const { return bg & DimFlag; }
    bool italic() const { return bg & ItalicFlag; }
    bool underline() const { return underlineStyle() != NoUnderline; }
    UnderlineStyle underlineStyle() const
    {
        const quint32 style = (bg >> UnderlineStyleShift) & 7;
        if (style != NoUnderline && style <= DashedUnderline)
            return UnderlineStyle(style);
        return fg & UnderlineFlag ? SingleUnderline : NoUnderline;
    }
    bool overline() const { return bg & OverlineFlag; }
    bool inverse() const { return fg & InverseFlag; }
    bool invisible() const { return fg & InvisibleFlag; }
    bool strikethrough() const { return fg & StrikethroughFlag; }
    // Colours and attributes together: cells that paint alike compare equal.
    bool sameLook(const TermCell &other) const { return fg == other.fg && bg == other.bg; }
};

// A hyperlink a program put on cells from..to-1 of a row.
struct TermLink
{
    int from = 0;
    int to = 0;
    QString uri;
};

// One line of cells; the rare cells of several code points (a letter with combining marks)
// and the hyperlinks keep their text beside the cells.
struct TermRow
{
    QList<TermCell> cells;
    QHash<int, QString> clusters;
    QList<TermLink> links;
    bool wrapped = false; // continues the line before it (the text ran past the last column)

    int size() const { return int(cells.size()); }
    bool isEmpty() const { return cells.isEmpty(); }
    const TermCell &at(int col) const { return cells.at(col); }
    // The cell's characters; empty for a cell without one and for a continuation.
    QString text(int col) const;
    // The row as text: a blank for a cell without a character, nothing for a continuation.
    QString toString() const;
};

using TermLines = QList<TermRow>;

inline QString TermRow::text(int col) const
{
    const TermCell &cell = cells.at(col);
    if (cell.isCluster())
        return clusters.value(col);
    const uint cp = cell.codePoint();
    if (cp == 0)
        return QString();
    return QStringView(QChar::fromUcs4(cp)).toString();
}

inline QString TermRow::toString() const
{
    QString out;
    out.reserve(cells.size());
    for (int col = 0; col < cells.size(); ++col) {
        const TermCell &cell = cells.at(col);
        if (cell.isContinuation())
            continue;
        if (cell.isCluster())
            out += clusters.value(col);
        else if (cell.codePoint() == 0)
            out += QLatin1Char(' ');
        else if (cell.codePoint() > 0xFFFF)
            out += QStringView(QChar::fromUcs4(cell.codePoint()));
        else
            out += QChar(char16_t(cell.codePoint()));
    }
    return out;
}
