/*
 * Checks link detection in terminal text. A data table pairs each line with the link targets
 * expected from TerminalLinks::findLinks and with whether each one is a URL or a file location.
 * The links slot fetches each row, gathers targets and flags in the order they were found, and
 * checks that every link's start and length cut exactly its target out of the line. A second test
 * probes TerminalLinks::linkAt at both edges of one URL.
 */
#include "TerminalLinks.h"
#include "TestMain.h"

#include <QTest>

// Link detection as a table of terminal lines and the links found in them.
class TestTerminalLinks : public QObject
{
    Q_OBJECT

private slots:
    void links_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("targets");
        // One flag per target, in the same order: true for a URL with a scheme, false for a path
        // carrying a line or column.
        QTest::addColumn<QList<bool>>("urls");

        QTest::newRow("plain url") << "see https://example.org/a?b=1 now" << QStringList{"https://example.org/a?b=1"}
                                   << QList<bool>{true};
        QTest::newRow("sentence dot dropped") << "Docs: http://host/x." << QStringList{"http://host/x"} << QList<bool>{true};
        QTest::newRow("closing bracket without opening dropped")
            << "(see https://host/p)" << QStringList{"https://host/p"} << QList<bool>{true};
        QTest::newRow("brackets inside kept") << "https://en.wikipedia.org/wiki/Unix_(OS) x"
                                              << QStringList{"https://en.wikipedia.org/wiki/Unix_(OS)"} << QList<bool>{true};
        QTest::newRow("url with port") << "ftp://files.example.com:2121/pub" << QStringList{"ftp://files.example.com:2121/pub"}
                                       << QList<bool>{true};
        QTest::newRow("quoted url") << "href=\"https://a.b/c\"" << QStringList{"https://a.b/c"} << QList<bool>{true};
        QTest::newRow("compiler message") << "src/main.cpp:42:7: error: oops" << QStringList{"src/main.cpp:42:7"}
                                          << QList<bool>{false};
        QTest::newRow("grep hit") << "/etc/ssh/sshd_config:12:Port 22" << QStringList{"/etc/ssh/sshd_config:12"}
                                  << QList<bool>{false};
        QTest::newRow("home path") << "~/notes.txt:3" << QStringList{"~/notes.txt:3"} << QList<bool>{false};
        QTest::newRow("two links") << "a.py:1 and https://x.org" << QStringList{"a.py:1", "https://x.org"}
                                   << QList<bool>{false, true};
        // Digit groups joined by colons and a host with a port must not be taken for file
        // locations, and text without a scheme yields nothing.
        QTest::newRow("time is no path") << "at 12:30:45 done" << QStringList{} << QList<bool>{};
        QTest::newRow("host and port is no path") << "ssh localhost:22" << QStringList{} << QList<bool>{};
        QTest::newRow("no scheme, no link") << "example.org and words" << QStringList{} << QList<bool>{};
        // The full-width stop after the URL is left out, while the non-ASCII host and path
        // characters stay in the target.
        QTest::newRow("CJK around") << QString::fromUtf8("访问https://例子.cn/页面。") << QStringList{QString::fromUtf8("https://例子.cn/页面")}
                                    << QList<bool>{true};
    }

    void links()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, targets);
        QFETCH(QList<bool>, urls);
        const QList<TerminalLinks::Link> found = TerminalLinks::findLinks(line);
        QStringList foundTargets;
        QList<bool> foundUrls;
        for (const TerminalLinks::Link &link : found) {
            foundTargets << link.target;
            foundUrls << link.url;
            // Offsets are indices into the QString, so the slice must give back the target exactly
            // as stored.
            QCOMPARE(line.mid(link.start, link.length), link.target);
        }
        QCOMPARE(foundTargets, targets);
        QCOMPARE(foundUrls, urls);
    }

    void linkAtIndex()
    {
        // The URL spans indices 3 through 15: "go " takes 0 to 2, then 13 characters of URL
        // follow. Index 2 is the space before it and 16 the space after, so both ends of the range
        // are checked.
        const QString line = QStringLiteral("go https://a.b/c now");
        QVERIFY(!TerminalLinks::linkAt(line, 2).isValid());
        QCOMPARE(TerminalLinks::linkAt(line, 3).target, QStringLiteral("https://a.b/c"));
        QCOMPARE(TerminalLinks::linkAt(line, 15).target, QStringLiteral("https://a.b/c"));
        QVERIFY(!TerminalLinks::linkAt(line, 16).isValid());
    }
};

VELMO_TEST_MAIN(TestTerminalLinks)
#include "tst_terminallinks.moc"
