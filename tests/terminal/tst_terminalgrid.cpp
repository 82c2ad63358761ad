/*
 * Checks that the widget's cell grid stays an exact copy of the emulator's visible screen. Each
 * test feeds output to the widget, either as canned strings through onRemoteSshOutput or from a
 * live session with a loopback SshServer. It then polls firstDifference. That function reads every
 * visible cell from the emulator through a script, builds the same tuple from the grid with
 * gridCell, and reports the first mismatch. A fresh widget is made in init for each test, while
 * the server is started once, on first need, and kept until cleanupTestCase.
 */
#include "EngineTestSupport.h"
#include "SshServer.h"
#include "SshServerSession.h"
#include "TerminalController.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

// The grid is a cell-exact picture of the emulator: after streams fed in small pieces (so that
// many incremental frames happen), every visible cell of the grid equals the emulator's cell in
// characters, width, colours and attributes. Real full-screen programs run over a loopback sshd.
class TestTerminalGrid : public QObject
{
    Q_OBJECT

    // Every visible cell of the emulator, through its public cell interface:
    // [chars, width, fg mode, fg colour, bg mode, bg colour, attribute bits with the underline
    // style from bit 8, hyperlink address]; default colours as 0.
    static QJsonArray engineCells(TerminalWidget &w)
    {
        // The script returns [viewportY, rows]. Colour modes are shifted right by 24 so they land
        // in the low bits as small numbers, and default colours report 0 whatever the cell stores,
        // matching gridCell. A plain underline with no extended style reports style 1, so style 0
        // always means no underline.
        return engineValue(w, QStringLiteral(
                "(function () {"
                "  var b = term.buffer.active, cell = b.getNullCell(), out = [];"
                "  for (var r = 0; r < term.rows; r++) {"
                "    var line = b.getLine(b.viewportY + r), row = [];"
                "    for (var c = 0; c < term.cols; c++) {"
                "      line.getCell(c, cell);"
                "      var a = (cell.isBold() ? 1 : 0) | (cell.isDim() ? 2 : 0) | (cell.isItalic() ? 4 : 0)"
                "            | (cell.isUnderline() ? 8 : 0) | (cell.isInverse() ? 16 : 0)"
                "            | (cell.isInvisible() ? 32 : 0) | (cell.isStrikethrough() ? 64 : 0)"
                "            | (cell.isOverline() ? 128 : 0);"
                "      var ext = cell.hasExtendedAttrs() ? cell.extended : null;"
                "      var style = ext && ext.underlineStyle ? ext.underlineStyle : cell.isUnderline() ? 1 : 0;"
                "      var link = ext && ext.urlId ? term._core._oscLinkService.getLinkData(ext.urlId) : null;"
                "      row.push([cell.getChars(), cell.getWidth(), cell.getFgColorMode() >>> 24,"
                "                cell.isFgDefault() ? 0 : cell.getFgColor(), cell.getBgColorMode() >>> 24,"
                "                cell.isBgDefault() ? 0 : cell.getBgColor(), a | style << 8, link ? link.uri : '']);"
                "    }"
                "    out.push(row);"
                "  }"
                "  return [b.viewportY, out];"
                "})()"))
            .toArray();
    }

    // Builds the grid's side of the comparison in the same eight-field order as engineCells.
    // Columns past the row's stored cells count as a blank cell of width 1 with default colours.
    // Width is 0 for the trailing half of a wide character, 2 for its leading half and 1
    // otherwise. Colour values go in as doubles because JSON numbers compare as doubles.
    static QJsonArray gridCell(const TermRow &row, int col)
    {
        if (col >= row.size())
            return QJsonArray{QString(), 1, 0, 0, 0, 0, 0, QString()};
        const TermCell &cell = row.at(col);
        // Same bit layout as the script: bold is 1 and overline is 128, and the underline style is
        // shifted to bit 8. So bold with style 2 gives 1 | 2 << 8 = 513.
        const int attributes = (cell.bold() ? 1 : 0) | (cell.dim() ? 2 : 0) | (cell.italic() ? 4 : 0)
            | (cell.underline() ? 8 : 0) | (cell.inverse() ? 16 : 0) | (cell.invisible() ? 32 : 0)
            | (cell.strikethrough() ? 64 : 0) | (cell.overline() ? 128 : 0) | int(cell.underlineStyle()) << 8;
        QString link;
        // A link covers the half-open column range [from, to). If several match, the last one in
        // the list wins because the loop does not stop at a match.
        for (const TermLink &hyperlink : row.links)
            if (col >= hyperlink.from && col < hyperlink.to)
                link = hyperlink.uri;
        return QJsonArray{row.text(col),
                          cell.isContinuation() ? 0 : cell.isWide() ? 2 : 1,
                          int(TermCell::modeOf(cell.fg)),
                          double(TermCell::valueOf(cell.fg)),
                          int(TermCell::modeOf(cell.bg)),
                          double(TermCell::valueOf(cell.bg)),
                          attributes,
                          link};
    }

    // The first visible cell where grid and emulator differ, or an empty string.
    static QString firstDifference(TerminalWidget &w)
    {
        const QJsonArray engine = engineCells(w);
        const int top = engine.at(0).toInt();
        // The viewport top is compared first, since a shifted viewport would make every row
        // mismatch and hide the real cause.
        if (top != w.viewportTop())
            return QStringLiteral("viewport top %1, engine %2").arg(w.viewportTop()).arg(top);
        const QJsonArray rows = engine.at(1).toArray();
        // A row-count mismatch is reported before any cell so the loop below never indexes past
        // the grid's screen.
        if (rows.size() != w.screenRows())
            return QStringLiteral("rows %1, engine %2").arg(w.screenRows()).arg(rows.size());
        const ScreenGrid &grid = w.screen();
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray cells = rows.at(r).toArray();
            // Lines the grid never received become an empty row and are compared as default cells.
            const TermRow row = grid.hasLine(top + r) ? grid.line(top + r) : TermRow();
            for (int c = 0; c < cells.size(); ++c) {
                // A line never received shows as default cells.
                const QJsonArray mine = row.isEmpty() ? QJsonArray{QString(), 1, 0, 0, 0, 0, 0, QString()} : gridCell(row, c);
                // The message carries both tuples in compact JSON plus the grid row's text, so a
                // failing test shows exactly which field differs.
                if (mine != cells.at(c).toArray()) {
                    return QStringLiteral("row %1 col %2: grid %3, engine %4; grid row \"%5\"")
                        .arg(r)
                        .arg(c)
                        .arg(QString::fromUtf8(QJsonDocument(mine).toJson(QJsonDocument::Compact)),
                             QString::fromUtf8(QJsonDocument(cells.at(c).toArray()).toJson(QJsonDocument::Compact)),
                             row.toString());
                }
            }
        }
        return QString();
    }

    // Polls firstDifference until it is empty or timeoutMs passes, because frames reach the grid
    // asynchronously after output is fed. *difference keeps the last mismatch found, so a failing
    // QVERIFY2 prints it.
    static bool settlesEqual(TerminalWidget &w, QString *difference, int timeoutMs = 10000)
    {
        const bool same = QTest::qWaitFor([&] { return (*difference = firstDifference(w)).isEmpty(); }, timeoutMs);
        return same;
    }

    // Text of the widget's viewport cache. Unlike gridText it does not look lines up in the screen
    // grid, so checks on it do not depend on line numbering.
    static QString visibleText(const TerminalWidget &w)
    {
        QStringList lines;
        for (const TermRow &row : w.viewportCache())
            lines << row.toString();
        return lines.join(QLatin1Char('\n'));
    }

    // The grid's rows that the user sees now.
    static QString gridText(const TerminalWidget &w)
    {
        QStringList lines;
        for (int r = 0; r < w.screenRows(); ++r) {
            const int line = w.viewportTop() + r;
            lines << (w.screen().hasLine(line) ? w.screen().line(line).toString() : QString());
        }
        return lines.join(QLatin1Char('\n'));
    }

    // Feeds the stream in pieces of `piece` units, letting a frame pass after each.
    static void feedInPieces(TerminalWidget &w, const QString &stream, int piece)
    {
        // Pieces never split a surrogate pair. For example, with piece 7 and unit 6 a high
        // surrogate, unit 7 is appended and at becomes 1, so the next piece starts at 8.
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            QString part = stream.mid(at, piece);
            if (part.back().isHighSurrogate() && at + piece < stream.size()) {
                part += stream.at(at + piece);
                ++at;
            }
            // The spy exists before the piece is fed, so a frame emitted during onRemoteSshOutput
            // is still counted.
            QSignalSpy frame(w.emulator(), &TerminalEmulator::frame);
            w.onRemoteSshOutput(part);
            frame.wait(200); // a piece that changes nothing visible sends no frame
        }
    }

    static QString lines(int from, int to)
    {
        QString out;
        for (int i = from; i <= to; ++i)
            out += QStringLiteral("history line %1\r\n").arg(i);
        return out;
    }

    // m_w is replaced for every test by init. m_server is made lazily by fullScreenPrograms and
    // lives until cleanupTestCase, so all its rows share one server.
    std::unique_ptr<TerminalWidget> m_w;
    std::unique_ptr<SshServer> m_server;

private slots:
    void init()
    {
        // The fixed size gives every test the same screen dimensions, so row and column counts in
        // the data stay comparable between runs.
        m_w = std::make_unique<TerminalWidget>();
        m_w->resize(660, 420);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        // Waits until the grid's column count agrees with the view's, so no test feeds output
        // before the first layout has sized the screen.
        QTRY_VERIFY(m_w->isScreenReady() && m_w->screenCols() == m_w->view()->columns());
    }

    void cleanup() { m_w.reset(); }

    void cleanupTestCase() { m_server.reset(); }

    // Each row optionally writes `before` in one go and optionally pages up. It then feeds
    // `stream` in pieces and expects the grid to match the emulator afterwards.
    void streams_data()
    {
        QTest::addColumn<QString>("before");   // written at once, before anything else
        QTest::addColumn<bool>("scrollBack");  // then the user pages up
        QTest::addColumn<QString>("stream");   // fed in small pieces

        const QString dash = QStringLiteral("$ "); // dash's prompt: no bracketed paste, ever
        QTest::newRow("tab-separated columns")
            << QString() << false << QStringLiteral("name\tsize\tdate\r\nfoo\t12\t2024-01-01\r\n\tindented\r\n");
        QTest::newRow("cursor-forward gaps")
            << QString() << false << QStringLiteral("a\x1b[5Cb\x1b[3Cc\r\n\x1b[10Cfar\r\n");
        // Erases characters in mid-line (4X from column 5), to the end of line (K), the whole line
        // (2K) and to the start of line (1K), checking that erased cells match exactly.
        QTest::newRow("erase in the middle of a line")
            << QString() << false
            << QStringLiteral("0123456789abcdef\x1b[5G\x1b[4X\r\n0123456789\x1b[4G\x1b[K\r\nxyz\x1b[2K!\r\n"
                              "keep\x1b[1K\r\n");
        QTest::newRow("progress line under dash")
            << dash << false
            << dash + QStringLiteral("./fetch\r\nprogress 10% [##        ]\rprogress 50% [#####     ]\r"
                                     "progress 100% [##########] done\r\n") + dash;
        QTest::newRow("cursor-addressed redraw under dash")
            << dash << false
            << QStringLiteral("printf ...\r\n\x1b[5;10Hmarked\x1b[8;3Hsecond\x1b[2;1Hfirst row\x1b[12;20H\r\n") + dash;
        QTest::newRow("colours and attributes")
            << QString() << false
            << QStringLiteral("\x1b[31mred\x1b[42mon green\x1b[0m \x1b[1;34mbold blue\x1b[0m \x1b[2mdim\x1b[0m "
                              "\x1b[3mitalic\x1b[23m \x1b[4munder\x1b[24m \x1b[7minverse\x1b[27m "
                              "\x1b[8mhidden\x1b[28m \x1b[9mstruck\x1b[0m\r\n"
                              "\x1b[38;5;208m256 orange\x1b[48;5;17m on navy\x1b[0m "
                              "\x1b[38;2;10;200;30mtrue green\x1b[48;2;40;0;90m on violet\x1b[0m\r\n"
                              "\x1b[91;103mbright\x1b[0m \x1b[1;3;4;7;38;5;82;48;2;1;2;3mall\x1b[0m end\r\n"
                              "\x1b[44m\x1b[Kblue to the end\x1b[0m\r\n");
        QTest::newRow("wide and combining characters")
            << QString() << false
            << QString::fromUtf8("中文 ok e\u0301 x\u0308y 😀! \x1b[31m表\x1b[0m|\r\n");
        // Enters the alternate screen (1049h), paints, inserts a line, then leaves with 1049l. The
        // thirty lines written before must be the ones restored on the normal screen.
        QTest::newRow("full-screen program entered and left")
            << lines(1, 30) << false
            << QStringLiteral("\x1b[?1049h\x1b[H\x1b[2J\x1b[7m top bar \x1b[K\x1b[0m\x1b[3;5Hinside\x1b[10;1Hrow ten"
                              "\x1b[2;1H\x1b[Lnew\x1b[?1049lback on the normal screen\r\n");
        QTest::newRow("output while scrolled back")
            << lines(1, 80) << true << lines(81, 120) + QStringLiteral("\x1b[31mlive\x1b[0m\r\n");
        // Over five thousand lines come before paging up, so the live output lands in a buffer
        // that streams expects to renumber its lines.
        QTest::newRow("output while scrolled back in a full buffer")
            << lines(1, 5100) << true << lines(5101, 5140);
        // Sets a scroll region of rows 5 to 10 and writes from row 10, so the three lines scroll
        // only inside it. It then resets the region and writes at row 20.
        QTest::newRow("scroll region")
            << lines(1, 30) << false
            << QStringLiteral("\x1b[5;10r\x1b[10;1Hone\r\ntwo\r\nthree\r\n\x1b[r\x1b[20;1Hafter");
    }

    // The generous 60-second timeout for `before` covers rows that write thousands of lines at
    // once.
    void streams()
    {
        QFETCH(QString, before);
        QFETCH(bool, scrollBack);
        QFETCH(QString, stream);
        TerminalWidget &w = *m_w;
        QString difference;
        if (!before.isEmpty()) {
            w.onRemoteSshOutput(before);
            QVERIFY2(settlesEqual(w, &difference, 60000), qPrintable(difference));
        }
        QString history;
        int top = 0;
        if (scrollBack) {
            // Paging up needs more lines than fit on screen, otherwise there is nothing to scroll
            // to and the view would stay stuck to the bottom.
            QTRY_VERIFY(w.totalLines() > w.visibleRows() && w.visibleRows() > 0);
            // Shift+PageUp is a local scroll action, not a key sent to the server; two pages make
            // sure the view is well above the live bottom.
            QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
            QTest::keyClick(&w, Qt::Key_PageUp, Qt::ShiftModifier);
            QVERIFY2(settlesEqual(w, &difference), qPrintable(difference));
            QVERIFY(!w.isStickToBottom());
            history = gridText(w);
            top = w.viewportTop();
        }
        // Seven units per piece cuts most escape sequences and UTF-8 runs across pieces, which
        // exercises incremental frames.
        feedInPieces(w, stream, 7);
        QVERIFY2(settlesEqual(w, &difference), qPrintable(difference));
        if (scrollBack) {
            // The user keeps reading the same history lines (a full buffer renumbers them).
            QCOMPARE(gridText(w), history);
            // The top may only move down in number, as trimmed lines at the start of a full buffer
            // lower the index of what stays in view.
            QVERIFY(w.viewportTop() <= top);
            QTest::keyClick(&w, Qt::Key_Return); // follows the output again
            // Return only sets the view to follow again; the newline is what produces output to
            // follow, so the top must then pass the old one.
            w.onRemoteSshOutput(QStringLiteral("\r\n"));
            QTRY_VERIFY(w.isStickToBottom() && w.viewportTop() > top);
            QVERIFY2(settlesEqual(w, &difference), qPrintable(difference));
        }
    }

    // What a server, a binary file or a fuzzer may send: after each, the tab goes on showing
    // output, and the grid is the emulator's picture.
    void hostileOutput_data()
    {
        // Each row is output that must neither stop later output from showing nor leave the grid
        // out of step with the emulator.
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("narrowTo"); // columns to shrink to afterwards, or 0

        QTest::newRow("ESC before UTF-8 (1b c3 a9)") << QString::fromUtf8("\x1b\xc3\xa9") << 0;
        QTest::newRow("ESC before an undecodable byte (1b ff)") << QString::fromUtf8("\x1b\xef\xbf\xbd") << 0;
        // A count of INT_MAX, so any arithmetic on the scroll count runs at the edge of int.
        QTest::newRow("largest scroll count") << "\x1b[2147483647S" << 0;
        QTest::newRow("scroll up 100000") << "\x1b[100000S" << 0;
        QTest::newRow("scroll down 100000") << "\x1b[100000T" << 0;
        QTest::newRow("insert 100000 lines") << "\x1b[100000L" << 0;
        QTest::newRow("delete 100000 lines") << "\x1b[100000M" << 0;
        QTest::newRow("repeat a million times") << "x\x1b[1000000b" << 0;
        // 536870912 is 2^29 repeats of the preceding character.
        QTest::newRow("repeat 2^29 times") << "x\x1b[536870912b" << 0;
        QTest::newRow("palette colour after an RGB one")
            << "\x1b[38;2;1;1;1m\x1b[38;5;1mX\x1b[1;38;2;1;1;1m\x1b[38;5;1mB\x1b[0m" << 0;
        QTest::newRow("100000 combining marks") << QStringLiteral("a") + QString(100000, QChar(0x0301)) << 0;
        QTest::newRow("hyperlink") << "\x1b]8;;http://example.com/\x1b\\linked\x1b]8;;\x1b\\ plain" << 0;
        QTest::newRow("underline styles and overline")
            << "\x1b[4:2mdouble\x1b[4:3mcurly\x1b[4:4mdotted\x1b[4:5mdashed\x1b[24;53mover\x1b[0m" << 0;
        QTest::newRow("zero-width space after an escape") << QString::fromUtf8("H\x1b{\u200b") << 0;
        // After this is shown, narrowTo 3 shrinks the screen to three columns, so the wide
        // characters near the right edge are laid out again in a screen narrower than their rows.
        QTest::newRow("wide characters in the last column")
            << QString::fromUtf8("\x1b[?1049hcd\u4e2d\u6587\r\nef\u4e2d\u6587") << 3;
    }

    // With narrowTo set, the grid must match before the resize, so the resize starts from a
    // known-equal screen.
    void hostileOutput()
    {
        QFETCH(QString, output);
        QFETCH(int, narrowTo);
        TerminalWidget &w = *m_w;
        w.onRemoteSshOutput(output);
        if (narrowTo > 0) {
            QString difference;
            QVERIFY2(settlesEqual(w, &difference), qPrintable(difference));
            w.applyTerminalResize(narrowTo, w.screenRows());
        }
        w.onRemoteSshOutput(QStringLiteral("\r\nok\r\n"));
        // "\nok" needs "ok" at the start of a row below the first, which shows the tab still
        // accepts output. Twenty seconds allows for rows with huge counts.
        QTRY_VERIFY_WITH_TIMEOUT(gridText(w).contains(QStringLiteral("\nok")), 20000);
        QString difference;
        QVERIFY2(settlesEqual(w, &difference), qPrintable(difference));
    }

    // Real programs over a loopback server: a tmux split and vim with syntax colouring.
    void fullScreenPrograms_data()
    {
        // start is a shell command that opens the program, shows is text expected on screen once
        // it draws, and quit is typed to leave it.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("quit");

        // -L gives tmux its own socket name and -f /dev/null skips any user config. The quit
        // string kills only that server. The expected text starts with the split's border, then a
        // tab that moves "b" to column 8.
        QTest::newRow("tmux split")
            << "tmux"
            << "tmux -L velmogrid -f /dev/null new-session \\; split-window -h \\; "
               "send-keys 'printf \"a\\tb\\n\\033[31mred pane\\033[0m\\n\"' Enter \\; select-pane -L \\; "
               "send-keys 'ls --color=always /' Enter"
            << QString::fromUtf8("│a       b")
            << "tmux -L velmogrid kill-server\r";
        // -u NONE and -i NONE skip the vimrc and viminfo, so only syntax and number from -c apply.
        // Quit is Escape, then :q! to discard.
        QTest::newRow("vim with syntax colouring")
            << "vim"
            << "cd {scratch} && printf '#include <stdio.h>\\n/* note */\\nint main(void)\\n{\\n    return 42;\\n}\\n'"
               " > grid.c && vim -N -u NONE -i NONE -c 'syntax on' -c 'set filetype=c number' grid.c"
            << "int main(void)"
            << "\x1b:q!\r";
    }

    void fullScreenPrograms()
    {
        QFETCH(QString, program);
        QFETCH(QString, start);
        QFETCH(QString, shows);
        QFETCH(QString, quit);
        // Skipped rather than failed, since both programs are optional on the host running the
        // tests.
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP("program not installed");
        if (!m_server) {
            m_server = std::make_unique<SshServer>();
            VELMO_START_SSH_SERVER(*m_server);
        }
        TerminalWidget &w = *m_w;
        // The unknown loopback host key is accepted for this connection only, so the session can
        // open without a prompt.
        connect(&w, &TerminalWidget::hostKeyUnknown, &w, &TerminalWidget::hostKeyAcceptedOnce);
        const SessionInfo info = sshServerSession(*m_server);
        QSignalSpy connected(w.controller(), &TerminalController::connected);
        w.startSession(info);
        QVERIFY(connected.wait(20000));
        // Each character goes to the view as its own key press with Key_unknown and the character
        // as text, which takes the text-input path of key translation.
        const auto type = [&](const QString &text) {
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(w.view(), &press);
            }
        };
        type(QStringLiteral("echo ready_$((1+2))\r"));
        // The echoed command line holds "ready_$((1+2))", not "ready_3", so a match proves the
        // shell ran it and is ready for the next command.
        QTRY_VERIFY_WITH_TIMEOUT(visibleText(w).contains(QStringLiteral("\nready_3")), 30000);

        // Files the program makes go to the server's own folder, not the account's home.
        type(QString(start).replace(QStringLiteral("{scratch}"), m_server->scratchFolder()) + QLatin1Char('\r'));
        const auto activeBuffer = [&] {
            return engineValue(w, QStringLiteral("term.buffer.active.type")).toString();
        };
        // The alternate buffer shows the program has taken over the screen before its content is
        // checked.
        QTRY_COMPARE_WITH_TIMEOUT(activeBuffer(), QStringLiteral("alternate"), 30000);
        const bool shown = QTest::qWaitFor([&] { return gridText(w).contains(shows); }, 30000);
        QVERIFY2(shown, qPrintable(gridText(w)));
        // The program paints in colour, and the grid has it.
        const auto coloured = [&] {
            for (const TermRow &row : w.viewportCache())
                for (const TermCell &cell : row.cells)
                    if (TermCell::modeOf(cell.fg) != TermCell::DefaultColour)
                        return true;
            return false;
        };
        // The grid must hold non-default colours, not just text, before the cell-exact comparison
        // runs.
        QTRY_VERIFY_WITH_TIMEOUT(coloured(), 20000);
        QString difference;
        QVERIFY2(settlesEqual(w, &difference, 20000), qPrintable(difference));
        if (program == QLatin1String("vim")) { // syntax colouring: "#include" is not in the default colour
            bool include = false;
            for (const TermRow &row : w.viewportCache()) {
                // The string index is used as the column of "#include", and that cell's foreground
                // must not be the default colour.
                const int at = int(row.toString().indexOf(QStringLiteral("#include")));
                if (at >= 0)
                    include = TermCell::modeOf(row.at(at).fg) != TermCell::DefaultColour;
            }
            QVERIFY(include);
        }
        if (program == QLatin1String("tmux")) // the split's border runs down the middle
            QVERIFY2(gridText(w).contains(QString::fromUtf8("│")), qPrintable(gridText(w)));

        type(quit);
        // Keys typed before the program has gone would be its own.
        QTRY_COMPARE_WITH_TIMEOUT(activeBuffer(), QStringLiteral("normal"), 30000);
        type(QStringLiteral("echo left_$((2+2))\r"));
        // The shell must evaluate "left_$((2+2))" to print left_4, which proves it, not the
        // program, is reading input again.
        const bool left = QTest::qWaitFor([&] { return visibleText(w).contains(QStringLiteral("\nleft_4")); }, 30000);
        QVERIFY2(left, qPrintable(visibleText(w)));
        QVERIFY2(settlesEqual(w, &difference, 20000), qPrintable(difference));
    }
};

VELMO_TEST_MAIN(TestTerminalGrid)
#include "tst_terminalgrid.moc"
