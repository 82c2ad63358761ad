/*
 * Tests SequenceClamp::apply, which receives terminal output with the screen's rows and columns
 * and returns it with oversized counts in control sequences reduced. Each data row must come out
 * the same whether it is fed whole, split in two at every position, or one character at a time,
 * and it must leave nothing held. The other tests follow an unfinished sequence across calls
 * through holdsSequence, bound what a sequence that never ends keeps, and check that text needing
 * no change comes back sharing the caller's string data.
 */
#include "SequenceClamp.h"

#include "TestMain.h"

#include <QtTest>

// The counts of control sequences are cut to the screen before the emulator sees them, the
// same however the stream is split, and nothing else changes.
class TestSequenceClamp : public QObject
{
    Q_OBJECT

private slots:
    void clamps_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QString>("expected");

        // Expected count for a repeat (b): one screen of cells, 24 * cols, plus the excess modulo
        // a period, which is cols on even widths and cols * (cols - 1) / 2 on odd ones. A million
        // on 80 columns gives 1920 + 998080 % 80 = 1920; on 81 columns it gives 1944 + 998056 %
        // 3240 = 2080; 2^29 on 80 columns gives 1920 + 32 = 1952.
        const auto rep = [](qint64 count, qint64 cols) {
            const qint64 screen = 24 * cols;
            const qint64 period = cols % 2 == 0 ? cols : cols * (cols - 1) / 2;
            return QStringLiteral("a\x1b[%1b").arg(screen + (count - screen) % period);
        };
        // 2147483647 is the largest 32-bit int; a 20-digit count past it is reduced the same way,
        // to the 24 rows.
        QTest::newRow("largest scroll up") << "\x1b[2147483647S" << 80 << "\x1b[24S";
        QTest::newRow("past the largest count") << "\x1b[99999999999999999999S" << 80 << "\x1b[24S";
        QTest::newRow("scroll down, insert and delete lines")
            << "\x1b[100000T\x1b[100000L\x1b[100000M" << 80 << "\x1b[24T\x1b[24L\x1b[24M";
        // Vertical moves, next and previous line, and absolute or relative row moves are limited
        // to the 24 rows.
        QTest::newRow("row moves") << "\x1b[500A\x1b[500B\x1b[500E\x1b[500F\x1b[500d\x1b[500e" << 80
                                   << "\x1b[24A\x1b[24B\x1b[24E\x1b[24F\x1b[24d\x1b[24e";
        // Character insert, delete and erase, horizontal moves, column positioning and tab counts
        // are limited to the 80 columns.
        QTest::newRow("column edits and moves")
            << "\x1b[9000@\x1b[9000P\x1b[9000X\x1b[9000C\x1b[9000D\x1b[9000G\x1b[9000`\x1b[9000a\x1b[9000I\x1b[9000Z"
            << 80 << "\x1b[80@\x1b[80P\x1b[80X\x1b[80C\x1b[80D\x1b[80G\x1b[80`\x1b[80a\x1b[80I\x1b[80Z";
        // Each field is limited on its own, the row to 24 and the column to 80; the scroll
        // region's top of 2 stays as it is.
        QTest::newRow("cursor position and scroll region") << "\x1b[999;999H\x1b[999;999f\x1b[2;999r" << 80
                                                           << "\x1b[24;80H\x1b[24;80f\x1b[2;24r";
        QTest::newRow("shifts and column edits with intermediates")
            << "\x1b[999 @\x1b[999 A\x1b[999'}\x1b[999'~" << 80 << "\x1b[80 @\x1b[80 A\x1b[80'}\x1b[80'~";
        QTest::newRow("repeat a million times") << "a\x1b[1000000b" << 80 << rep(1000000, 80);
        QTest::newRow("repeat 2^29 times") << "a\x1b[536870912b" << 80 << rep(536870912, 80);
        QTest::newRow("repeat on odd columns") << "a\x1b[1000000b" << 81 << rep(1000000, 81);
        QTest::newRow("short repeat kept") << "a\x1b[5b" << 80 << "a\x1b[5b";
        QTest::newRow("small counts kept") << "\x1b[3S\x1b[A\x1b[;5H\x1b[0L" << 80 << "\x1b[3S\x1b[A\x1b[;5H\x1b[0L";
        // The leading zeros go even though 5 is within the limit.
        QTest::newRow("leading zeros") << "\x1b[000000000000000000000000000005S" << 80 << "\x1b[5S";
        // The single-character introducer U+009B is clamped like ESC [ and kept as it came.
        QTest::newRow("8-bit CSI") << QString::fromUtf16(u"\x9b" u"500L") << 80
                                   << QString::fromUtf16(u"\x9b" u"24L");
        // Private (?) and > prefixes, colours, colon sub-parameters and the space-q cursor style
        // pass unchanged, even ?999999J.
        QTest::newRow("modes, colours and sub-parameters untouched")
            << "\x1b[?1049h\x1b[?2004h\x1b[38;2;255;0;0m\x1b[4:3m\x1b[>0c\x1b[?999999J\x1b[2 q" << 80
            << "\x1b[?1049h\x1b[?2004h\x1b[38;2;255;0;0m\x1b[4:3m\x1b[>0c\x1b[?999999J\x1b[2 q";
        const QString fields32 = QStringLiteral("1;").repeated(31) + QStringLiteral("1");
        // fields32 holds 32 fields; the two 7s after it are dropped.
        QTest::newRow("colours: fields past those the emulator keeps")
            << "\x1b[" + fields32 + ";7;7m" << 80 << "\x1b[" + fields32 + "m";
        QTest::newRow("colours: a value past its limit") << "\x1b[38;5;99999999999m" << 80 << "\x1b[38;5;2147483647m";
        // 33 colon sub-parameters are cut to 32.
        QTest::newRow("colours: sub-parameters past those kept")
            << "\x1b[4" + QStringLiteral(":1").repeated(33) + "m" << 80 << "\x1b[4" + QStringLiteral(":1").repeated(32) + "m";
        QTest::newRow("text in a title") << "\x1b]0;[999S title\x07\x1b(B\x1b" "c" << 80
                                         << "\x1b]0;[999S title\x07\x1b(B\x1b" "c";
        // A control character inside a sequence is passed on at once, and the sequence continues
        // after it.
        QTest::newRow("control inside a sequence runs first") << "\x1b[99\r9S" << 80 << "\r\x1b[24S";
        // CAN drops the unfinished sequence; the S after it is plain text.
        QTest::newRow("cancelled sequence") << "\x1b[999\x18S" << 80 << "\x18S";
        QTest::newRow("sequence restarted by ESC") << "\x1b[12\x1b[500A" << 80 << "\x1b[24A";
        // A ? after a digit, or a digit after an intermediate space, drops the whole sequence;
        // only the ! after them remains.
        QTest::newRow("malformed sequence dropped") << "\x1b[1?5S\x1b[5 5S!" << 80 << "!";
        QTest::newRow("ESC before non-ASCII") << QString::fromUtf8("\x1b\xc3\xa9x\x1b\xef\xbf\xbdy") << 80
                                              << QString::fromUtf8("\x1b\xc3\xa9x\x1b\xef\xbf\xbdy");
        // A non-ASCII character inside a sequence drops the sequence together with it, and the
        // text after it is kept.
        QTest::newRow("non-ASCII inside a sequence") << QString::fromUtf8("\x1b[12\xc3\xa9x") << 80 << "x";
    }

    // Whole, and split at every place: the same text reaches the emulator.
    void clamps()
    {
        QFETCH(QString, input);
        QFETCH(int, cols);
        QFETCH(QString, expected);
        {
            SequenceClamp clamp;
            QCOMPARE(clamp.apply(input, 24, cols), expected);
            QVERIFY(!clamp.holdsSequence());
        }
        // Every split into two pieces, then one character per call below.
        for (qsizetype at = 1; at < input.size(); ++at) {
            SequenceClamp clamp;
            QString out = clamp.apply(input.left(at), 24, cols);
            out += clamp.apply(input.mid(at), 24, cols);
            QVERIFY2(out == expected, qPrintable(QStringLiteral("split at %1").arg(at)));
        }
        SequenceClamp clamp;
        QString out;
        for (const QChar c : input)
            out += clamp.apply(QString(c), 24, cols);
        QCOMPARE(out, expected);
    }

    void holdsAnUnfinishedSequence()
    {
        SequenceClamp clamp;
        // The lone ESC is held back, and only the text before it is returned.
        QCOMPARE(clamp.apply(QStringLiteral("ab\x1b"), 24, 80), QStringLiteral("ab"));
        QVERIFY(clamp.holdsSequence());
        QCOMPARE(clamp.apply(QStringLiteral("[99"), 24, 80), QString());
        QVERIFY(clamp.holdsSequence());
        QCOMPARE(clamp.apply(QStringLiteral("9999S"), 24, 80), QStringLiteral("\x1b[24S"));
        QVERIFY(!clamp.holdsSequence());
    }

    // However long a sequence grows, what is held back stays small.
    void endlessSequenceStaysSmall()
    {
        SequenceClamp clamp;
        QCOMPARE(clamp.apply(QStringLiteral("\x1b["), 24, 80), QString());
        // 2^20 nines, 2^20 colons and, after an empty field, 2^20 nines more, all passed in one
        // call.
        const QString digits(1 << 20, QLatin1Char('9'));
        const QString separators(1 << 20, QLatin1Char(':'));
        QCOMPARE(clamp.apply(digits + separators + QStringLiteral(";;") + digits, 24, 80), QString());
        const QString out = clamp.apply(QStringLiteral("m"), 24, 80);
        // Under 1000 characters: both long numbers are capped to the largest int and the run of
        // colons is shortened, while the empty field between the semicolons survives.
        QVERIFY(out.size() < 1000);
        QVERIFY(out.startsWith(QStringLiteral("\x1b[2147483647:")));
        QVERIFY(out.endsWith(QStringLiteral(";;2147483647m")));
    }

    // Text with nothing to cut reaches the emulator as it came, without a copy.
    void uncutTextIsShared_data()
    {
        QTest::addColumn<QString>("text");
        // Made at run time: literals' static data is never "shared".
        QTest::newRow("plain") << QString::fromLatin1("plain output\r\n");
        QTest::newRow("colours") << QString::fromLatin1("\x1b[01;34mdir\x1b[0m \x1b[38;2;1;2;3m\x1b[4:3mx\x1b[m\r\n");
    }

    void uncutTextIsShared()
    {
        QFETCH(QString, text);
        SequenceClamp clamp;
        // isSharedWith holds only when the returned string uses the input's own data, so nothing
        // was copied.
        QVERIFY(clamp.apply(text, 24, 80).isSharedWith(text));
    }
};

VELMO_TEST_MAIN(TestSequenceClamp)
#include "tst_sequenceclamp.moc"
