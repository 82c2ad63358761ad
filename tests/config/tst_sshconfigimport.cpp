/*
 * Tests import of the user's SSH config file. SshConfigImport::readHosts turns concrete Host names
 * into SessionInfo values with the options of every block that matches them. SessionSaver::save
 * writes those as session files in the import folder, keeps sessions that already exist, reports
 * progress and stops when the callback says so. Later tests run the same path from
 * SessionTreeView::importSshConfig: it returns before the writing is done, shows a progress
 * dialog, and reports the result in a message box that ModalHelper answers. init deletes ~/.ssh
 * and the sessions root before each test, so each starts from nothing.
 */
#include "ModalHelper.h"
#include "SessionSaver.h"
#include "SessionStore.h"
#include "SessionTreeView.h"
#include "SshConfigImport.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {

// Creates ~/.ssh and overwrites the file at the default config path. A failed open makes QVERIFY
// return only from this helper, so the calling test keeps running with the failure recorded.
void writeConfig(const QByteArray &text)
{
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    QFile file(SshConfigImport::defaultPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Traced through the blocks: the top-level User reaches every host first. web01 and its alias
// share one block. "*.example !skip.example" matches db.example but not skip.example.
// "skip.example *" matches every host, so skip.example and bare get 2201, while db.example keeps
// 2200 from the earlier block.
const QByteArray kConfig = R"(# options before any Host apply to every host
User everyone

Host web01 web01-alias
    HostName 10.0.0.5
    Port 2222
    IdentityFile ~/.ssh/web_ed25519
    IdentityFile ~/.ssh/second_key

Host *.example !skip.example
    User wildcard-user
    Port=2200

Host db.example
    hostname "db.internal"

Host skip.example *
    Port 2201

Match host web01
    User from-match

Host bare
)";

// Reads the default config and saves all its hosts, keeping sessions that already exist and
// passing on the optional progress callback. The outcome lists the files written.
SessionSaver::Outcome importFile(const SessionSaver::Progress &progress = {})
{
    return SessionSaver::save(SshConfigImport::readHosts(SshConfigImport::defaultPath()), SessionSaver::Existing::Keep,
                              progress);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeLargeConfig(int hosts)
{
    QByteArray text = "User everyone\n";
    for (int i = 0; i < hosts; ++i)
        text += QStringLiteral("Host web%1.example\n  HostName 10.0.%2.%3\n  Port %4\n  IdentityFile ~/.ssh/key%1\n\n")
                    .arg(i)
                    .arg(i / 250)
                    .arg(i % 250)
                    .arg(2000 + i)
                    .toUtf8();
    text += "Host *.example !web7.example\n  User wildcard\n";
    writeConfig(text);
}

// Loads the file named after host i and checks it against the same formulas that writeLargeConfig
// used, with the key path's ~ expanded to the home folder.
void checkLargeHost(const QDir &folder, int i)
{
    const QString name = QStringLiteral("web%1.example").arg(i);
    const SessionInfo info = SessionStore::loadSession(folder.filePath(name + QStringLiteral(".ini")));
    QCOMPARE(info.name, name);
    QCOMPARE(info.host, QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250));
    QCOMPARE(info.port, 2000 + i);
    QCOMPARE(info.username, QStringLiteral("everyone"));
    QCOMPARE(info.keyfile, QDir::homePath() + QStringLiteral("/.ssh/key%1").arg(i));
}

} // namespace

class TestSshConfigImport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QDir::homePath() + QStringLiteral("/.ssh")).removeRecursively();
        QDir(SessionStore::sessionsRoot()).removeRecursively();
    }

    void concreteHostsWithTheirOptions()
    {
        writeConfig(kConfig);
        // Each alias becomes its own session, in file order. Patterns with wildcards or a leading
        // ! give no session.
        const QList<SessionInfo> hosts = SshConfigImport::readHosts(SshConfigImport::defaultPath());
        QStringList names;
        for (const SessionInfo &info : hosts)
            names.append(info.name);
        // Wildcards and negations are no sessions.
        QCOMPARE(names, (QStringList{QStringLiteral("web01"), QStringLiteral("web01-alias"), QStringLiteral("db.example"),
                                     QStringLiteral("skip.example"), QStringLiteral("bare")}));

        const SessionInfo web = hosts.at(0);
        QCOMPARE(web.host, QStringLiteral("10.0.0.5"));
        QCOMPARE(web.port, 2222);
        QCOMPARE(web.username, QStringLiteral("everyone")); // the first value wins, as in OpenSSH
        // Only the first IdentityFile is kept, and its leading ~ becomes the home folder.
        QCOMPARE(web.keyfile, QDir::homePath() + QStringLiteral("/.ssh/web_ed25519"));
        QCOMPARE(web.auth, QStringLiteral("automatic"));
        QCOMPARE(web.group, SshConfigImport::folderName());
        // The alias comes from the same Host line, so it gets the same HostName.
        QCOMPARE(hosts.at(1).host, QStringLiteral("10.0.0.5"));

        const SessionInfo db = hosts.at(2);
        // The keyword is matched regardless of case, and the quotes around the value are dropped.
        QCOMPARE(db.host, QStringLiteral("db.internal"));
        QCOMPARE(db.port, 2200); // from "*.example"
        QVERIFY(db.keyfile.isEmpty());

        // Negated in "*.example", so the port comes from the later block.
        QCOMPARE(hosts.at(3).port, 2201);
        // With no HostName anywhere, the host is the name itself.
        QCOMPARE(hosts.at(4).host, QStringLiteral("bare"));
        QCOMPARE(hosts.at(4).port, 2201);
    }

    // Each config names the host "target"; the port says which block applied.
    void patterns_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("port");
        // The expected port shows which block matched first. Here a bracket is matched as itself.
        QTest::newRow("brackets are plain characters") << QByteArray("Host web[1]\n  Port 2001\n") << "web[1]" << 2001;
        QTest::newRow("bracket class is no wildcard")
            << QByteArray("Host web[0-9]\n  Port 2002\nHost web1\n  Port 2003\n") << "web1" << 2003;
        QTest::newRow("question mark is one character")
            << QByteArray("Host db?\n  Port 2004\nHost db12\n  Port 2005\n") << "db12" << 2005;
        // The first Host line has no options, and "*" in "a*c" crosses the dots of a.b.c.
        QTest::newRow("star spans dots") << QByteArray("Host a.b.c\nHost a*c\n  Port 2006\n") << "a.b.c" << 2006;
        QTest::newRow("case does not count") << QByteArray("Host Web\nHost w*B\n  Port 2007\n") << "Web" << 2007;
        QTest::newRow("negation wins over a later pattern")
            << QByteArray("Host x\nHost !x *\n  Port 2008\nHost *\n  Port 2009\n") << "x" << 2009;
        QTest::newRow("backslash is plain") << QByteArray("Host a\\b\n  Port 2010\n") << "a\\b" << 2010;
        // The second pattern ends in c while the name ends in b, so it cannot match despite its
        // many stars. The row expects the catch-all's port.
        QTest::newRow("many stars") << QByteArray("Host aaaaaaaaaaaaaaaaaaaaaaaaaaaaab\nHost *a*a*a*a*a*a*a*a*a*c\n  Port 2011\n"
                                                  "Host *\n  Port 2012\n")
                                    << "aaaaaaaaaaaaaaaaaaaaaaaaaaaaab" << 2012;
    }

    void patterns()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, name);
        QFETCH(int, port);
        writeConfig(config);
        const QList<SessionInfo> hosts = SshConfigImport::readHosts(SshConfigImport::defaultPath());
        // QVERIFY2 prints the missing name if the host was not read.
        const auto it = std::find_if(hosts.cbegin(), hosts.cend(), [&name](const SessionInfo &info) { return info.name == name; });
        QVERIFY2(it != hosts.cend(), qPrintable(name));
        QCOMPARE(it->port, port);
    }

    // ProxyJump chains and every forward line of a host, from the blocks that match it (local,
    // remote, then dynamic, each in file order).
    void jumpHostsAndForwards_data()
    {
        // Jump hosts are expected comma-joined as user@host:port hops. Forwards are expected as
        // "L", "R" or "D" lines ordered local, remote, then dynamic.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("jumpHosts");
        QTest::addColumn<QStringList>("forwards");
        QTest::newRow("one jump host, local and dynamic forwards")
            << QStringLiteral("db") << QStringLiteral("bastion")
            << QStringList{QStringLiteral("L 5432:localhost:5432"), QStringLiteral("L 127.0.0.1:8080:[::1]:80"),
                           QStringLiteral("L 6379:localhost:6379"), QStringLiteral("D 1080")};
        QTest::newRow("a chain, a remote forward, a socket forward left out")
            << QStringLiteral("deep") << QStringLiteral("ops@bastion.example:2222,admin@10.1.0.1:22")
            << QStringList{QStringLiteral("L 6379:localhost:6379"), QStringLiteral("R 9000:localhost:3000")};
        QTest::newRow("none") << QStringLiteral("direct") << QString() << QStringList();
    }
    void jumpHostsAndForwards()
    {
        QFETCH(QString, host);
        QFETCH(QString, jumpHosts);
        QFETCH(QStringList, forwards);
        const QList<SessionInfo> hosts =
            SshConfigImport::readHosts(QFINDTESTDATA("data/ssh_config_tunnels"));
        const auto it = std::find_if(hosts.begin(), hosts.end(), [&](const SessionInfo &info) { return info.name == host; });
        QVERIFY(it != hosts.end());
        QCOMPARE(it->jumpHosts, jumpHosts);
        QCOMPARE(it->forwards, forwards);
    }

    void importAddsEachHostOnce()
    {
        writeConfig(kConfig);
        // A session of that name already there is kept as it is.
        SessionInfo mine;
        mine.name = QStringLiteral("bare");
        mine.host = QStringLiteral("my-own-host");
        mine.username = QStringLiteral("me");
        mine.group = SshConfigImport::folderName();
        QDir().mkpath(SessionStore::groupPath(mine.group));
        QCOMPARE(SessionStore::saveSession(mine), SessionStore::Error::None);

        // kConfig has five hosts, and bare exists, so the first import writes four files. The
        // second writes none, because every name now exists.
        QCOMPARE(importFile().files.size(), 4);
        QCOMPARE(importFile().files.size(), 0);
        QCOMPARE(SessionStore::loadSession(SessionStore::sessionFilePath(mine)).host, QStringLiteral("my-own-host"));
        const SessionInfo web = SessionStore::loadSession(
            SessionStore::groupPath(SshConfigImport::folderName()) + QStringLiteral("/web01.ini"));
        QCOMPARE(web.host, QStringLiteral("10.0.0.5"));
        QCOMPARE(web.port, 2222);
        QCOMPARE(web.auth, QStringLiteral("automatic"));
        QCOMPARE(web.keyfile, QDir::homePath() + QStringLiteral("/.ssh/web_ed25519"));
    }

    void progressHearsOfEachHostAndCanStop()
    {
        writeConfig(kConfig);
        QList<int> seen;
        // The callback is called before each host with the number already saved. Returning false
        // stops: done 0 and 1 continue, done 2 stops, which leaves two files. A total other than
        // five would stop at once and fail the count.
        const SessionSaver::Outcome outcome = importFile([&seen](int done, int total) {
            if (total != 5)
                return false;
            seen << done;
            return done < 2;
        });
        QCOMPARE(outcome.files.size(), 2);
        QVERIFY(outcome.stopped);
        QCOMPARE(seen, (QList<int>{0, 1, 2}));
    }

    void missingFileImportsNothing()
    {
        // init removed ~/.ssh, so there is no config to read and nothing is written.
        QVERIFY(importFile().files.isEmpty());
    }

    // A saved session file holds what a session saved alone holds, secrets protected.
    void savedTogetherAsSavedAlone()
    {
        SessionInfo info;
        // The name, host and username hold quotes, separators, a backslash, CJK characters,
        // control characters and edge spaces, all of which must survive the file.
        info.name = QStringLiteral("odd \"name\"; =, @x \\ 名字 ");
        info.host = QStringLiteral("@host\twith\ncontrol");
        info.port = 2022;
        info.username = QStringLiteral(" lead and trail ");
        info.password = QStringLiteral("pw");
        info.keyfile = QStringLiteral("/keys/id");
        info.auth = QStringLiteral("automatic");
        info.autoReconnect = true;
        info.jumpHosts = QStringLiteral("a@j1:22,j2");
        info.forwards = QStringList{QStringLiteral("L 8080 localhost:80"), QStringLiteral("D 1080")};
        info.x11 = true;
        info.group = QStringLiteral("g");
        SessionInfo other = info;
        other.name = QStringLiteral("alone");
        // A protected value differs each time it is written.
        other.password.clear();
        other.keyfile.clear();
        SessionInfo plain = other;
        plain.name = QStringLiteral("together");

        QCOMPARE(SessionStore::saveSession(other), SessionStore::Error::None);
        const SessionSaver::Outcome outcome =
            SessionSaver::save({info, plain}, SessionSaver::Existing::Keep);
        QCOMPARE(outcome.files.size(), 2);
        QVERIFY(outcome.failed.isEmpty());

        const SessionInfo read = SessionStore::loadSession(outcome.files.at(0));
        QCOMPARE(read.name, info.name);
        QCOMPARE(read.host, info.host);
        QCOMPARE(read.username, info.username);
        QCOMPARE(read.password, info.password);
        QCOMPARE(read.keyfile, info.keyfile);
        QCOMPARE(read.jumpHosts, info.jumpHosts);
        QCOMPARE(read.port, info.port);
        QCOMPARE(read.autoReconnect, true);
        QCOMPARE(read.forwards, info.forwards);
        QCOMPARE(read.x11, true);
        // Apart from the user bits Qt reports for the owner, the only bits allowed are owner read
        // and write: no group, other or execute bits.
        QCOMPARE(QFile(outcome.files.at(0)).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);

        QByteArray alone = fileContent(SessionStore::sessionFilePath(other));
        // Once its name line is swapped, the file saved alone must equal the one the saver wrote
        // for the renamed copy.
        alone.replace("name=alone", "name=together");
        QCOMPARE(fileContent(outcome.files.at(1)), alone);
    }

    // The import of a large file: every host saved, the window's thread free meanwhile.
    void largeImportLeavesTheWindowFree()
    {
        writeLargeConfig(1000);
        SessionTreeView tree;
        tree.loadSessions();
        int ticks = 0;
        // A 0 ms timer ticks on each pass of the GUI event loop, so a tick count above zero when
        // the result box appears shows the loop ran during the import.
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(0);
        QString shown;
        int ticksBeforeResult = -1;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            shown = box->text();
            ticksBeforeResult = ticks;
            box->accept();
        }, 60000);
        tree.importSshConfig();
        // Back in the event loop before the last file is written: the result comes later.
        QVERIFY(shown.isEmpty());
        QVERIFY(tree.findChild<SessionSaver *>());
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 60000);
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY2(ticksBeforeResult > 0, "the GUI thread was held until the end");
        QVERIFY2(shown.contains(QStringLiteral("1000")), qPrintable(shown));

        const QDir folder(SessionStore::groupPath(SshConfigImport::folderName()));
        QCOMPARE(folder.entryList({QStringLiteral("*.ini")}, QDir::Files).size(), 1000);
        // Host 7 is included because the last block negates it. A failed QCOMPARE returns only
        // from checkLargeHost, so the loop checks the failure flag itself.
        for (const int i : {0, 7, 499, 999}) {
            checkLargeHost(folder, i);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(tree.findItems(QStringLiteral("web999.example"), Qt::MatchRecursive | Qt::MatchExactly).size(), 1);
    }

    // Stopped from the dialog: what was saved stays, whole, and nothing else is there.
    void stopKeepsWhatWasSaved()
    {
        writeLargeConfig(1000);
        SessionTreeView tree;
        tree.loadSessions();
        QString shown;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            shown = box->text();
            box->accept();
        }, 60000);
        tree.importSshConfig();
        auto *saver = tree.findChild<SessionSaver *>();
        auto *dialog = tree.findChild<QProgressDialog *>();
        QVERIFY(saver && dialog);
        // The writing thread waits there until the dialog's Cancel has been pressed.
        connect(saver, &SessionSaver::progress, saver, [dialog](int done, int) {
            if (done == 100)
                QMetaObject::invokeMethod(dialog, [dialog] { dialog->findChild<QPushButton *>()->click(); },
                                          Qt::BlockingQueuedConnection);
        }, Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 60000);
        QVERIFY2(shown.contains(QStringLiteral("100")), qPrintable(shown));

        const QDir folder(SessionStore::groupPath(SshConfigImport::folderName()));
        // Hidden and system files are listed too, so any leftover partial file would raise the
        // count. Only the .order file is set aside.
        QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        entries.removeOne(QStringLiteral(".order"));
        QCOMPARE(entries.size(), 100);
        // The saved files must be exactly hosts 0 to 99, each complete. The loop ends at the first
        // failure.
        for (int i = 0; i < 100 && !QTest::currentTestFailed(); ++i)
            checkLargeHost(folder, i);
    }

    void menuEntryImportsIntoTheTree()
    {
        writeConfig("Host alpha\n  HostName 192.0.2.1\n  User root\n");
        SessionTreeView tree;
        tree.loadSessions();
        QString shown;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            shown = box->text();
            box->accept();
        });
        tree.importSshConfig();
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY(ModalHelper::allAnswered());
        // The result text must mention the one imported host.
        QVERIFY2(shown.contains(QLatin1Char('1')), qPrintable(shown));
        const QList<QTreeWidgetItem *> found = tree.findItems(QStringLiteral("alpha"), Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->parent()->text(0), SshConfigImport::folderName());
        // The progress dialog is polled until it is gone, so it cannot pop up after the import
        // finished.
        QTRY_VERIFY(!tree.findChild<QProgressDialog *>()); // closed and gone, never to show up late
    }
};

VELMO_TEST_MAIN(TestSshConfigImport)
#include "tst_sshconfigimport.moc"
