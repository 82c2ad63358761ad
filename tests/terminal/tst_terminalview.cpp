#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>

// Painting and size reports of the terminal view, on a shown terminal widget.
class TestTerminalView : public QObject
{
    Q_OBJECT

    // Lines as runs: fg, bg and text per run (the Han characters of the texts are wide).
    static QJsonObject flush(const TerminalWidget &w, const QList<QPair<int, QJsonArray>> &lines)
    {
        QJsonArray array;
        for (const auto &line : lines)
            array.append(QJsonObject{{"row", line.first}, {"runs", line.second}});
        return QJsonObject{{"type", "flush"},         {"state", 5},
                           {"viewportY", 0},          {"rows", w.screenRows()},
                           {"cols", w.screenCols()},  {"totalLines", w.screenRows()},
                           {"cursorX", 0},            {"cursorY", 0},
                           {"cursorShown", true},     {"lines", array}};
    }

    // Whether any pixel of the cell range differs from the background colour.
    static bool hasInk(const QImage &image, int row, int firstCol, int lastCol, int cw, int ch)
    {
        const QColor background = TerminalView::palette(QStringLiteral("light")).background;
        for (int y = row * ch; y < (row + 1) * ch; ++y)
            for (int x = firstCol * cw; x < (lastCol + 1) * cw; ++x)
                if (image.pixelColor(x, y) != background)
                    return true;
        return false;
    }

    std::unique_ptr<TerminalWidget> m_w;

private slots:
    void init()
    {
        m_w = std::make_unique<TerminalWidget>();
        m_w->resize(820, 520);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        // The view has announced its size; the grid follows it.
        QTRY_COMPARE(m_w->screenCols(), m_w->view()->columns());
        QTRY_VERIFY(m_w->isScreenReady());
        // ... and the engine's own picture at that size has arrived.
        QTRY_COMPARE(m_w->totalLines(), m_w->screenRows());
    }

    void cleanup() { m_w.reset(); }

    void sizeReport_data()
    {
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("exact") << 0 << 0;
        QTest::newRow("five pixels more") << 5 << 5;
        QTest::newRow("one pixel short of another cell") << -1 << -1;
    }

    void sizeReport()
    {
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        TerminalView *view = m_w->view();
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        QVERIFY(cw > 0 && ch > 0);
        QSignalSpy report(view, &TerminalView::ptyResizeRequested);
        const QSize chrome = view->size() - view->viewport()->size();
        view->resize(QSize(80 * cw + extraWidth, 20 * ch + extraHeight) + chrome);
        QTRY_VERIFY(!report.isEmpty());
        const int cols = extraWidth < 0 ? 79 : 80;
        const int rows = extraHeight < 0 ? 19 : 20;
        QCOMPARE(report.last().at(0).toInt(), cols);
        QCOMPARE(report.last().at(1).toInt(), rows);
        QTRY_COMPARE(m_w->screenCols(), cols);
        QCOMPARE(m_w->screenRows(), rows);
    }

    void fontSize()
    {
        TerminalView *view = m_w->view();
        QSignalSpy report(view, &TerminalView::ptyResizeRequested);
        const int size = view->terminalFont().pointSize();
        view->setFontSize(size);
        view->setFontSize(0);
        QCOMPARE(report.size(), 0);
        const int oldWidth = view->cellWidth();
        m_w->setFontSize(size * 2);
        QCOMPARE(report.size(), 1);
        QVERIFY(view->cellWidth() > oldWidth);
        QCOMPARE(report.at(0).at(0).toInt(), view->viewport()->width() / view->cellWidth());
    }

    // Another fixed-pitch family applies at once; the grid keeps its columns, and a wide
    // character drawn from a fallback font does not push the letters after it.
    void fontFamilyKeepsColumns()
    {
        TerminalView *view = m_w->view();
        const QString first = view->terminalFont().family();
        QString other;
        const QStringList families = QFontDatabase::families();
        for (const QString &family : families) {
            QFont font = view->terminalFont();
            font.setFamily(family);
            if (family != QFontInfo(view->terminalFont()).family() && QFontDatabase::isFixedPitch(family)
                && !family.contains(QLatin1String("Emoji")) && QFontInfo(font).family() == family) {
                other = family;
                break;
            }
        }
        if (other.isEmpty())
            QSKIP("no second fixed-pitch family on this machine");

        QSignalSpy report(view, &TerminalView::ptyResizeRequested);
        m_w->setFontFamily(other);
        QCOMPARE(view->terminalFont().family(), other);
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        const QFontMetrics metrics(view->terminalFont());
        QCOMPARE(cw, metrics.horizontalAdvance(QLatin1Char('M')));
        QCOMPARE(ch, metrics.height());
        QCOMPARE(report.size(), 1);
        QCOMPARE(report.at(0).at(0).toInt(), view->viewport()->width() / cw);
        QCOMPARE(report.at(0).at(1).toInt(), view->viewport()->height() / ch);
        QTRY_COMPARE(m_w->screenCols(), view->columns());
        QTRY_COMPARE(m_w->totalLines(), m_w->screenRows());

        QSignalSpy dirty(m_w.get(), &TerminalWidget::rowsDirty);
        const QString text = QStringLiteral("ab") + QString::fromUtf8("中") + QChar(ScreenGrid::kContinuationMarker)
                             + QStringLiteral("cd");
        m_w->onJsFlush(flush(*m_w, {{1, {0, 0, text}}}));
        QVERIFY(dirty.wait(2000));
        QCOMPARE(m_w->screen().line(1).text(4), QStringLiteral("c"));
        const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(hasInk(image, 1, 2, 3, cw, ch));
        QVERIFY(hasInk(image, 1, 4, 4, cw, ch));
        QVERIFY(hasInk(image, 1, 5, 5, cw, ch));
        QVERIFY(!hasInk(image, 1, 6, 12, cw, ch));

        // No family: the desktop's fixed-pitch font again.
        m_w->setFontFamily(QString());
        QCOMPARE(QFontInfo(view->terminalFont()).family(),
                 QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
    }

    void paintsCellsSelectionAndCursor()
    {
        TerminalView *view = m_w->view();
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        const TerminalView::Palette &light = TerminalView::palette(QStringLiteral("light"));
        QSignalSpy dirty(m_w.get(), &TerminalWidget::rowsDirty);
        const QString wide = QString::fromUtf8("中") + QChar(ScreenGrid::kContinuationMarker);
        m_w->onJsFlush(flush(*m_w, {{1, {0, 0, wide + "a"}}, {2, {0, 0, "a"}}, {3, {}}}));
        QVERIFY(dirty.wait(2000));

        QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The wide character spans two cells, the letter after it sits in the third.
        QVERIFY(hasInk(image, 1, 0, 1, cw, ch));
        QVERIFY(hasInk(image, 1, 1, 1, cw, ch));
        QVERIFY(hasInk(image, 1, 2, 2, cw, ch));
        QVERIFY(hasInk(image, 2, 0, 0, cw, ch));
        QVERIFY(!hasInk(image, 2, 1, 5, cw, ch));
        QVERIFY(!hasInk(image, 3, 0, 10, cw, ch));
        // Below the last row: background.
        const int below = m_w->screenRows() * ch;
        if (below < image.height())
            QCOMPARE(image.pixelColor(5, image.height() - 1), light.background);

        // Cursor: the engine's cursor is at the top left, drawn as a black block.
        QVERIFY(m_w->isCursorShown());
        if (!m_w->isBlinkOn())
            QTRY_VERIFY(m_w->isBlinkOn());
        image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixelColor(cw / 2, ch / 2), light.cursor);
        QTRY_VERIFY_WITH_TIMEOUT(!m_w->isBlinkOn(), 2000);
        image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixelColor(cw / 2, ch / 2), light.background);
        QTRY_VERIFY_WITH_TIMEOUT(m_w->isBlinkOn(), 2000); // 500 ms later it is back

        // A selected blank cell shows the selection colour.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4 * cw, 3 * ch), QPointF(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(8 * cw, 3 * ch), QPointF(), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QVERIFY(m_w->hasSelection());
        image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixelColor(5 * cw + cw / 2, 3 * ch + ch / 2), light.selectionBackground);
        QCOMPARE(image.pixelColor(9 * cw + cw / 2, 3 * ch + ch / 2), light.background);
    }

    // Cells of known colours sampled from the painted view, in both themes.
    void paintsColoursOfTheTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void paintsColoursOfTheTheme()
    {
        QFETCH(QString, theme);
        TerminalView *view = m_w->view();
        view->setTheme(theme);
        const TerminalView::Palette &colours = TerminalView::palette(theme);
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        const double red16 = TermCell::colour(TermCell::Palette16, 1);
        const double blue16 = TermCell::colour(TermCell::Palette16, 4);
        const double orange256 = TermCell::colour(TermCell::Palette256, 208);
        const double green24 = TermCell::colour(TermCell::Rgb, 0x0AC81E);
        const double bold = TermCell::BoldFlag;
        const double inverse = TermCell::InverseFlag;
        const QString block = QString::fromUtf8("\u2588"); // full block: the cell in its text colour
        // Row 4: space on red, space on 256-colour orange, space on 24-bit green, inverse space
        // (default text colour as background), a block in blue, a bold block in blue (bright),
        // a plain space.
        m_w->onJsFlush(flush(*m_w, {{4, {0, red16, " ", 0, orange256, " ", 0, green24, " ", inverse, 0, " ",
                                         blue16, 0, block, bold + blue16, 0, block, 0, 0, " "}}}));
        QTRY_VERIFY(m_w->viewportCache().value(4).size() > 6 && m_w->viewportCache().at(4).text(4) == block);
        const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto sample = [&](int col) { return image.pixelColor(col * cw + cw / 2, 4 * ch + ch / 2); };
        QCOMPARE(sample(0), colours.ansi[1]);
        QCOMPARE(sample(1), QColor(255, 135, 0));
        QCOMPARE(sample(2), QColor(0x0A, 0xC8, 0x1E));
        QCOMPARE(sample(3), colours.foreground);
        QCOMPARE(sample(4), colours.ansi[4]);
        QCOMPARE(sample(5), colours.ansi[12]);
        QCOMPARE(sample(6), colours.background);
        QCOMPARE(image.pixelColor(2, image.height() - 2), colours.background);
    }
};

VELMO_TEST_MAIN(TestTerminalView)
#include "tst_terminalview.moc"
