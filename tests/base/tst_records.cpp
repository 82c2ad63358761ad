/*
 * Pins the plain record types. It checks SessionInfo's defaults, its round trip through QVariant
 * under the type name SessionInfo with non-ASCII and spaced text intact, and a move that leaves
 * the source empty. GlobalConfig's defaults and the exact version string are fixed too.
 */
#include "GlobalConfig.h"
#include "SessionInfo.h"
#include "TestMain.h"
#include "Version.h"

#include <QVariant>

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void sessionDefaults()
    {
        const SessionInfo info;
        QCOMPARE(info.port, 22);
        // Port is the only non-empty default, 22; every text field starts empty.
        for (const QString &field : {info.name, info.host, info.username, info.password, info.keyfile, info.group})
            QVERIFY(field.isEmpty());
    }

    void sessionSurvivesVariant()
    {
        SessionInfo info;
        info.name = QStringLiteral("生产服务器");
        info.host = QStringLiteral("10.0.0.5");
        info.port = 2222;
        info.username = QStringLiteral("root");
        info.password = QStringLiteral("p@ss word");
        info.keyfile = QStringLiteral("/home/u/.ssh/id_ed25519");
        info.group = QStringLiteral("机房/上海");

        const QVariant variant = QVariant::fromValue(info);
        // The metatype name must be exactly SessionInfo, so registering the type under another
        // name fails here.
        QCOMPARE(QByteArray(variant.metaType().name()), QByteArray("SessionInfo"));
        const SessionInfo back = variant.value<SessionInfo>();
        QCOMPARE(back.name, info.name);
        QCOMPARE(back.host, info.host);
        QCOMPARE(back.port, info.port);
        QCOMPARE(back.username, info.username);
        QCOMPARE(back.password, info.password);
        QCOMPARE(back.keyfile, info.keyfile);
        QCOMPARE(back.group, info.group);
    }

    void movingEmptiesTheSource()
    {
        SessionInfo info;
        info.name = QStringLiteral("a");
        info.password = QStringLiteral("secret");
        const SessionInfo moved = std::move(info);
        QCOMPARE(moved.password, QStringLiteral("secret"));
        // The moved-from strings must be empty, password included, so the secret remains only in
        // moved.
        QVERIFY(info.name.isEmpty()); // NOLINT(bugprone-use-after-move)
        QVERIFY(info.password.isEmpty());
    }

    void globalDefaults()
    {
        const GlobalConfig config;
        QCOMPARE(config.theme, QStringLiteral("light"));
        QCOMPARE(config.fontSize, 12);
        QCOMPARE(config.language, QStringLiteral("system"));
        QCOMPARE(config.commandSendKey, QStringLiteral("enter"));
    }

    void versionString()
    {
        // Changing the version string means changing this test.
        QCOMPARE(version, QStringLiteral("1.2.2"));
    }
};

VELMO_TEST_MAIN(TestRecords)
#include "tst_records.moc"
