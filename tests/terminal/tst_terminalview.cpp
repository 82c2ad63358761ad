#include "TerminalSearchBar.h"
#include "TerminalEmulator.h"
#include "TerminalView.h"
#include "TerminalWidget.h"
#include "TestMain.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QJsonArray>
#include <QJsonObject>

// Painting and size reports of the terminal view, on a shown terminal widget.
class TestTerminalView : public QObject
{
    Q_OBJECT

    // Lines as runs: fg, bg and text per run (the Han characters of the texts are wide).
    static QJsonObject flush(const TerminalWidget &w, const QList<QPair<int, QJsonArray>> &lines, int cursorX = 0,
                             int cursorY = 0)
    {
        QJsonArray array;
        for (const auto &line : lines)
            array.append(QJsonObject{{"row", line.first}, {"runs", line.second}});
        return QJsonObject{{"type", "flush"},         {"state", 5},
                           {"viewportY", 0},          {"rows", w.screenRows()},
                           {"cols", w.screenCols()},  {"totalLines", w.screenRows()},
                           {"cursorX", cursorX},      {"cursorY", cursorY},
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

    // What one row should look like, painted cell by cell: each run's background, then each
    // character alone at its cell, centred in its cells to whole pixels, on the cell baseline.
    struct Run
    {
        int from;
        int to;
        QColor fg;
        QColor bg;
        QFont font;
        bool underline;
        bool strikethrough;
        bool invisible;
    };
    static QImage referenceRow(const TerminalView &view, const TermRow &cells, const QList<Run> &runs)
    {
        const int cw = view.cellWidth();
        const int ch = view.cellHeight();
        QImage image(int(cells.size()) * cw, ch, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const int baseline = QFontMetrics(view.terminalFont()).ascent();
        for (const Run &run : runs) {
            p.fillRect(run.from * cw, 0, (run.to - run.from) * cw, ch, run.bg);
            p.setPen(run.fg);
            p.setFont(run.font);
            for (int col = run.from; col < run.to && !run.invisible; ++col) {
                const QString text = cells.text(col);
                if (text.isEmpty())
                    continue;
                const int width = (cells.at(col).isWide() ? 2 : 1) * cw;
                const qreal advance = QFontMetricsF(run.font).horizontalAdvance(text);
                p.drawText(QPointF(col * cw + qRound((width - advance) / 2), baseline), text);
            }
            if (run.underline)
                p.drawLine(run.from * cw, ch - 2, run.to * cw - 1, ch - 2);
            if (run.strikethrough)
                p.drawLine(run.from * cw, ch / 2, run.to * cw - 1, ch / 2);
        }
        return image;
    }

    // The first column whose pixels differ, or -1.
    static int firstDifferentColumn(const QImage &painted, const QImage &reference, int row, int cw, int ch)
    {
        for (int x = 0; x < reference.width(); ++x)
            for (int y = 0; y < ch; ++y)
                if (painted.pixel(x, row * ch + y) != reference.pixel(x, y))
                    return x / cw;
        return -1;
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

    // The scroll bar lies over the terminal's right edge: the columns end before it, at any width.
    void columnsEndBeforeTheScrollBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("as opened") << 0;
        QTest::newRow("narrower") << 613;
        QTest::newRow("wider") << 1017;
    }

    void columnsEndBeforeTheScrollBar()
    {
        QFETCH(int, width);
        if (width > 0)
            m_w->resize(width, m_w->height());
        TerminalView *view = m_w->view();
        const auto *bar = m_w->findChild<QScrollBar *>();
        QVERIFY(bar && bar->isVisible());
        QTRY_COMPARE(m_w->screenCols(), view->columns());
        const int right = view->viewport()->mapTo(m_w.get(), QPoint(view->columns() * view->cellWidth(), 0)).x();
        QVERIFY2(right <= bar->geometry().left(), qPrintable(QStringLiteral("%1 > %2").arg(right).arg(bar->x())));
        // ... and no whole column more would fit.
        QVERIFY(right + view->cellWidth() > bar->geometry().left());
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

    // A run of styled text painted at once looks exactly like the same text painted cell by
    // cell: no drift along the row when the font's advance is not a whole number of pixels,
    // each style in its own face, a wide character, a letter with a combining mark, characters
    // the terminal font lacks and an emoji at their cells.
    void runsMatchCellByCellReference_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("fontSize"); // 0: the configured size
        QTest::addColumn<double>("fg");
        QTest::addColumn<double>("bg");
        QTest::addColumn<int>("fgRole"); // expected colours, as palette roles below
        QTest::addColumn<int>("bgRole");
        const double red = TermCell::colour(TermCell::Palette16, 1);
        const double orange = TermCell::colour(TermCell::Palette256, 208);
        const double green = TermCell::colour(TermCell::Rgb, 0x0AC81E);
        const double bold = TermCell::BoldFlag;
        const double italic = TermCell::ItalicFlag;
        const double dim = TermCell::DimFlag;
        // Roles: 0 foreground, 1 background, 2 red, 3 bright red, 4 orange, 5 green,
        // 6 red dimmed on the background.
        QTest::newRow("plain") << "light" << 0 << 0.0 << 0.0 << 0 << 1;
        QTest::newRow("plain, 13 pt") << "light" << 13 << 0.0 << 0.0 << 0 << 1;
        QTest::newRow("bold red, 13 pt") << "light" << 13 << bold + red << 0.0 << 3 << 1;
        QTest::newRow("bold red, 13 pt, dark") << "dark" << 13 << bold + red << 0.0 << 3 << 1;
        QTest::newRow("italic on orange, 13 pt") << "light" << 13 << 0.0 << italic + orange << 0 << 4;
        QTest::newRow("bold italic green on orange, 17 pt")
            << "light" << 17 << bold + green << italic + orange << 5 << 4;
        QTest::newRow("dim red, 7 pt") << "light" << 7 << red << dim << 6 << 1;
        QTest::newRow("dim red, dark") << "dark" << 0 << red << dim << 6 << 1;
        QTest::newRow("inverse green") << "light" << 0 << TermCell::InverseFlag + green << 0.0 << 1 << 5;
        QTest::newRow("underlined and struck through, 13 pt")
            << "light" << 13 << TermCell::UnderlineFlag + TermCell::StrikethroughFlag + red << 0.0 << 2 << 1;
        QTest::newRow("invisible on orange") << "light" << 0 << TermCell::InvisibleFlag + red << orange << 2 << 4;
    }

    void runsMatchCellByCellReference()
    {
        QFETCH(QString, theme);
        QFETCH(int, fontSize);
        QFETCH(double, fg);
        QFETCH(double, bg);
        QFETCH(int, fgRole);
        QFETCH(int, bgRole);
        TerminalView *view = m_w->view();
        view->setTheme(theme);
        if (fontSize > 0) {
            m_w->setFontSize(fontSize);
            QTRY_COMPARE(m_w->screenCols(), view->columns());
            QTRY_COMPARE(m_w->totalLines(), m_w->screenRows());
        }
        const TerminalView::Palette &colours = TerminalView::palette(theme);
        const QColor roles[] = {colours.foreground, colours.background,  colours.ansi[1],
                                colours.ansi[9],    QColor(255, 135, 0), QColor(0x0A, 0xC8, 0x1E),
                                QColor((colours.ansi[1].red() + colours.background.red()) / 2,
                                       (colours.ansi[1].green() + colours.background.green()) / 2,
                                       (colours.ansi[1].blue() + colours.background.blue()) / 2)};
        const quint32 fgWord = quint32(fg);
        const quint32 bgWord = quint32(bg);

        const QChar wide(ScreenGrid::kContinuationMarker);
        QString text = QStringLiteral("ls -l {a}[0] ") + QString::fromUtf8("\u4e2d") + wide
                       + QString::fromUtf8("\u6587") + wide + QStringLiteral(" x")
                       + QChar(ScreenGrid::kClusterOpen) + QString::fromUtf8("e\u0301") + QChar(ScreenGrid::kClusterClose)
                       + QString::fromUtf8(" \u2192 \u00e9\u00df \u2603 ") + QString::fromUtf8("\U0001F600") + wide
                       + QStringLiteral(" ");
        // The cluster's four units are one cell, the emoji's surrogate pair one cell.
        int cells = int(text.size()) - 4;
        const QString filler = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ~|_$%&*; ");
        for (int i = 0; cells < m_w->screenCols() - 3; ++i, ++cells)
            text += filler.at(i % filler.size());

        QSignalSpy dirty(m_w.get(), &TerminalWidget::rowsDirty);
        m_w->onJsFlush(flush(*m_w, {{2, {fg, bg, text}}}));
        QVERIFY(dirty.wait(2000));
        const TermRow &row = m_w->viewportCache().at(2);
        QCOMPARE(row.text(19), QString::fromUtf8("e\u0301"));
        QCOMPARE(row.text(28), QString::fromUtf8("\U0001F600"));
        QCOMPARE(row.text(cells), QString());
        QCOMPARE(row.text(cells - 1), QString(filler.at((cells - 32) % filler.size())));

        QFont font = view->terminalFont();
        font.setBold(fgWord & TermCell::BoldFlag);
        font.setItalic(bgWord & TermCell::ItalicFlag);
        const QList<Run> runs = {
            {0, cells, roles[fgRole], roles[bgRole], font, bool(fgWord & TermCell::UnderlineFlag),
             bool(fgWord & TermCell::StrikethroughFlag), bool(fgWord & TermCell::InvisibleFlag)},
            {cells, row.size(), colours.foreground, colours.background, view->terminalFont(), false, false, false}};
        const QImage reference = referenceRow(*view, row, runs);
        const QImage painted = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(firstDifferentColumn(painted, reference, 2, view->cellWidth(), view->cellHeight()), -1);
    }

    // Among tiles the terminal the keys go to is the one whose cursor blinks as a block; one
    // without the keyboard focus shows a steady outline in both blink phases.
    void cursorShowsWhereKeysGo_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("keys go here") << true << false;
        QTest::newRow("clicked into") << true << true;
        QTest::newRow("keys go elsewhere") << false << false;
    }
    void cursorShowsWhereKeysGo()
    {
        QFETCH(bool, focused);
        QFETCH(bool, clicked);
        TerminalView *view = m_w->view();
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        const TerminalView::Palette &light = TerminalView::palette(QStringLiteral("light"));
        QSignalSpy dirty(m_w.get(), &TerminalWidget::rowsDirty);
        m_w->onJsFlush(flush(*m_w, {{1, {}}}, 3, 1));
        QVERIFY(dirty.wait(2000));
        QLineEdit elsewhere(m_w.get());
        elsewhere.show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        elsewhere.setFocus();
        QTRY_VERIFY(elsewhere.hasFocus());
        if (clicked)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cw / 2, 5 * ch + ch / 2));
        else if (focused)
            view->setFocus();
        QTRY_COMPARE(elsewhere.hasFocus(), !focused);
        const auto at = [&](int x, int y) {
            return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32).pixelColor(x, y);
        };
        const int left = 3 * cw;
        const int top = ch;
        for (const bool blinkOn : {true, false}) {
            QTRY_COMPARE_WITH_TIMEOUT(m_w->isBlinkOn(), blinkOn, 2000);
            const QColor middle = at(left + cw / 2, top + ch / 2);
            const QColor edge = at(left, top + ch / 2);
            if (focused) {
                QCOMPARE(middle, blinkOn ? light.cursor : light.background);
                QCOMPARE(edge, blinkOn ? light.cursor : light.background);
            } else {
                QCOMPARE(middle, light.background);
                QCOMPARE(edge, light.cursor);
            }
        }
    }

    // The cursor block shows the character under it in the cell's background colour, at the
    // same place as without the cursor; a wide character gets a block over both cells.
    void cursorShowsItsCharacter_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("width");
        QTest::newRow("letter") << 2 << 1;
        QTest::newRow("wide character") << 5 << 2;
    }

    void cursorShowsItsCharacter()
    {
        QFETCH(int, col);
        QFETCH(int, width);
        TerminalView *view = m_w->view();
        const TerminalView::Palette &light = TerminalView::palette(QStringLiteral("light"));
        const double blue = TermCell::colour(TermCell::Palette16, 4);
        const double red = TermCell::colour(TermCell::Palette16, 1);
        const QString text = QStringLiteral("ranch") + QString::fromUtf8("\u4e2d") + QChar(ScreenGrid::kContinuationMarker);
        QSignalSpy dirty(m_w.get(), &TerminalWidget::rowsDirty);
        m_w->onJsFlush(flush(*m_w, {{1, {blue, red, text}}}, col, 1));
        QVERIFY(dirty.wait(2000));
        QCOMPARE(m_w->cursorCol(), col);
        QTRY_VERIFY(m_w->isBlinkOn());
        const QImage painted = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const TermRow &row = m_w->viewportCache().at(1);
        const QFont &font = view->terminalFont();
        const QImage reference =
            referenceRow(*view, row,
                         {{0, col, light.ansi[4], light.ansi[1], font, false, false, false},
                          {col, col + width, light.ansi[1], light.cursor, font, false, false, false},
                          {col + width, 7, light.ansi[4], light.ansi[1], font, false, false, false},
                          {7, row.size(), light.foreground, light.background, font, false, false, false}});
        QCOMPARE(firstDifferentColumn(painted, reference, 1, view->cellWidth(), view->cellHeight()), -1);
    }

    // Search matches, the current match and a link under the mouse with Control held, painted
    // as their runs: matches in black on the match colour, the current one selected, the link
    // underlined over its cells only.
    void paintsMatchesAndLinks()
    {
        TerminalView *view = m_w->view();
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        const TerminalView::Palette &light = TerminalView::palette(QStringLiteral("light"));
        m_w->onRemoteSshOutput(QStringLiteral("find me, \x1b[31mfind\x1b[0m it\r\nsee https://example.org/x now\r\n"));
        const auto rowOf = [this](const QString &start) {
            const TermLines rows = m_w->viewportCache();
            for (int r = 0; r < rows.size(); ++r)
                if (rows.at(r).toString().startsWith(start))
                    return r;
            return -1;
        };
        QTRY_VERIFY(rowOf(QStringLiteral("see https")) >= 0);
        const int findRow = rowOf(QStringLiteral("find me"));
        const int linkRow = rowOf(QStringLiteral("see https"));

        QTest::keyClick(m_w.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m_w->searchBar() && m_w->searchBar()->isVisible());
        QSignalSpy searched(m_w.get(), &TerminalWidget::searchFinished);
        m_w->searchBar()->findChild<QLineEdit *>(QStringLiteral("searchEdit"))->insert(QStringLiteral("find"));
        QVERIFY(searched.wait(10000));
        QCOMPARE(m_w->searchMatches().size(), 2);
        const QPointF onLink(10 * cw + cw / 2, linkRow * ch + ch / 2);
        QMouseEvent move(QEvent::MouseMove, onLink, m_w->mapToGlobal(onLink), Qt::NoButton, Qt::NoButton,
                         Qt::ControlModifier);
        QCoreApplication::sendEvent(m_w.get(), &move);
        QCOMPARE(m_w->hoveredLink(), QStringLiteral("https://example.org/x"));

        const QImage painted = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QFont &font = view->terminalFont();
        const QColor fg = light.foreground;
        const QColor bg = light.background;
        const TermLines rows = m_w->viewportCache();
        const int end = rows.at(findRow).size();
        // The newest match (the red one) is the current one, so it is selected.
        QImage reference = referenceRow(*view, rows.at(findRow),
                                        {{0, 4, Qt::black, TerminalView::kMatchBackground, font, false, false, false},
                                         {4, 9, fg, bg, font, false, false, false},
                                         {9, 13, light.selectionText, light.selectionBackground, font, false, false, false},
                                         {13, end, fg, bg, font, false, false, false}});
        QCOMPARE(firstDifferentColumn(painted, reference, findRow, cw, ch), -1);
        reference = referenceRow(*view, rows.at(linkRow),
                                 {{0, 4, fg, bg, font, false, false, false},
                                  {4, 25, fg, bg, font, true, false, false},
                                  {25, end, fg, bg, font, false, false, false}});
        QCOMPARE(firstDifferentColumn(painted, reference, linkRow, cw, ch), -1);
    }

    // A change of a few rows repaints those rows, not the rows between them.
    void repaintsOnlyChangedRows()
    {
        TerminalView *view = m_w->view();
        const int ch = view->cellHeight();
        struct Watch : QObject
        {
            QRegion painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } watch;
        // Whatever is still due from the start is painted first.
        QMetaObject::invokeMethod(m_w.get(), "doRepaint");
        view->viewport()->repaint();
        view->viewport()->installEventFilter(&watch);
        m_w->onJsFlush(flush(*m_w, {{3, {0, 0, "three"}}, {9, {0, 0, "nine"}}}));
        QTRY_VERIFY(watch.painted.intersects(QRect(0, 9 * ch, 1, ch)));
        QVERIFY(watch.painted.intersects(QRect(0, 3 * ch, 1, ch)));
        for (const int untouched : {4, 6, 8, 10, 15})
            QVERIFY2(!watch.painted.intersects(QRect(0, untouched * ch, view->viewport()->width(), ch)),
                     qPrintable(QStringLiteral("row %1 repainted").arg(untouched)));
    }

    // Below the last whole row nothing of the text shows, even while the grid still holds
    // more rows than fit (the view has just shrunk, or the font grown).
    void nothingBelowTheLastWholeRow()
    {
        TerminalView *view = m_w->view();
        const int ch = view->cellHeight();
        // Messages the emulator made before it took the new size are dropped, and after its answer
        // it sends every row again: wait for that frame, so it cannot land over the one below.
        QSignalSpy frames(m_w->emulator(), &TerminalEmulator::frame);
        qsizetype framesAtResize = -1;
        connect(m_w->emulator(), &TerminalEmulator::resized, this, [&] { framesAtResize = frames.count(); });
        m_w->resize(m_w->width(), 20 * ch + ch / 2);
        QTRY_COMPARE(view->rows(), 20);
        QTRY_COMPARE(m_w->screenRows(), 20);
        QTRY_VERIFY(framesAtResize >= 0 && frames.count() > framesAtResize);
        disconnect(m_w->emulator(), &TerminalEmulator::resized, this, nullptr);
        const QString block = QString::fromUtf8("\u2588\u2588\u2588\u2588");
        QList<QPair<int, QJsonArray>> lines;
        for (int row = 0; row < 22; ++row)
            lines.append({row, {0, 0, block}});
        QJsonObject message = flush(*m_w, lines, 0, 21);
        message.insert(QStringLiteral("rows"), 22);
        message.insert(QStringLiteral("totalLines"), 22);
        m_w->onJsFlush(message);
        QTRY_COMPARE(m_w->viewportCache().size(), 22);
        view->viewport()->repaint();
        const QImage image = view->viewport()->grab().toImage();
        const QColor background = view->colours().background;
        QCOMPARE(image.pixelColor(view->cellWidth() / 2, 19 * ch + ch / 2), view->colours().foreground); // last whole row
        for (int y = 20 * ch; y < image.height(); ++y)
            QVERIFY2(image.pixelColor(1, y) == background, qPrintable(QStringLiteral("y %1").arg(y)));
    }

    // Box-drawing characters fill their cells edge to edge, so borders join across rows and
    // columns; double lines show two strokes; underline styles and overline as such.
    void boxDrawingAndLineStyles()
    {
        TerminalView *view = m_w->view();
        view->setTheme(QStringLiteral("light"));
        const int cw = view->cellWidth();
        const int ch = view->cellHeight();
        const double doubleUnderline = double(TermCell::DoubleUnderline) * (1u << TermCell::UnderlineStyleShift);
        const double curlyUnderline = double(TermCell::CurlyUnderline) * (1u << TermCell::UnderlineStyleShift);
        const double overline = double(TermCell::OverlineFlag);
        // Row 2: vertical, horizontal, full block, double horizontal, double vertical, a cross,
        // then two blanks doubly underlined, two curly underlined and two overlined.
        m_w->onJsFlush(flush(*m_w, {{2, {0, 0, QString::fromUtf8("│─█═║┼"), 0, doubleUnderline, "  ",
                                         0, curlyUnderline, "  ", 0, overline, "  ", 0, 0, "."}}}));
        QTRY_VERIFY(m_w->viewportCache().value(2).size() > 12 && m_w->viewportCache().at(2).text(12) == ".");
        view->viewport()->repaint();
        const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ink = view->colours().foreground;
        const int top = 2 * ch;
        const auto inked = [&](int x, int y) { return image.pixelColor(x, y) == ink; };
        // Runs of ink down a column of pixels, or along a row of them, within one cell.
        const auto runsDown = [&](int x, int from, int to) {
            int runs = 0;
            for (int y = from; y < to; ++y)
                runs += inked(x, y) && (y == from || !inked(x, y - 1));
            return runs;
        };
        const auto runsAcross = [&](int y, int from, int to) {
            int runs = 0;
            for (int x = from; x < to; ++x)
                runs += inked(x, y) && (x == from || !inked(x - 1, y));
            return runs;
        };
        const auto inkedRow = [&](int col, int y) { return runsAcross(y, col * cw, (col + 1) * cw) == 1; };
        const auto inkedColumn = [&](int col, int x) { return runsDown(x, top, top + ch) == 1; };
        // │ from the first to the last pixel row of its cell, ─ from the first to the last column
        int vertical = -1;
        for (int x = 0; x < cw && vertical < 0; ++x)
            if (inked(x, top + ch / 2))
                vertical = x;
        QVERIFY(vertical >= 0);
        QVERIFY(inked(vertical, top) && inked(vertical, top + ch - 1));
        QVERIFY(inkedColumn(0, vertical));
        int horizontal = -1;
        for (int y = top; y < top + ch && horizontal < 0; ++y)
            if (inked(cw + cw / 2, y))
                horizontal = y;
        QVERIFY(horizontal >= 0);
        QVERIFY(inked(cw, horizontal) && inked(2 * cw - 1, horizontal));
        QVERIFY(inkedRow(1, horizontal));
        // █ every pixel of its cell
        for (int y = top; y < top + ch; ++y)
            for (int x = 2 * cw; x < 3 * cw; ++x)
                QVERIFY2(inked(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // ═ and ║: two strokes each, edge to edge
        QCOMPARE(runsDown(3 * cw + cw / 2, top, top + ch), 2);
        QVERIFY(inked(3 * cw, horizontal - 1) || inked(3 * cw, horizontal + 1) || inked(3 * cw, horizontal - 2));
        QCOMPARE(runsAcross(top + ch / 2, 4 * cw, 5 * cw), 2);
        // ┼ reaches all four edges
        QVERIFY(inked(5 * cw, horizontal) && inked(6 * cw - 1, horizontal));
        QVERIFY(inked(5 * cw + vertical, top) && inked(5 * cw + vertical, top + ch - 1));
        // a double underline is two strokes under the text
        QCOMPARE(runsDown(6 * cw + 1, top + ch - 6, top + ch), 2);
        // a curly one is not flat (and drawn smoothly): its lowest mark differs along the cells
        const QColor background = view->colours().background;
        QSet<int> lowest;
        for (int x = 8 * cw; x < 10 * cw - 1; ++x) {
            for (int y = top + ch - 1; y > top + ch - 6; --y)
                if (image.pixelColor(x, y) != background) {
                    lowest.insert(y);
                    break;
                }
        }
        QVERIFY(lowest.size() > 1);
        // an overline runs along the top of its cells
        QVERIFY(inkedRow(10, top) || runsAcross(top, 10 * cw, 12 * cw) == 1);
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
        // The emulator leaves an earlier RGB colour's bits beside a palette index.
        const double red256WithRgbBits = TermCell::colour(TermCell::Palette256, 0x010101);
        const double blue16WithRgbBits = TermCell::colour(TermCell::Palette16, 0x010104);
        // Row 4: space on red, space on 256-colour orange, space on 24-bit green, inverse space
        // (default text colour as background), a block in blue, a bold block in blue (bright),
        // a plain space, space on 256-colour red and a bold block in blue, both with RGB bits left.
        m_w->onJsFlush(flush(*m_w, {{4, {0, red16, " ", 0, orange256, " ", 0, green24, " ", inverse, 0, " ",
                                         blue16, 0, block, bold + blue16, 0, block, 0, 0, " ",
                                         0, red256WithRgbBits, " ", bold + blue16WithRgbBits, 0, block}}}));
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
        QCOMPARE(sample(7), colours.ansi[1]);
        QCOMPARE(sample(8), colours.ansi[12]);
        QCOMPARE(image.pixelColor(2, image.height() - 2), colours.background);
    }
};

VELMO_TEST_MAIN(TestTerminalView)
#include "tst_terminalview.moc"
