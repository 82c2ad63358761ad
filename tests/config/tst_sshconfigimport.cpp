#include "ModalHelper.h"
#include "SessionStore.h"
#include "SessionTreeView.h"
#include "SshConfigImport.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace {

void writeConfig(const QByteArray &text)
{
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.ssh"));
    QFile file(SshConfigImport::defaultPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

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
        QCOMPARE(web.keyfile, QDir::homePath() + QStringLiteral("/.ssh/web_ed25519"));
        QCOMPARE(web.auth, QStringLiteral("automatic"));
        QCOMPARE(web.group, SshConfigImport::folderName());
        QCOMPARE(hosts.at(1).host, QStringLiteral("10.0.0.5"));

        const SessionInfo db = hosts.at(2);
        QCOMPARE(db.host, QStringLiteral("db.internal"));
        QCOMPARE(db.port, 2200); // from "*.example"
        QVERIFY(db.keyfile.isEmpty());

        // Negated in "*.example", so the port comes from the later block.
        QCOMPARE(hosts.at(3).port, 2201);
        QCOMPARE(hosts.at(4).host, QStringLiteral("bare"));
        QCOMPARE(hosts.at(4).port, 2201);
    }

    // Each config names the host "target"; the port says which block applied.
    void patterns_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("port");
        QTest::newRow("brackets are plain characters") << QByteArray("Host web[1]\n  Port 2001\n") << "web[1]" << 2001;
        QTest::newRow("bracket class is no wildcard")
            << QByteArray("Host web[0-9]\n  Port 2002\nHost web1\n  Port 2003\n") << "web1" << 2003;
        QTest::newRow("question mark is one character")
            << QByteArray("Host db?\n  Port 2004\nHost db12\n  Port 2005\n") << "db12" << 2005;
        QTest::newRow("star spans dots") << QByteArray("Host a.b.c\nHost a*c\n  Port 2006\n") << "a.b.c" << 2006;
        QTest::newRow("case does not count") << QByteArray("Host Web\nHost w*B\n  Port 2007\n") << "Web" << 2007;
        QTest::newRow("negation wins over a later pattern")
            << QByteArray("Host x\nHost !x *\n  Port 2008\nHost *\n  Port 2009\n") << "x" << 2009;
        QTest::newRow("backslash is plain") << QByteArray("Host a\\b\n  Port 2010\n") << "a\\b" << 2010;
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
        const auto it = std::find_if(hosts.cbegin(), hosts.cend(), [&name](const SessionInfo &info) { return info.name == name; });
        QVERIFY2(it != hosts.cend(), qPrintable(name));
        QCOMPARE(it->port, port);
    }

    // ProxyJump chains and every forward line of a host, from the blocks that match it (local,
    // remote, then dynamic, each in file order).
    void jumpHostsAndForwards_data()
    {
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

        QCOMPARE(SshConfigImport::importFile(SshConfigImport::defaultPath()), 4);
        QCOMPARE(SshConfigImport::importFile(SshConfigImport::defaultPath()), 0);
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
        const int added = SshConfigImport::importFile(SshConfigImport::defaultPath(), [&seen](int done, int total) {
            if (total != 5)
                return false;
            seen << done;
            return done < 2;
        });
        QCOMPARE(added, 2);
        QCOMPARE(seen, (QList<int>{0, 1, 2}));
    }

    void missingFileImportsNothing()
    {
        QCOMPARE(SshConfigImport::importFile(SshConfigImport::defaultPath()), 0);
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
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY2(shown.contains(QLatin1Char('1')), qPrintable(shown));
        const QList<QTreeWidgetItem *> found = tree.findItems(QStringLiteral("alpha"), Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->parent()->text(0), SshConfigImport::folderName());
    }
};

VELMO_TEST_MAIN(TestSshConfigImport)
#include "tst_sshconfigimport.moc"
