// The message handler writes to stderr, so every case runs in a child process of this test.
#include "Logging.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <cstring>

namespace {

// What the child does for each case.
int runChild(const QByteArray &scenario)
{
    // Each child sets up logging itself and then emits only what its scenario needs; the parent
    // reads nothing but its stderr and exit status.
    initLogging();
    if (scenario == "levels") {
        // Neither debug line may reach stderr. levels compares the full list of printed lines, so
        // plain-debug appearing would fail it just as debug-text would.
        qCDebug(appLog) << "debug-text";
        qDebug() << "plain-debug";
        qCInfo(uiLog) << "info-text";
        qCWarning(sshLog) << "warning-text";
        qCCritical(webLog) << "critical-text";
    } else if (scenario == "empty") {
        // An empty message must still yield one whole line ending in the reset sequence.
        qCWarning(appLog, "%s", "");
    } else if (scenario == "threads") {
        // Two threads write 300 long lines each, 600 in all, so any interleaving inside a line
        // would break the pattern match in the parent.
        auto spam = [](const char *who) {
            for (int i = 0; i < 300; ++i)
                qCWarning(threadLog, "%s line %d with some padding to make the line longer", who, i);
        };
        QThread *a = QThread::create(spam, "alpha");
        QThread *b = QThread::create(spam, "beta");
        a->start();
        b->start();
        a->wait();
        b->wait();
        delete a;
        delete b;
    } else if (scenario == "twice") {
        // A second call must neither reinstall the rules nor the handler.
        QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
        // Warnings were just switched off, so this line must stay hidden; an initLogging that
        // reinstalled its own rules would print it.
        initLogging();
        qCWarning(appLog) << "hidden-warning";
        // The replacement handler marks its lines with OTHER:, so the parent can tell whether the
        // later initLogging put its own handler back.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &msg) {
            fprintf(stderr, "OTHER:%s\n", qPrintable(msg));
        });
        QLoggingCategory::setFilterRules(QStringLiteral("*.warning=true"));
        initLogging();
        // Warnings are on again. The parent expects exactly one OTHER: line, which shows the
        // second call left both the new rules and the replacement handler alone.
        qCWarning(appLog) << "after-second-init";
    } else if (scenario == "fatal") {
        // qFatal ends the process abnormally, so the line must already be written when the process
        // dies.
        qFatal("fatal-text");
    }
    return 0;
}

struct ChildResult
{
    QByteArray err;
    QProcess::ExitStatus status;
};

ChildResult runScenario(const QString &scenario, const QByteArray &loggingRules = QByteArray())
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dropped from the inherited environment so the user's own rules can't change what the child
    // prints; only a row's explicit rules apply.
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!loggingRules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(loggingRules));
    child.setProcessEnvironment(env);
    // The child is this same executable; main recognises the --child pair.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), scenario});
    child.waitForFinished(30000);
    return {child.readAllStandardError(), child.exitStatus()};
}

const QString kLinePattern = QStringLiteral(
    "^(?<colour>(\\x1b\\[[0-9]+m)*)\\d{2}:\\d{2}:\\d{2}\\.\\d{3} \\[(?<tag>[A-Z]?)\\] \\[tid:\\d+\\] "
    "(?<text>.*)\\x1b\\[0m$");

QStringList lines(const QByteArray &err)
{
    // Drops the empty piece after the final newline, so an empty stderr gives an empty list rather
    // than one empty line.
    QStringList result = QString::fromUtf8(err).split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void categoriesHaveTheirNames()
    {
        QCOMPARE(QByteArray(appLog().categoryName()), QByteArray("velmoshell.app"));
        QCOMPARE(QByteArray(uiLog().categoryName()), QByteArray("velmoshell.ui"));
        QCOMPARE(QByteArray(sshLog().categoryName()), QByteArray("velmoshell.ssh"));
        QCOMPARE(QByteArray(threadLog().categoryName()), QByteArray("velmoshell.thread"));
        QCOMPARE(QByteArray(webLog().categoryName()), QByteArray("velmoshell.web"));
        QCOMPARE(&appLog(), &appLog());
    }

    void levels_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QStringList>("expected"); // "<colour-escape-codes>|<tag>|<text>"
        QTest::newRow("built-in rules") << QByteArray()
            << QStringList{QStringLiteral("33|W|warning-text"), QStringLiteral("31|C|critical-text")};
        // The environment may enable info; debug stays silent whatever it says.
        QTest::newRow("environment enables everything") << QByteArray("*.debug=true\n*.info=true")
            << QStringList{QStringLiteral("30|I|info-text"), QStringLiteral("33|W|warning-text"),
                           QStringLiteral("31|C|critical-text")};
    }

    void levels()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QStringList, expected);
        const ChildResult result = runScenario(QStringLiteral("levels"), rules);
        QCOMPARE(result.status, QProcess::NormalExit);
        const QRegularExpression pattern(kLinePattern);
        QStringList seen;
        for (const QString &line : lines(result.err)) {
            const auto match = pattern.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QString codes = match.captured(QStringLiteral("colour"));
            // Removing each '\x1b[' and 'm' leaves just the digits, so '\x1b[33m' becomes '33',
            // the form the expected rows use.
            codes.remove(QStringLiteral("\x1b[")).remove(QLatin1Char('m'));
            seen << codes + QLatin1Char('|') + match.captured(QStringLiteral("tag")) + QLatin1Char('|')
                    + match.captured(QStringLiteral("text"));
        }
        QCOMPARE(seen, expected);
        QVERIFY(!result.err.contains("debug-text"));
    }

    void emptyMessageStillEndsTheLine()
    {
        const ChildResult result = runScenario(QStringLiteral("empty"));
        // The line must end in '] ', the reset and one newline, and it must be the only line.
        QVERIFY2(result.err.endsWith("] \x1b[0m\n"), result.err.constData());
        QCOMPARE(result.err.count('\n'), 1);
    }

    void concurrentLinesNeverMix()
    {
        const ChildResult result = runScenario(QStringLiteral("threads"));
        const QStringList all = lines(result.err);
        QCOMPARE(all.size(), 600);
        const QRegularExpression pattern(kLinePattern);
        QSet<QString> threadIds;
        for (const QString &line : all) {
            const auto match = pattern.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QVERIFY2(match.captured(QStringLiteral("text")).contains(QLatin1String("with some padding")),
                     qPrintable(line));
            // Takes the text between '[tid:' and the next ']'; two distinct ids show that each
            // thread stamped its own.
            threadIds.insert(line.section(QStringLiteral("[tid:"), 1).section(QLatin1Char(']'), 0, 0));
        }
        QCOMPARE(threadIds.size(), 2);
    }

    void secondInitChangesNothing()
    {
        const ChildResult result = runScenario(QStringLiteral("twice"));
        // The whole stderr must be this single line: no hidden-warning and nothing from the
        // module's own handler.
        QCOMPARE(QString::fromUtf8(result.err), QStringLiteral("OTHER:after-second-init\n"));
    }

    void fatalIsPrintedBeforeTheEnd()
    {
        const ChildResult result = runScenario(QStringLiteral("fatal"));
        QCOMPARE(result.status, QProcess::CrashExit);
        const QStringList all = lines(result.err);
        QVERIFY(!all.isEmpty());
        // A fatal line starts with two colour sequences, unlike the single codes the levels rows
        // expect.
        QVERIFY2(all.first().startsWith(QStringLiteral("\x1b[41m\x1b[97m")), qPrintable(all.first()));
        QVERIFY(all.first().contains(QStringLiteral("[F] [tid:")));
        QVERIFY(all.first().endsWith(QStringLiteral("fatal-text\x1b[0m")));
    }
};

int main(int argc, char *argv[])
{
    // Only exactly '--child <scenario>' selects child mode; any other command line runs the tests.
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(argv[2]);
    }
    QCoreApplication app(argc, argv);
    TestLogging test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logging.moc"
