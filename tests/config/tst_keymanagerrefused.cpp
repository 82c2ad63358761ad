// A desktop keyring that refuses (gnome-keyring-daemon without an open keyring, in a D-Bus session
// of this test's own): the master password takes its place, and a key that cannot move stays put.
#include "KeyDialogs.h"
#include "KeyManager.h"
#include "KeyringStore.h"
#include "ModalHelper.h"
#include "TestMain.h"

#include <QLabel>
#include <QSettings>

namespace {

// Key 00 01 .. 1f as older versions kept it in GlobalConfig.ini.
const QString kLegacyKey = QStringLiteral("ENC:X7m/iNMmKNN3M3GTj65aRuHZ11yat2ud8HJl9K/P2WQ=");

QByteArray testKey()
{
    QByteArray key;
    for (int i = 0; i < 32; ++i)
        key.append(char(i));
    return key;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes the next message box and hands back its text.
void catchNotice(QString *text)
{
    ModalHelper::whenModalAppears([text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        *text = box ? box->text() : QStringLiteral("(no message box)");
        if (modal)
            modal->close();
    });
}

} // namespace

class KeyManagerRefusedTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ModalHelper::reset();
        m_folder = m_dir.path() + QStringLiteral("/") + QString::number(++m_round);
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup()
    {
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void keyringRefuses()
    {
        QByteArray data;
        QString error;
        QCOMPARE(KeyringStore::write(QStringLiteral("probe"), "x", &error), KeyringStore::Result::Refused);
        QVERIFY(!error.isEmpty());
    }

    // A fresh installation asks for a master password, saying what it protects.
    void freshKeyGoesUnderAMasterPassword()
    {
        KeyManager keys(m_folder);
        QString explanation;
        KeyDialogs::answerMasterKey(QString(), QStringLiteral("mein Passwort"), QStringLiteral("确定"),
                                    [&](QWidget *dialog) { explanation = dialog->findChildren<QLabel *>().value(0)->text(); });
        const QByteArray key = keys.key();
        QCOMPARE(key.size(), 32);
        QVERIFY2(explanation.contains(QStringLiteral("没有可用的桌面密钥环")), qPrintable(explanation));
        QCOMPARE(keys.store(), KeyManager::Store::Password);
        KeyManager restarted(m_folder);
        QCOMPARE(restarted.unlockWithPassword(QStringLiteral("mein Passwort")), KeyManager::Unlock::Ok);
        QCOMPARE(restarted.key(), key);
    }

    void declinedMasterPasswordKeepsNothing()
    {
        KeyManager keys(m_folder);
        QString notice;
        KeyDialogs::answerMasterKey(QString(), QString(), QStringLiteral("取消"), [&](QWidget *) { catchNotice(&notice); });
        QVERIFY(keys.key().isEmpty());
        QVERIFY2(notice.contains(QStringLiteral("不会保存新的密码")), qPrintable(notice));
        QCOMPARE(keys.store(), KeyManager::Store::None);
        QVERIFY(!QFile::exists(keys.keyStorePath()));
    }

    // Moving the key out of GlobalConfig.ini: under a master password when one is given; kept
    // where it was, and said so, when not.
    void migration_data()
    {
        QTest::addColumn<bool>("givePassword");
        QTest::newRow("master password given") << true;
        QTest::newRow("declined") << false;
    }
    void migration()
    {
        QFETCH(bool, givePassword);
        const QString settings = m_folder + QStringLiteral("/GlobalConfig.ini");
        QSettings(settings, QSettings::IniFormat).setValue(QStringLiteral("global/key"), kLegacyKey.toUtf8());
        const QByteArray before = fileContent(settings);

        KeyManager keys(m_folder);
        QString notice;
        if (givePassword) {
            KeyDialogs::answerMasterKey(QString(), QStringLiteral("umzug"));
        } else {
            KeyDialogs::answerMasterKey(QString(), QString(), QStringLiteral("取消"), [&](QWidget *) { catchNotice(&notice); });
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not move the master key")));
        }
        QCOMPARE(keys.key(), testKey());
        if (givePassword) {
            QCOMPARE(keys.store(), KeyManager::Store::Password);
            QVERIFY(!QSettings(settings, QSettings::IniFormat).contains(QStringLiteral("global/key")));
            KeyManager restarted(m_folder);
            QCOMPARE(restarted.unlockWithPassword(QStringLiteral("umzug")), KeyManager::Unlock::Ok);
            QCOMPARE(restarted.key(), testKey());
        } else {
            QVERIFY2(notice.contains(QStringLiteral("主密钥仍留在原处")), qPrintable(notice));
            QCOMPARE(fileContent(settings), before);
            QCOMPARE(keys.store(), KeyManager::Store::None);
        }
    }

    // The key was put into a keyring that now refuses: said so, nothing changed.
    void keyringThatRefusesToHandItOut()
    {
        const QString store = m_folder + QStringLiteral("/KeyStore.ini");
        {
            QSettings file(store, QSettings::IniFormat);
            file.setValue(QStringLiteral("masterKey/store"), QStringLiteral("keyring"));
            file.setValue(QStringLiteral("masterKey/entry"), QStringLiteral("master key 00"));
        }
        const QByteArray before = fileContent(store);
        KeyManager keys(m_folder);
        QString notice;
        catchNotice(&notice);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[KEY\\] The desktop keyring")));
        QVERIFY(keys.key().isEmpty());
        // Locked or lost look alike from here: the user hears both, and nothing is replaced.
        QVERIFY2(notice.contains(QStringLiteral("桌面密钥环没有交出")) && notice.contains(QStringLiteral("锁定")),
                 qPrintable(notice));
        QCOMPARE(fileContent(store), before);
        QVERIFY(keys.key().isEmpty()); // not asked again before a lock
    }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    int m_round = 0;
};

VELMO_TEST_MAIN(KeyManagerRefusedTest)
#include "tst_keymanagerrefused.moc"
