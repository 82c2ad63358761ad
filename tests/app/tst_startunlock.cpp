// The start of a master-password installation: the password is asked for while the main window
// is made, before it shows, and that dialog already shows the chosen theme and language.
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "KeyManager.h"
#include "MainWindow.h"
#include "ModalHelper.h"
#include "SessionTreeView.h"
#include "TestMain.h"
#include "ThemeManager.h"
#include "TranslationManager.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

// Each row prepares a data folder with a master password, one session and a global theme and
// language. It then checks that constructing MainWindow asks for the password while the window is
// still hidden, with the configured theme and language already applied.
class StartUnlockTest : public QObject
{
    Q_OBJECT
private slots:
    // The title is the master-password dialog's title in the row's language. savedSecret decides
    // whether the session file carries an encrypted password.
    void themeAndLanguageComeBeforeThePassword_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("savedSecret");
        QTest::newRow("dark, English") << "dark" << "en_US" << "Master password" << true;
        QTest::newRow("light, Chinese") << "light" << "zh_CN" << "主密码" << true;
        // Asked for at start even when no session needs the key yet, not later over the window.
        QTest::newRow("light, Japanese, no saved secret") << "light" << "ja_JP" << "マスターパスワード" << false;
    }
    void themeAndLanguageComeBeforeThePassword()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(bool, savedSecret);
        const QString data = ConfigManager::dataFolder();
        // Starts from an empty data folder, so the key, the sessions and the global config all
        // come from this row.
        QDir(data).removeRecursively();
        QVERIFY(QDir().mkpath(data + QStringLiteral("/sessions")));
        QByteArray key;
        {
            // The KeyManager is scoped so it is destroyed before MainWindow opens the same folder.
            KeyManager keys(data);
            const QByteArray view = keys.key();
            // QByteArray(pointer, size) makes a deep copy, so the key bytes outlive the manager
            // they came from.
            key = QByteArray(view.constData(), view.size());
            QVERIFY(keys.setMasterPassword(QStringLiteral("start pw")));
        }
        // The session password is encrypted with this key, so it must be a full 32-byte key.
        QCOMPARE(key.size(), 32);
        {
            // Both QSettings objects are destroyed at the end of this block, which flushes their
            // files before MainWindow reads them.
            QSettings session(data + QStringLiteral("/sessions/web.ini"), QSettings::IniFormat);
            session.setValue(QStringLiteral("session/name"), QStringLiteral("web"));
            session.setValue(QStringLiteral("session/host"), QStringLiteral("127.0.0.1"));
            if (savedSecret)
                session.setValue(QStringLiteral("session/password"),
                                 QStringLiteral("ENC:") + QString::fromLatin1(CryptoManager::encrypt("web pw", key)));
            QSettings global(ConfigManager::globalConfigPath(), QSettings::IniFormat);
            global.setValue(QStringLiteral("global/theme"), theme);
            global.setValue(QStringLiteral("global/language"), language);
        }
        ConfigManager::instance()->loadGlobalConfig();
        // Locking after loading ensures the window cannot reach the secrets until the password
        // dialog has been answered.
        ConfigManager::instance()->lockSecrets();
        // Whatever an earlier start left in force is the other theme and language.
        ThemeManager::instance()->applyTheme(theme == QLatin1String("dark") ? QStringLiteral("light")
                                                                            : QStringLiteral("dark"));
        // For en_US the previous language is de_DE, otherwise en_US. This way the dialog can only
        // show the row's language if startup loaded it.
        TranslationManager::instance()->loadLanguage(language == QLatin1String("en_US") ? QStringLiteral("de_DE")
                                                                                         : QStringLiteral("en_US"));

        QString themeShown;
        QString languageShown;
        QString titleShown;
        // Starts true so the check after construction fails if the dialog never appears.
        bool windowShown = true;
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            QVERIFY(modal);
            QCOMPARE(modal->objectName(), QStringLiteral("MasterKeyDialog"));
            windowShown = false;
            // True if any top-level MainWindow was already visible when the dialog came up.
            for (QWidget *widget : QApplication::topLevelWidgets())
                windowShown = windowShown || (qobject_cast<MainWindow *>(widget) && widget->isVisible());
            themeShown = ThemeManager::instance()->currentTheme();
            languageShown = TranslationManager::instance()->currentLanguage();
            titleShown = modal->windowTitle();
            // Enters the password set above and clicks every accept-role button in the dialog's
            // box.
            modal->findChild<QLineEdit *>(QStringLiteral("currentPassword"))->setText(QStringLiteral("start pw"));
            auto *box = modal->findChild<QDialogButtonBox *>();
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
            }
        });
        // As the program starts: the window is made, then shown; the password comes first.
        MainWindow window;
        // Checked straight after construction, so the dialog must have been answered inside the
        // MainWindow constructor.
        QVERIFY(ModalHelper::allAnswered());
        window.show();
        QVERIFY(!windowShown);
        // Accepting the right password leaves the key manager unlocked.
        QVERIFY(ConfigManager::instance()->keyManager().isUnlocked());
        QCOMPARE(themeShown, theme);
        QCOMPARE(languageShown, language);
        QCOMPARE(titleShown, title);
        // The applied theme has installed a non-empty application style sheet.
        QVERIFY(!qApp->styleSheet().isEmpty());
        const QList<QTreeWidgetItem *> items =
            window.findChild<SessionTreeView *>()->findItems(QStringLiteral("web"), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // With the key unlocked, the session's password comes back decrypted. A session saved
        // without one keeps an empty password.
        QCOMPARE(items.first()->data(0, Qt::UserRole).value<SessionInfo>().password,
                 savedSecret ? QStringLiteral("web pw") : QString());
    }
};

VELMO_TEST_MAIN(StartUnlockTest)
#include "tst_startunlock.moc"
