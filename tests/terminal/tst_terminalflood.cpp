/*
 * Checks that the terminal's shortcuts for large output leave exactly the state that a
 * byte-by-byte parse leaves. pictureScript is evaluated inside an engine and returns the active
 * buffer's lines cell by cell with colours and attributes, together with the cursor, scroll
 * positions and pen, so two engines are compared by comparing these values.
 * printsAsTheEmulatorDoes feeds one stream in pieces to three engines and expects equal pictures
 * and join state. floodsSkipTheParser counts calls into the emulator's write path during a flood.
 * sameAsParsingEveryByte sends a stream to a shown TerminalWidget and compares its engine with a
 * reference engine that parses everything.
 */
#include "EngineTestSupport.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QTimer>

// Floods that skip unseen text (plain or coloured) end exactly where parsing every byte ends:
// same buffer lines, cells and attributes, same cursor, pen and viewport.
class TestTerminalFlood : public QObject
{
    Q_OBJECT

    // The whole active buffer of an engine, every cell with its attributes, and the cursor.
    static QString pictureScript()
    {
        // Each line starts with 'w ' when it continues a wrapped line, else two spaces. A {fg
        // mode:fg/bg mode:bg/bold italic underline inverse} group is written only where it differs
        // from the cell before it on the same line. Empty cells print '_', and widths other than 1
        // add '^' and the width, so the second half of a wide character shows as '_^0'. The pen is
        // read from the input handler's current attributes, including the underline style and
        // colour.
        return QStringLiteral(
            "(function () {"
            "  var b = term.buffer.active, cell = b.getNullCell(), lines = [];"
            "  for (var y = 0; y < b.length; y++) {"
            "    var line = b.getLine(y), out = line.isWrapped ? 'w ' : '  ', previous = '';"
            "    for (var c = 0; c < term.cols; c++) {"
            "      line.getCell(c, cell);"
            "      var look = cell.getFgColorMode() + ':' + cell.getFgColor() + '/' + cell.getBgColorMode() + ':'"
            "                 + cell.getBgColor() + '/' + cell.isBold() + cell.isItalic() + cell.isUnderline()"
            "                 + cell.isInverse();"
            "      if (look !== previous) { out += '{' + look + '}'; previous = look; }"
            "      out += (cell.getChars() || '_') + (cell.getWidth() === 1 ? '' : '^' + cell.getWidth());"
            "    }"
            "    lines.push(out);"
            "  }"
            "  var pen = term._core._inputHandler._curAttrData;"
            "  return { type: b.type, lines: lines, x: b.cursorX, y: b.cursorY, base: b.baseY,"
            "           viewport: b.viewportY, length: b.length,"
            "           pen: [pen.fg, pen.bg, pen.extended.underlineStyle, pen.extended.underlineColor] };"
            "})()");
    }

    // Line i gets foreground 30 + i % 8 and is reset before its CR LF; for i = 9 that is ESC[31m,
    // then "9 coloured", then ESC[0m.
    static QString coloured(int from, int to)
    {
        QString out;
        for (int i = from; i <= to; ++i)
            out += QStringLiteral("\x1b[3%1m%2 coloured\x1b[0m\r\n").arg(i % 8).arg(i);
        return out;
    }

    // Every %1 in the pattern becomes the line number, since QString::arg fills all occurrences of
    // the lowest marker; numbered(1, 2, "%1 lf", LF) gives "1 lf", LF, "2 lf", LF.
    static QString numbered(int from, int to, const QString &pattern, const QString &end = QStringLiteral("\r\n"))
    {
        QString out;
        for (int i = from; i <= to; ++i)
            out += pattern.arg(i) + end;
        return out;
    }

private slots:
    void sameAsParsingEveryByte_data()
    {
        QTest::addColumn<QString>("stream");
        // Rows with false here (wide characters with LF only, and a scroll region) expect the
        // widget to skip nothing.
        QTest::addColumn<bool>("skips");
        QTest::addColumn<bool>("streamed"); // arrives over many event-loop passes while the engine works

        const QString plain = QStringLiteral("%1 the quick brown fox");
        QTest::newRow("plain lines") << numbered(1, 12000, plain) << true << false;
        QTest::newRow("coloured lines") << coloured(1, 12000) << true << false;
        QTest::newRow("colours across line ends")
            << numbered(1, 12000, QStringLiteral("\x1b[1;3%1m%1 opens\r\n%1 still bold\x1b[22m, not\r\n\x1b[0m%1 plain"))
            << true << false;
        // The final pen keeps bold, underline, inverse, a 256-colour foreground and a 24-bit
        // background, so the compared pen is not the default one.
        QTest::newRow("pen left set at the end")
            << coloured(1, 12000) + QStringLiteral("\x1b[1;4;7;38;5;100;48;2;1;2;3mtail") << true << false;
        QTest::newRow("256 colours and 24-bit colours")
            << numbered(1, 12000, QStringLiteral("\x1b[38;5;%1m%1\x1b[48;2;%1;20;30m x \x1b[49m\x1b[39m y"))
            << true << false;
        // Colon forms: curly underline, a 24-bit foreground with an empty colour-space field and
        // an underline colour, ending with an underline colour left set.
        QTest::newRow("colon sub-parameters")
            << numbered(1, 12000, QStringLiteral("\x1b[4:3m\x1b[38:2::10:20:%1m%1 curly\x1b[58:5:9m u\x1b[0m\x1b[4:0m"))
                   + QStringLiteral("\x1b[58:2::1:2:3m\x1b[mend")
            << true << false;
        QTest::newRow("coloured wide characters")
            << numbered(1, 12000, QString::fromUtf8("\x1b[32m%1 中文字符\x1b[0m ｶﾀｶﾅ \x1b[7m한국어\x1b[27m e\u0301"))
            << true << false;
        QTest::newRow("coloured tabs") << numbered(1, 12000, QStringLiteral("\x1b[33m%1\tcol\t\x1b[1mx\x1b[0m\ty"))
                                       << true << false;
        QTest::newRow("coloured wrapped lines")
            << numbered(1, 12000, QStringLiteral("\x1b[35m%1 ") + QString(150, QLatin1Char('w'))
                                      + QStringLiteral("\x1b[0m") + QString(60, QLatin1Char('v')))
            << true << false;
        QTest::newRow("coloured lines ending in LF only")
            << numbered(1, 12000, QStringLiteral("\x1b[3%1m%1 lf\x1b[0m"), QStringLiteral("\n")) << true << false;
        // The number, a space and 97 z's pass 80 columns, so each line wraps before its LF.
        QTest::newRow("lines ending in LF only that wrap")
            << numbered(1, 12000, QStringLiteral("%1 ") + QString(97, QLatin1Char('z')), QStringLiteral("\n"))
            << true << false;
        QTest::newRow("wide characters in lines ending in LF only")
            << numbered(1, 12000, QString::fromUtf8("%1 中文"), QStringLiteral("\n")) << false << false;
        // Floods broken by an erase-line, a cursor move and a cursor-hide sequence, with pens
        // still set when each flood resumes.
        QTest::newRow("coloured span ending in other sequences")
            << coloured(1, 12000) + QStringLiteral("\x1b[1;31m\x1b[2Kerased") + coloured(12001, 24000)
                   + QStringLiteral("\x1b[4m\x1b[5;10Hup there\x1b[?25l") + coloured(24001, 24010)
            << true << false;
        QTest::newRow("coloured lines arriving while parsed") << coloured(1, 60000) << true << true;
        // The number, a space and 200 w's wrap each line over three rows.
        QTest::newRow("long wrapped lines") << numbered(1, 12000, QStringLiteral("%1 ") + QString(200, QLatin1Char('w')))
                                            << true << false;
        QTest::newRow("CJK text") << numbered(1, 12000, QString::fromUtf8("%1 中文字符 ｶﾀｶﾅ 한국어 e\u0301")) << true << false;
        QTest::newRow("lines ending in LF only") << numbered(1, 12000, QStringLiteral("%1 lf"), QStringLiteral("\n"))
                                                << true << false;
        QTest::newRow("escapes near the boundaries")
            << numbered(1, 12000, plain) + QStringLiteral("\x1b[1;31m") + numbered(12001, 24000, plain)
                   + QStringLiteral("\x1b[0mtail \x1b[5b") + numbered(24001, 36000, plain)
                   + QStringLiteral("\x1b[5;10Hup there\x1b[?25l") + numbered(36001, 36010, plain)
            << true << false;
        // The drawing fills the engine's first chunk exactly, so the flood after it is skipped
        // with the cursor still high up, over rows that still hold text.
        QString drawing = QStringLiteral("\x1b[1;44m\x1b[20;5Hdrawn below\x1b[22;70Hand here\x1b[0m");
        // Absolute moves to row 3, six characters each, are added until the drawing is within 20
        // characters of 4096.
        while (drawing.size() < 4096 - 20)
            drawing += QStringLiteral("\x1b[3;1H");
        // The last move pads its row number with zeros so that it ends exactly at 4096: two
        // characters for ESC [, the zeros, then 3H. It leaves the cursor on row 3.
        drawing += QStringLiteral("\x1b[") + QString(4096 - drawing.size() - 4, QLatin1Char('0')) + QStringLiteral("3H");
        QTest::newRow("flood over lines drawn further down") << drawing + numbered(1, 12000, plain) << true << false;
        // In a scroll region the flood must not be skipped; ESC [ r at the end clears the region
        // again.
        QTest::newRow("scroll region keeps every line")
            << QStringLiteral("\x1b[2;20r") + numbered(1, 12000, plain) + QStringLiteral("\x1b[r") << false << false;
        // The stream ends in a prompt without a line end, so the cursor is left mid-line.
        QTest::newRow("no line end after the flood") << numbered(1, 12000, plain) + QStringLiteral("$ half") << true << false;
        // The streamed rows have lines arriving from a timer while the engine is still working.
        QTest::newRow("plain lines arriving while parsed") << numbered(1, 60000, plain) << true << true;
        QTest::newRow("escapes near the boundaries arriving while parsed")
            << numbered(1, 30000, plain) + QStringLiteral("\x1b[1;31m") + numbered(30001, 60000, plain)
                   + QStringLiteral("\x1b[0mtail \x1b[5b") + numbered(60001, 90000, plain) + QStringLiteral("$ ")
            << true << true;
    }

    // Our quick print of plain ASCII, and the quick writer that takes ASCII, line ends and pen
    // changes straight into the buffer, leave every cell, the cursor and the pen as the
    // emulator's own print and parser do, whatever state they meet.
    void printsAsTheEmulatorDoes_data()
    {
        QTest::addColumn<QString>("stream");
        QTest::addColumn<int>("resizeAt"); // where every engine is resized to 100x30 (-1: never)
        QTest::addColumn<bool>("full"); // every engine's buffer is full before the stream
        // With resizeAt -1 and full false, the stream goes into an empty 80x24 buffer without a
        // resize.
        QTest::newRow("plain and coloured lines") << numbered(1, 300, QStringLiteral("%1 plain")) + coloured(1, 300) << -1 << false;
        QTest::newRow("lines wider than the screen")
            << numbered(1, 200, QStringLiteral("%1 ") + QString(170, QLatin1Char('w'))) + QString(79, QLatin1Char('e'))
                   + QStringLiteral("x\r\n") + QString(80, QLatin1Char('f')) + QStringLiteral("\x1b[1mg") << -1 << false;
        // Carriage returns and column moves put ASCII over the halves of wide characters.
        QTest::newRow("ASCII over wide characters")
            << QString::fromUtf8("中文中文中文\rab\r\n中文中文\x1b[3Gxyz\r\n中文\x1b[2Gq\r\nab中cd文\x1b[4Gzz\r\n") << -1 << false;
        QTest::newRow("wide characters and marks after ASCII")
            << QString::fromUtf8("abc中d\u0301e\u200dfg😀h\ufe0fi\r\nxy\u0308z ｶﾀｶﾅ\r\n") << -1 << false;
        QTest::newRow("wide character at the last column")
            << QString(79, QLatin1Char('a')) + QString::fromUtf8("中b\r\n") + QString(78, QLatin1Char('a'))
                   + QString::fromUtf8("中b") << -1 << false;
        // Insert mode (ESC [ 4 h) shifts existing cells right, once near the start and once on a
        // line of 70 characters, where 20 inserted characters push cells past the edge.
        QTest::newRow("insert mode") << QStringLiteral("abcdef\r\x1b[4hXY\x1b[4lZ\r\n") + QString(70, QLatin1Char('k'))
                                            + QStringLiteral("\r\x1b[4h") + QString(20, QLatin1Char('i'))
                                            + QStringLiteral("\x1b[4l") << -1 << false;
        // The special graphics set is chosen both by ESC ( 0 and by shift-out, and taken back by
        // ESC ( B and by shift-in.
        QTest::newRow("line drawing charset") << QStringLiteral("\x1b(0lqqk x\x1b(B lqqk\r\n\x0elqk\x0fmqj\r\n") << -1 << false;
        QTest::newRow("hyperlinks") << QStringLiteral("a \x1b]8;;http://example.com/\x07link\x1b]8;;\x07 b\r\n") << -1 << false;
        // Auto-wrap is off for 100 characters, then on again for another 100.
        QTest::newRow("no auto-wrap") << QStringLiteral("\x1b[?7l") + QString(100, QLatin1Char('n'))
                                             + QStringLiteral("\r\n\x1b[?7h") + QString(100, QLatin1Char('y')) << -1 << false;
        QTest::newRow("extended attributes")
            << QStringLiteral("\x1b[4:3;58:5:9mcurly\x1b[0m \x1b[4:2;58:2::1:2:3mdouble\x1b[24m plain\x1b[53mover\x1b[0m") << -1 << false;
        // Background colours and bold change on every line over 5100 lines, then 40 lines mix
        // 256-colour and 24-bit pens with LF only.
        QTest::newRow("coloured backgrounds past a full buffer")
            << numbered(1, 5100, QStringLiteral("\x1b[4%1m%1 bg\x1b[1;3%1m bold\x1b[22m"), QStringLiteral("\r\n"))
                   + numbered(1, 40, QStringLiteral("\x1b[0;38;5;%1;48;2;1;2;%1m%1 lf"), QStringLiteral("\n")) << -1 << false;
        QTest::newRow("pens with extended attributes past a full buffer")
            << numbered(1, 5100, QStringLiteral("\x1b[4:3;58:5:%1m%1 curly\x1b[24m\x1b[53m over\x1b[m\x1b[59m"))
                   + QStringLiteral("\x1b]8;;http://example.com/\x07link\r\n\x1b]8;;\x07\x1b[4mtail") << -1 << false;
        QTest::newRow("line ends at the last column and in a scroll region")
            << numbered(1, 30, QStringLiteral("%1 ") + QString(77, QLatin1Char('c')), QStringLiteral("\n"))
                   + QStringLiteral("\x1b[5;10r")
                   + numbered(1, 30, QStringLiteral("\x1b[7m%1\x1b[27m ") + QString(80, QLatin1Char('r')), QStringLiteral("\n"))
                   + QStringLiteral("\x1b[r\x1b[?1049h") + numbered(1, 30, QStringLiteral("\x1b[3%1malt %1"))
                   + QStringLiteral("\x1b[?1049l") << -1 << false;
        // Before the buffer is full, where the native writer moves down the screen and adds lines.
        QTest::newRow("blank lines added in erase colours")
            << QStringLiteral("\x1b[44m") + numbered(1, 60, QStringLiteral("%1 blue"), QStringLiteral("\n"))
                   + QStringLiteral("\x1b[0m\x1b[48;5;%1m").arg(200) + numbered(1, 40, QStringLiteral("%1 wrap ") + QString(90, QLatin1Char('w')))
            << -1 << false;
        // Ten wrapped lines, then 30 short lines with LF only written over them from the top, then
        // 200 characters from row 5.
        QTest::newRow("line feeds over wrapped lines on the screen")
            << numbered(1, 10, QStringLiteral("%1 ") + QString(150, QLatin1Char('w'))) + QStringLiteral("\x1b[H")
                   + numbered(1, 30, QStringLiteral("%1 over"), QStringLiteral("\n")) + QStringLiteral("\x1b[5;1H")
                   + QString(200, QLatin1Char('v'))
            << -1 << false;
        // Moves that would go past column 80, and writes at the last and next-to-last columns.
        QTest::newRow("cursor past the last column")
            << QString(80, QLatin1Char('p')) + QStringLiteral("\x1b[1C\x1b[80Gq\x1b[2;80Hrs\x1b[3;79Htuv") << -1 << false;
        // Past a full buffer, where the native writer recycles lines: wraps at the last column,
        // pens crossing line ends and left set, 256-colour, 24-bit and colon forms, erase colours
        // of blank lines after a coloured pen.
        QTest::newRow("wrapping at the bottom of a full buffer")
            << numbered(1, 100, QStringLiteral("\x1b[3%1m%1 ") + QString(150, QLatin1Char('w')) + QStringLiteral("\x1b[0m"),
                        QStringLiteral("\n"))
                   + QString(80, QLatin1Char('e')) + QStringLiteral("\r\n") + QString(160, QLatin1Char('f'))
            << -1 << true;
        QTest::newRow("pens across line ends in a full buffer")
            << numbered(1, 100, QStringLiteral("\x1b[1;4%1m%1 opens\r\n%1 \x1b[38;5;%1mstill\x1b[22m\x1b[48;2;%1;2;3m\r\n"
                                              "\x1b[38:2::%1:20:30m%1 colon\x1b[0m\x1b[7mrev\x1b[27m"))
                   + QStringLiteral("\x1b[1;4;7;38;5;100;48;2;1;2;3mleft set\r\n\n\n")
            << -1 << true;
        QTest::newRow("a resize between writes")
            << coloured(1, 100) + numbered(1, 100, QStringLiteral("\x1b[4%1m%1 ") + QString(90, QLatin1Char('r')))
            << int(coloured(1, 50).size() + 7) << true;
        QTest::newRow("the alternate screen")
            << QStringLiteral("\x1b[?1049h\x1b[44m") + coloured(1, 100)
                   + numbered(1, 50, QStringLiteral("%1 ") + QString(100, QLatin1Char('a')), QStringLiteral("\n"))
                   + QStringLiteral("\x1b[?1049l") + coloured(1, 100)
            << -1 << true;
    }

    void printsAsTheEmulatorDoes()
    {
        QFETCH(QString, stream);
        QFETCH(int, resizeAt);
        QFETCH(bool, full);
        // Three engines get the same pieces: quick writes through the write buffer with its usual
        // print, writer through TerminalCore.writeNow, and emulators through the write buffer with
        // print set to the function stored as print.emulatorPrint.
        TerminalEngine quick;
        TerminalEngine writer;
        TerminalEngine emulators;
        const QByteArray setup = "resizeTerminal(80, 24);"
                                 "globalThis.rawWrite = function (data) {"
                                 "  const b = term._core._writeBuffer; b.write(data); b._innerWrite(); };";
        QVERIFY(quick.wrapper.eval(setup));
        QVERIFY(writer.wrapper.eval("resizeTerminal(80, 24);"
                                    "globalThis.rawWrite = function (data) { TerminalCore.writeNow(data); };"));
        QVERIFY(emulators.wrapper.eval(setup + "const p = Object.getPrototypeOf(term._core._inputHandler);"
                                               "p.print = p.print.emulatorPrint;"));
        // The print now on the prototype has no emulatorPrint of its own, which shows that the
        // replacement took place.
        QVERIFY(emulators.value(QStringLiteral("!Object.getPrototypeOf(term._core._inputHandler).print.emulatorPrint"))
                    .toBool());
        // 5100 numbered lines go first, so the stream meets a full buffer in each engine.
        if (full) {
            const QString lines = numbered(1, 5100, QStringLiteral("%1 full"));
            for (TerminalEngine *engine : {&quick, &writer, &emulators})
                QVERIFY(engine->wrapper.call(QStringLiteral("rawWrite"), lines));
        }
        // Pieces of changing length, so that print's ranges start and end anywhere.
        for (qsizetype at = 0, n = 1; at < stream.size(); at += n, n = n % 37 + 5) {
            // The resize happens once, before the piece whose range holds resizeAt; -1 never
            // matches because at starts at 0.
            if (resizeAt >= at && resizeAt < at + n) {
                for (TerminalEngine *engine : {&quick, &writer, &emulators})
                    QVERIFY(engine->wrapper.eval("resizeTerminal(100, 30);"));
            }
            QVERIFY(quick.wrapper.call(QStringLiteral("rawWrite"), stream.mid(at, n)));
            QVERIFY(writer.wrapper.call(QStringLiteral("rawWrite"), stream.mid(at, n)));
            QVERIFY(emulators.wrapper.call(QStringLiteral("rawWrite"), stream.mid(at, n)));
        }
        // The parser's precedingJoinState must match as well, not only the visible cells.
        const QString joinState = QStringLiteral("term._core._inputHandler._parser.precedingJoinState");
        QCOMPARE(quick.value(pictureScript()), emulators.value(pictureScript()));
        QCOMPARE(quick.value(joinState), emulators.value(joinState));
        QCOMPARE(writer.value(pictureScript()), emulators.value(pictureScript()));
        QCOMPARE(writer.value(joinState), emulators.value(joinState));
    }

    // Once each pen has been met, a flood of plain or coloured lines is written without the
    // emulator's parser (which takes under a megabyte a second here), into a full buffer or one
    // still filling.
    void floodsSkipTheParser_data()
    {
        QTest::addColumn<QString>("stream");
        QTest::addColumn<bool>("filled"); // the buffer is full and every pen met before
        QTest::newRow("plain lines") << numbered(1, 3000, QStringLiteral("%1 the quick brown fox")) << true;
        // A new terminal's first screen and scrollback fill up without the parser too.
        QTest::newRow("plain lines into an empty buffer")
            << numbered(1, 3000, QStringLiteral("%1 the quick brown fox")) << false;
        QTest::newRow("wrapping lines into an empty buffer")
            << numbered(1, 3000, QStringLiteral("%1 ") + QString(150, QLatin1Char('w')), QStringLiteral("\n")) << false;
        // Lines in a few colours each: the number, then the colour.
        const auto paletted = [](const QString &pattern, const QString &end) {
            QString out;
            for (int i = 1; i <= 3000; ++i)
                out += pattern.arg(i).arg(i % 8) + end;
            return out;
        };
        QTest::newRow("coloured lines ending in LF only")
            << paletted(QStringLiteral("%1 \x1b[01;3%2mname\x1b[0m \x1b[38;5;%2msize\x1b[39m"), QStringLiteral("\n"))
            << true;
        QTest::newRow("colon and 24-bit colours")
            << paletted(QStringLiteral("\x1b[38:2::%2:2:3m%1\x1b[48;2;1;%2;3m x\x1b[m"), QStringLiteral("\r\n")) << true;
        QTest::newRow("wrapping lines") << numbered(1, 3000, QStringLiteral("\x1b[35m%1 ") + QString(150, QLatin1Char('w')),
                                                    QStringLiteral("\n"))
                                        << true;
    }

    void floodsSkipTheParser()
    {
        QFETCH(QString, stream);
        QFETCH(bool, filled);
        TerminalEngine engine;
        // countedWrite puts wrappers over the write buffer's write, the parser's parse and the
        // handler's print and lineFeed. Each wrapper adds to slow and then calls the original. It
        // writes through TerminalCore.writeNow and then deletes the wrappers.
        QVERIFY(engine.wrapper.eval("resizeTerminal(80, 24);"
                                    "globalThis.slow = 0;"
                                    "globalThis.countedWrite = function (data) {"
                                    "  const h = term._core._inputHandler;"
                                    "  const watched = [[term._core._writeBuffer, 'write'], [h._parser, 'parse'],"
                                    "                   [h, 'print'], [h, 'lineFeed']];"
                                    "  for (const [o, name] of watched) {"
                                    "    const f = o[name];"
                                    "    o[name] = function () { slow++; return f.apply(o, arguments); };"
                                    "  }"
                                    "  TerminalCore.writeNow(data);"
                                    "  for (const [o, name] of watched) delete o[name];"
                                    "};"));
        // Fills the buffer and meets every pen once.
        if (filled)
            QVERIFY(engine.wrapper.call(QStringLiteral("TerminalCore.writeNow"), QString(6000, QLatin1Char('\n')) + stream));
        // The stream goes in 32768-character chunks, each wrapped and counted on its own.
        for (qsizetype at = 0; at < stream.size(); at += 32768)
            QVERIFY(engine.wrapper.call(QStringLiteral("countedWrite"), stream.mid(at, 32768)));
        // The emulator's print, line feed and parser: at most for the lines where a chunk cut a
        // sequence in two.
        QVERIFY2(engine.integer(QStringLiteral("slow")) < 30,
                 qPrintable(QStringLiteral("%1 calls for 3000 lines").arg(engine.integer(QStringLiteral("slow")))));
    }

    void sameAsParsingEveryByte()
    {
        QFETCH(QString, stream);
        QFETCH(bool, skips);
        QFETCH(bool, streamed);

        // The widget must be shown and its screen ready, with the same column count as its view,
        // before its size is read.
        TerminalWidget w;
        w.resize(640, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.isScreenReady() && w.screenCols() == w.view()->columns());
        const int cols = w.screenCols();
        const int rows = w.screenRows();

        // The same size in a plain engine that parses every byte.
        TerminalEngine reference;
        // The reference writes synchronously through the write buffer, in the same 8192-character
        // pieces that the widget gets.
        QVERIFY(reference.wrapper.eval(QStringLiteral("resizeTerminal(%1, %2);"
                                                      "globalThis.rawWrite = function (data) {"
                                                      "  const b = term._core._writeBuffer; b.write(data); b._innerWrite(); };")
                                           .arg(cols)
                                           .arg(rows)
                                           .toUtf8()));
        for (qsizetype at = 0; at < stream.size(); at += 8192) {
            qsizetype n = qMin<qsizetype>(8192, stream.size() - at);
            QVERIFY(reference.wrapper.call(QStringLiteral("rawWrite"), stream.mid(at, n)));
        }

        // The widget gets the stream as the server sends it: in pieces, faster than it parses;
        // all at once, or sixteen pieces per event-loop pass while the engine works.
        qsizetype sent = 0;
        // send passes up to the given number of 8192-character slices on from where the last call
        // stopped; sent is shared with the waits below.
        const auto send = [&](int pieces) {
            for (int i = 0; i < pieces && sent < stream.size(); ++i, sent += 8192)
                w.onRemoteSshOutput(stream.mid(sent, 8192));
        };
        QTimer arrivals;
        QObject::connect(&arrivals, &QTimer::timeout, &w, [&] { send(16); });
        // When streamed, a zero-interval timer sends 16 pieces per event-loop pass. Otherwise size
        // / 8192 + 1 pieces cover everything in one go; 20000 characters, for example, give 3
        // slices.
        if (streamed)
            arrivals.start(0);
        else
            send(int(stream.size() / 8192 + 1));
        // Every piece must first be handed over, then the widget's pending output drained, each
        // within two minutes.
        QTRY_VERIFY_WITH_TIMEOUT(sent >= stream.size(), 120000);
        arrivals.stop();
        QTRY_VERIFY_WITH_TIMEOUT(w.pendingOutputSize() == 0, 120000);
        // This is retried for up to ten seconds until the widget's engine shows the same picture
        // as the reference.
        QTRY_COMPARE_WITH_TIMEOUT(engineValue(w, pictureScript()), reference.value(pictureScript()), 10000);
        // skippedOutput must be above zero exactly when the row expects skipping.
        QCOMPARE(w.skippedOutput() > 0, skips);
        // And the grid shows what the emulator holds.
        QTRY_COMPARE_WITH_TIMEOUT(w.viewportTop(), engineViewportY(w), 10000);
    }
};

VELMO_TEST_MAIN(TestTerminalFlood)
#include "tst_terminalflood.moc"
