#include "ScreenGrid.h"
#include "TestMain.h"

// The native cell grid on its own: how the runs of a change message fill a row, and how lines
// follow the engine's line numbers.
class TestScreenGrid : public QObject
{
    Q_OBJECT

    // A row written as text: cells without a character are '.', continuation cells '+',
    // several code points of one cell in brackets.
    static QString render(const ScreenGrid &grid, int row)
    {
        const TermRow &cells = grid.line(row);
        QString out;
        for (int c = 0; c < cells.size(); ++c) {
            const TermCell &cell = cells.at(c);
            if (cell.isContinuation())
                out += QLatin1Char('+');
            else if (!cell.hasCharacter())
                out += QLatin1Char('.');
            else if (cell.isCluster())
                out += QLatin1Char('[') + cells.text(c) + QLatin1Char(']');
            else
                out += cells.text(c);
        }
        return out;
    }

    static QJsonArray plain(const QString &text) { return QJsonArray{0, 0, text}; }

private slots:
    void runs_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QJsonArray>("runs");
        QTest::addColumn<QString>("after");

        const QString empty(QChar(ScreenGrid::kEmptyMarker));
        const QString cont(QChar(ScreenGrid::kContinuationMarker));
        const QString open(QChar(ScreenGrid::kClusterOpen));
        const QString close(QChar(ScreenGrid::kClusterClose));
        QTest::newRow("short over longer") << "abcdef" << plain("xy") << "xy......";
        QTest::newRow("no runs blanks the row") << "abcdef" << QJsonArray() << "........";
        QTest::newRow("empty cells keep their columns")
            << "" << plain("a" + empty + empty + "b") << "a..b....";
        QTest::newRow("wide and its continuation")
            << "" << plain(QString::fromUtf8("中") + cont + "a") << QString::fromUtf8("中+a.....");
        QTest::newRow("too long is cut") << "" << plain("0123456789") << "01234567";
        QTest::newRow("surrogate pair is one cell")
            << "" << plain(QString::fromUtf8("a😀b")) << QString::fromUtf8("a😀b.....");
        QTest::newRow("cluster is one cell")
            << "" << plain(open + QString::fromUtf8("e\u0301") + close + "x")
            << QString::fromUtf8("[e\u0301]x......");
        QTest::newRow("runs follow each other")
            << "" << QJsonArray{0, 0, "ab", 0x1000001, 0, "cd", 0, 0x3102030, "e"} << "abcde...";
    }

    void runs()
    {
        QFETCH(QString, before);
        QFETCH(QJsonArray, runs);
        QFETCH(QString, after);
        ScreenGrid grid;
        grid.reset(8, 3);
        grid.setRuns(1, plain(before));
        grid.setRuns(1, runs);
        QCOMPARE(render(grid, 1), after);
        QCOMPARE(grid.line(1).size(), 8);
    }

    void coloursAndAttributes()
    {
        ScreenGrid grid;
        grid.reset(8, 1);
        // bold red on 24-bit (1,2,3), then 256-colour 200 italic, then default
        const double boldRed = TermCell::BoldFlag | TermCell::colour(TermCell::Palette16, 1);
        const double rgb = TermCell::colour(TermCell::Rgb, 0x010203);
        const double italic = TermCell::ItalicFlag;
        grid.setRuns(0, QJsonArray{boldRed, rgb, "ab", double(TermCell::colour(TermCell::Palette256, 200)), italic, "c"});
        const TermRow &row = grid.line(0);
        QVERIFY(row.at(0).bold() && row.at(1).bold() && !row.at(2).bold());
        QCOMPARE(TermCell::modeOf(row.at(1).fg), TermCell::Palette16);
        QCOMPARE(TermCell::valueOf(row.at(1).fg), 1u);
        QCOMPARE(TermCell::modeOf(row.at(0).bg), TermCell::Rgb);
        QCOMPARE(TermCell::valueOf(row.at(0).bg), 0x010203u);
        QCOMPARE(TermCell::modeOf(row.at(2).fg), TermCell::Palette256);
        QCOMPARE(TermCell::valueOf(row.at(2).fg), 200u);
        QVERIFY(row.at(2).italic() && !row.at(0).italic());
        QCOMPARE(row.at(3).fg, 0u); // after the runs: default cells
        QCOMPARE(row.at(3).bg, 0u);
    }

    // Colour words are whole numbers; anything else (found by fuzzing: 1e300 made the conversion
    // undefined) gives the default colour and never disturbs the text.
    void colourWordsThatAreNoWholeNumbers()
    {
        ScreenGrid grid;
        grid.reset(4, 1);
        grid.setRuns(0, QJsonArray{1e300, 0.5, "a", -1.0, 4294967296.0, "b", "text", QJsonValue(), "c"});
        const TermRow &row = grid.line(0);
        QCOMPARE(render(grid, 0), QStringLiteral("abc."));
        QCOMPARE(row.at(0).fg, 0u);
        QCOMPARE(row.at(0).bg, 0u);
        QCOMPARE(row.at(1).fg, 0xFFFFFFFFu);
        QCOMPARE(row.at(1).bg, 0u);
        QCOMPARE(row.at(2).fg, 0u);
        QCOMPARE(row.at(2).bg, 0u);
    }

    void linesFollowTheEngine()
    {
        ScreenGrid grid;
        grid.reset(80, 24);
        grid.setRuns(130, plain("far"));
        QCOMPARE(grid.lineCount(), 131);
        QVERIFY(grid.line(100).isEmpty()); // not received yet
        QCOMPARE(grid.line(130).text(0), QStringLiteral("f"));

        const TermLines view = grid.viewport(120, 24);
        QCOMPARE(view.size(), 24);
        QCOMPARE(view.at(10).text(2), QStringLiteral("r"));
        QCOMPARE(view.at(0).size(), 80);  // a line the engine has not sent shows default cells
        QCOMPARE(view.at(23).size(), 80); // beyond the grid as well

        // The engine dropped 30 lines from the top of its buffer: so does the grid.
        grid.dropFront(30);
        QCOMPARE(grid.lineCount(), 101);
        QCOMPARE(grid.line(100).toString().trimmed(), QStringLiteral("far"));
        grid.truncate(50);
        QCOMPARE(grid.lineCount(), 50);
        grid.dropFront(500);
        QCOMPARE(grid.lineCount(), 0);
    }

    void viewportSharesRows()
    {
        ScreenGrid grid;
        grid.reset(4, 2);
        grid.setRuns(0, plain("ab"));
        const TermLines view = grid.viewport(0, 2);
        QVERIFY(view.at(0).cells.isSharedWith(grid.line(0).cells));
        grid.setRuns(0, plain("zz"));
        QCOMPARE(view.at(0).text(0), QStringLiteral("a")); // the copy keeps its picture
    }

    void compactCells() { QCOMPARE(sizeof(TermCell), size_t(12)); }
};

VELMO_TEST_MAIN(TestScreenGrid)
#include "tst_screengrid.moc"
