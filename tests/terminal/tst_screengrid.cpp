#include "ScreenGrid.h"
#include "TestMain.h"

// The native cell grid on its own: how single cells and flush lines change a row.
class TestScreenGrid : public QObject
{
    Q_OBJECT

    // A row written as text: blank cells are '.', continuation cells '+'.
    static QString render(const ScreenGrid &grid, int row)
    {
        QString out;
        for (const TermCell &cell : grid.line(row)) {
            if (cell.isContinuation)
                out += QLatin1Char('+');
            else if (cell.ch.isEmpty())
                out += QLatin1Char('.');
            else
                out += cell.ch;
        }
        return out;
    }

private slots:
    void flushLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");

        QTest::newRow("short over longer") << "abcdef" << "xy" << "xy......";
        QTest::newRow("empty text blanks") << "abcdef" << "" << "........";
        QTest::newRow("CJK then Latin") << "" << QString::fromUtf8("中a") << QString::fromUtf8("中+a.....");
        QTest::newRow("CJK punctuation is wide")
            << "" << QString::fromUtf8("好。b") << QString::fromUtf8("好+。+b...");
        QTest::newRow("too long is cut") << "" << "0123456789" << "01234567";
        QTest::newRow("wide at the edge") << "" << QString::fromUtf8("abcdefg中") << QString::fromUtf8("abcdefg中");
        QTest::newRow("surrogate pair is one cell")
            << "" << QString::fromUtf8("a😀b") << QString::fromUtf8("a😀b.....");
        QTest::newRow("combining mark joins its cell")
            << "" << QString::fromUtf8("e\u0301x") << QString::fromUtf8("e\u0301x......");
    }

    void flushLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(QString, after);
        ScreenGrid grid;
        grid.reset(8, 3);
        for (int i = 0; i < before.size(); ++i)
            grid.setCell(1, i, before.mid(i, 1));
        grid.setLine(1, text);
        QCOMPARE(render(grid, 1), after);
        QCOMPARE(grid.line(1).size(), 8);
    }

    void setCell_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");

        QTest::newRow("column 5 clears the rest") << 5 << "X" << "abcdeX..";
        QTest::newRow("wide gets a continuation") << 2 << QString::fromUtf8("中") << QString::fromUtf8("ab中+....");
        QTest::newRow("empty text blanks one cell") << 3 << "" << "abc.efgh";
        QTest::newRow("beyond the columns is ignored") << 8 << "X" << "abcdefgh";
    }

    void setCell()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, after);
        ScreenGrid grid;
        grid.reset(8, 2);
        grid.setLine(0, QStringLiteral("abcdefgh"));
        grid.setCell(0, col, text);
        QCOMPARE(render(grid, 0), after);
    }

    void growsToHighLines()
    {
        ScreenGrid grid;
        grid.reset(80, 24);
        grid.setLine(130, QStringLiteral("far"));
        QCOMPARE(grid.lineCount(), 131);
        QVERIFY(grid.line(100).isEmpty()); // not received yet
        QCOMPARE(grid.line(130).at(0).ch, QStringLiteral("f"));

        const TermLines view = grid.viewport(120, 24);
        QCOMPARE(view.size(), 24);
        QCOMPARE(view.at(10).at(2).ch, QStringLiteral("r"));
        QCOMPARE(view.at(0).size(), 0);  // a line the engine has not sent stays empty
        QCOMPARE(view.at(23).size(), 80); // beyond the grid: default cells
    }

    void viewportSharesRows()
    {
        ScreenGrid grid;
        grid.reset(4, 2);
        grid.setLine(0, QStringLiteral("ab"));
        const TermLines view = grid.viewport(0, 2);
        QVERIFY(view.at(0).isSharedWith(grid.line(0)));
        grid.setLine(0, QStringLiteral("zz"));
        QCOMPARE(view.at(0).at(0).ch, QStringLiteral("a")); // the copy keeps its picture
    }

    void widths_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<bool>("wide");
        QTest::newRow("latin") << uint('a') << false;
        QTest::newRow("han") << 0x4E2Du << true;
        QTest::newRow("hiragana") << 0x3042u << true;
        QTest::newRow("hangul") << 0xAC00u << true;
        QTest::newRow("fullwidth comma") << 0xFF0Cu << true;
        QTest::newRow("ideographic full stop") << 0x3002u << true;
        QTest::newRow("ext-B han") << 0x20000u << true;
        QTest::newRow("emoji is narrow in the emulator") << 0x1F600u << false;
        QTest::newRow("halfwidth katakana") << 0xFF76u << false;
    }

    void widths()
    {
        QFETCH(uint, codePoint);
        QFETCH(bool, wide);
        QCOMPARE(ScreenGrid::isFullWidthChar(codePoint), wide);
    }
};

VELMO_TEST_MAIN(TestScreenGrid)
#include "tst_screengrid.moc"
