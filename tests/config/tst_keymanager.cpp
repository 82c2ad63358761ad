// The master key in a real desktop keyring (gnome-keyring-daemon, unlocked, in a D-Bus session of
// this test's own) and behind a master password; moving it out of an older GlobalConfig.ini.
#include "ConfigManager.h"
#include "CryptoManager.h"
#include "KeyDialogs.h"
#include "KeyManager.h"
#include "KeyringStore.h"
#include "MasterKeyDialog.h"
#include "ModalHelper.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QSettings>

namespace {

// Builds the 32 bytes 00, 01 .. 1f, the key under which kLegacyKey and kLegacySecret were made.
QByteArray testKey()
{
    QByteArray key;
    for (int i = 0; i < 32; ++i)
        key.append(char(i));
    return key;
}

// Key 00 01 .. 1f as older versions kept it in GlobalConfig.ini (masked, Base64, "ENC:").
const QString kLegacyKey = QStringLiteral("ENC:X7m/iNMmKNN3M3GTj65aRuHZ11yat2ud8HJl9K/P2WQ=");
// "密码 pass:42" protected under that key by an independent implementation.
const QString kLegacySecret = QStringLiteral("ENC:AaChoqOkpaanqKmqqyzw1IlqGkA2F4wjn7lZWnYDt/rK5UoizwMW9OkzSA==");

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare alike. Whole-file byte comparisons built on this show that nothing was rewritten.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy that outlives the manager: key() hands out its locked page, not a copy.
QByteArray keyOf(KeyManager &keys)
{
    const QByteArray view = keys.key();
    // Building from a pointer and a size makes a deep copy, so the result stays valid after the
    // manager locks or is destroyed.
    return QByteArray(view.constData(), view.size());
}

// The key store names the keyring entry holding its key under masterKey/entry. Tests read it to
// reach the keyring directly and to tell installations apart.
QString keyringEntry(const QString &keyStore)
{
    return QSettings(keyStore, QSettings::IniFormat).value(QStringLiteral("masterKey/entry")).toString();
}

} // namespace

// QtTest runs the slots in declaration order, and the first and last tests depend on that.
// Migration needs the process's data folder as older versions left it, and locking the keyring
// would break every later keyring test. Every other test works in a fresh folder of its own.
class KeyManagerTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. Each row therefore gets its own numbered
    // subfolder of the temporary directory and an empty queue of dialog answers.
    void init()
    {
        ModalHelper::reset();
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path() + QStringLiteral("/") + QString::number(++m_round);
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup()
    {
        // Every queued dialog answer must have been used and no modal window may still be open, so
        // no test hands a pending dialog on to the next.
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Runs first, on the process's own data folder in the form older versions left it.
    void migrationKeepsEverySecret()
    {
        // Works in ConfigManager's own data folder, not m_folder, so that the singleton's key
        // manager is the one that meets the legacy layout.
        const QString data = ConfigManager::dataFolder();
        QVERIFY(QDir().mkpath(data + QStringLiteral("/sessions/G")));
        {
            // The inner scope destroys both QSettings objects, writing the files before
            // fileContent reads them.
            QSettings global(ConfigManager::globalConfigPath(), QSettings::IniFormat);
            global.setValue(QStringLiteral("global/theme"), QStringLiteral("dark"));
            global.setValue(QStringLiteral("global/key"), kLegacyKey.toUtf8());
            QSettings session(data + QStringLiteral("/sessions/G/db.ini"), QSettings::IniFormat);
            session.setValue(QStringLiteral("session/name"), QStringLiteral("db"));
            session.setValue(QStringLiteral("session/password"), kLegacySecret);
            session.setValue(QStringLiteral("session/passphrase"), kLegacySecret);
        }
        // Snapshot taken to prove that the migration leaves the session file byte for byte as it
        // was.
        const QByteArray sessionFile = fileContent(data + QStringLiteral("/sessions/G/db.ini"));

        // Both values decrypt to the plaintext only if the legacy key was taken over unchanged.
        const SessionInfo db = ConfigManager::loadSession(data + QStringLiteral("/sessions/G/db.ini"));
        QCOMPARE(db.password, QStringLiteral("密码 pass:42"));
        QCOMPARE(db.passphrase, QStringLiteral("密码 pass:42"));
        KeyManager &keys = ConfigManager::instance()->keyManager();
        QCOMPARE(keys.key(), testKey());
        QCOMPARE(keys.store(), KeyManager::Store::Keyring);

        // No usable key stays in the settings file; the other settings and the sessions stay.
        const QByteArray settings = fileContent(ConfigManager::globalConfigPath());
        // QVERIFY2 prints the whole settings file on failure. Searching for "key=" catches any key
        // entry left in the ini.
        QVERIFY2(!settings.contains("key="), settings.constData());
        // mid(4) drops the "ENC:" prefix, so this looks for the Base64 body itself anywhere in the
        // file.
        QVERIFY(!settings.contains(kLegacyKey.mid(4).toLatin1()));
        QCOMPARE(QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value("global/theme").toString(),
                 QStringLiteral("dark"));
        QCOMPARE(fileContent(data + QStringLiteral("/sessions/G/db.ini")), sessionFile);
        // The key store file names only the keyring entry, and the key's Base64 form must not
        // appear in it.
        QVERIFY(!fileContent(keys.keyStorePath()).contains(testKey().toBase64()));

        // The keyring holds it; a new start reads it from there.
        QByteArray inKeyring;
        // Reads the entry directly, bypassing KeyManager, and passes no error string.
        QCOMPARE(KeyringStore::read(keyringEntry(keys.keyStorePath()), &inKeyring, nullptr), KeyringStore::Result::Ok);
        QCOMPARE(inKeyring, testKey());
        // A second manager on the same folder stands for a new start. It must find the key in the
        // keyring, because GlobalConfig.ini no longer holds it.
        KeyManager restarted(data);
        QCOMPARE(restarted.key(), testKey());
    }

    void legacyForms_data()
    {
        // stored is what global/key holds before the manager starts, and an invalid QVariant means
        // there is no entry at all. keepsKey says whether the legacy key must survive. Unusable
        // forms, such as a value without the "ENC:" prefix or one decoding to 16 bytes instead of
        // 32, are replaced by a new key.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("keepsKey");
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
        QTest::newRow("without prefix") << QVariant(kLegacyKey.mid(4)) << false;
        QTest::newRow("16 bytes") << QVariant(QByteArray("ENC:") + QByteArray(16, 'k').toBase64()) << false;
        QTest::newRow("valid, as bytes") << QVariant(kLegacyKey.toUtf8()) << true;
        QTest::newRow("valid, as text") << QVariant(kLegacyKey) << true;
    }
    void legacyForms()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, keepsKey);
        const QString settings = m_folder + QStringLiteral("/GlobalConfig.ini");
        if (stored.isValid()) {
            QSettings file(settings, QSettings::IniFormat);
            file.setValue(QStringLiteral("global/key"), stored);
            file.setValue(QStringLiteral("global/theme"), QStringLiteral("dark"));
        }
        // The warning is expected only for a non-empty unusable value, because a missing or empty
        // entry makes a new key silently. ignoreMessage also fails the test if the warning never
        // comes.
        if (stored.isValid() && !keepsKey && !stored.toString().isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "[KEY] The master key in GlobalConfig.ini is unusable; creating a new master key");

        KeyManager keys(m_folder);
        const QByteArray key = keyOf(keys);
        QCOMPARE(key.size(), 32);
        QCOMPARE(key == testKey(), keepsKey);
        QCOMPARE(keys.store(), KeyManager::Store::Keyring);
        // In every row the key entry is gone afterwards, whether the key was kept or not.
        QVERIFY(!QSettings(settings, QSettings::IniFormat).contains(QStringLiteral("global/key")));
        if (stored.isValid())
            QCOMPARE(QSettings(settings, QSettings::IniFormat).value("global/theme").toString(), QStringLiteral("dark"));
        // The restart proves that the key, kept or new, was saved to the keyring.
        KeyManager restarted(m_folder);
        QCOMPARE(restarted.key(), key);
    }

    void keyringKeepsAKeyPerInstallation()
    {
        // A fresh folder with no GlobalConfig.ini: the manager creates a key and a key store file
        // but writes no settings file.
        KeyManager first(m_folder);
        const QByteArray key = keyOf(first);
        QCOMPARE(key.size(), 32);
        QVERIFY(QFile::exists(first.keyStorePath()));
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("/GlobalConfig.ini")));

        const QString other = m_folder + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(other));
        // A nested folder counts as a separate installation and gets its own key under its own
        // keyring entry.
        KeyManager second(other);
        QVERIFY(second.key() != key);
        QVERIFY(keyringEntry(second.keyStorePath()) != keyringEntry(first.keyStorePath()));

        KeyManager restarted(m_folder);
        // A restarted manager reports itself locked, yet key() still returns the stored key, read
        // from the keyring when it is asked for.
        QVERIFY(!restarted.isUnlocked());
        QCOMPARE(restarted.key(), key);
        // Locking forgets it; the keyring gives it back at the next need.
        restarted.lock();
        QVERIFY(!restarted.isUnlocked());
        QCOMPARE(restarted.key(), key);
    }

    void masterPasswordRightWrongChange()
    {
        KeyManager keys(m_folder);
        const QByteArray key = keyOf(keys);
        const QString oldEntry = keyringEntry(keys.keyStorePath());
        // Setting a master password moves the key from the keyring into the key store file,
        // wrapped under that password.
        QVERIFY(keys.setMasterPassword(QStringLiteral("erstes Passwort")));
        QCOMPARE(keys.store(), KeyManager::Store::Password);
        // Out of the keyring; the file holds its scrypt parameters and the wrapped key.
        QByteArray gone;
        // The old keyring entry must be deleted, not just left unused.
        QCOMPARE(KeyringStore::read(oldEntry, &gone, nullptr), KeyringStore::Result::NotFound);
        QSettings store(keys.keyStorePath(), QSettings::IniFormat);
        QCOMPARE(store.value("masterKey/kdf").toString(), QStringLiteral("scrypt"));
        // N is 2^16 = 65536. With r = 8, scrypt uses 128·r·N bytes per derivation, which is 64
        // MiB.
        QCOMPARE(store.value("masterKey/n").toULongLong(), quint64(1) << 16);
        QCOMPARE(store.value("masterKey/r").toInt(), 8);
        QCOMPARE(store.value("masterKey/p").toInt(), 1);
        QCOMPARE(QByteArray::fromBase64(store.value("masterKey/salt").toByteArray()).size(), 16);
        // Only the wrapped form is stored, so the plain key's Base64 must not appear in the file.
        QVERIFY(!fileContent(keys.keyStorePath()).contains(key.toBase64()));

        KeyManager restarted(m_folder);
        // A wrong password gives WrongPassword and leaves the manager locked, so the same object
        // can still be unlocked afterwards.
        QCOMPARE(restarted.unlockWithPassword(QStringLiteral("falsch")), KeyManager::Unlock::WrongPassword);
        QVERIFY(!restarted.isUnlocked());
        QCOMPARE(restarted.unlockWithPassword(QStringLiteral("erstes Passwort")), KeyManager::Unlock::Ok);
        QCOMPARE(restarted.key(), key);

        // A new password wraps the same key; session files are not touched.
        const QString sessions = m_folder + QStringLiteral("/sessions");
        QDir().mkpath(sessions);
        QFile session(sessions + QStringLiteral("/db.ini"));
        QVERIFY(session.open(QIODevice::WriteOnly));
        // A session value protected under the key, showing that rewrapping needs no re-encryption
        // of stored secrets.
        session.write("[session]\npassword=ENC:" + CryptoManager::encrypt("pw", key) + "\n");
        session.close();
        const QByteArray before = fileContent(session.fileName());
        const QDateTime modified = QFileInfo(session.fileName()).lastModified();
        QVERIFY(restarted.setMasterPassword(QStringLiteral("zweites")));
        QCOMPARE(fileContent(session.fileName()), before);
        // Both the content and the modification time are compared, so even a rewrite with
        // identical bytes would be caught.
        QCOMPARE(QFileInfo(session.fileName()).lastModified(), modified);

        KeyManager third(m_folder);
        // After the change the first password no longer opens the store.
        QCOMPARE(third.checkPassword(QStringLiteral("erstes Passwort")), KeyManager::Unlock::WrongPassword);
        QCOMPARE(third.unlockWithPassword(QStringLiteral("zweites")), KeyManager::Unlock::Ok);
        // Takes the Base64 after "ENC:" (indexOf plus 4) and trims the trailing newline. It then
        // decrypts that value with the key unlocked by the new password.
        QCOMPARE(CryptoManager::decrypt(before.mid(before.indexOf("ENC:") + 4).trimmed(), third.key()), QByteArray("pw"));
    }

    // Asked once per start in its dialog; a wrong password asks again and says why; locking
    // forgets the key until the next need asks again.
    void masterPasswordDialogLockUnlock()
    {
        // The inner scope sets the password and destroys the manager, so the next manager starts
        // locked with a password store.
        QByteArray key;
        {
            KeyManager keys(m_folder);
            key = keyOf(keys);
            QVERIFY(keys.setMasterPassword(QStringLiteral("geheim")));
        }
        KeyManager keys(m_folder);
        QString explanation;
        QString error;
        // answerMasterKey queues an answer for the next master-key dialog: current password, new
        // password, button text, and a callback that receives the dialog. This callback reads the
        // first label and queues the answer for the dialog that follows. That second answer's
        // callback reads the MasterKeyError label.
        KeyDialogs::answerMasterKey(QStringLiteral("falsch"), QString(), QStringLiteral("确定"), [&](QWidget *dialog) {
            explanation = dialog->findChildren<QLabel *>().value(0)->text();
            KeyDialogs::answerMasterKey(QStringLiteral("geheim"), QString(), QStringLiteral("确定"), [&](QWidget *again) {
                error = again->findChild<QLabel *>(QStringLiteral("MasterKeyError"))->text();
            });
        });
        // This key() call is what brings up the dialogs: first the wrong password, then the right
        // one.
        QCOMPARE(keys.key(), key);
        QVERIFY2(explanation.contains(QStringLiteral("会话密码")), qPrintable(explanation));
        QCOMPARE(error, QStringLiteral("主密码不正确。"));
        // Once per start: no more questions.
        QCOMPARE(keys.key(), key);

        keys.lock();
        QVERIFY(!keys.isUnlocked());
        // The button named here leaves the question unanswered, so key() comes back empty.
        KeyDialogs::answerMasterKey(QString(), QString(), QStringLiteral("取消"));
        QVERIFY(keys.key().isEmpty());
        QVERIFY(keys.key().isEmpty()); // a cancelled question is not repeated before the next lock
        keys.lock();
        // After the next lock, key() asks again. This answer names no button and supplies the
        // right password.
        KeyDialogs::answerMasterKey(QStringLiteral("geheim"), QString());
        QCOMPARE(keys.key(), key);
    }

    void changeInTheDialog()
    {
        KeyManager keys(m_folder);
        const QByteArray key = keyOf(keys);
        // From the keyring to a master password: new password twice.
        KeyDialogs::answerMasterKey(QString(), QStringLiteral("eins"));
        MasterKeyDialog::changePassword(keys, nullptr);
        QCOMPARE(keys.store(), KeyManager::Store::Password);
        // Then a change needs the current one.
        KeyDialogs::answerMasterKey(QStringLiteral("falsch"), QStringLiteral("zwei"), QStringLiteral("确定"), [&](QWidget *) {
            KeyDialogs::answerMasterKey(QStringLiteral("eins"), QStringLiteral("zwei"));
        });
        MasterKeyDialog::changePassword(keys, nullptr);
        // The restart shows that only the second password opens the store and that the key stayed
        // the same throughout.
        KeyManager restarted(m_folder);
        QCOMPARE(restarted.unlockWithPassword(QStringLiteral("eins")), KeyManager::Unlock::WrongPassword);
        QCOMPARE(restarted.unlockWithPassword(QStringLiteral("zwei")), KeyManager::Unlock::Ok);
        QCOMPARE(restarted.key(), key);
    }

    // A new password typed twice: the mismatch is said once the second field has been typed into,
    // never while only the first one has, and OK waits until both agree.
    void newPasswordTypedTwice_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("typing"); // "field:text", "<bs>" a backspace, "<enter>" Return
        // mismatchShown says whether MasterKeyError shows the mismatch, okEnabled gives the OK
        // button's state, and stillOpen says whether the dialog is still visible at the end.
        QTest::addColumn<bool>("mismatchShown");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QString>("focus"); // the field keys go to next, where it matters
        QTest::newRow("first field only") << int(MasterKeyDialog::NoKeyring) << QStringList{"newPassword:geheim"}
                                          << false << false << true << "";
        // Enter in the first field moves focus to the repeat field instead of accepting the
        // dialog.
        QTest::newRow("Enter in the first field") << int(MasterKeyDialog::Choose)
                                                  << QStringList{"newPassword:geheim", "newPassword:<enter>"} << false
                                                  << false << true << "repeatPassword";
        QTest::newRow("second field partly") << int(MasterKeyDialog::NoKeyring)
                                             << QStringList{"newPassword:geheim", "repeatPassword:geh"} << true << false
                                             << true << "";
        QTest::newRow("both agree") << int(MasterKeyDialog::NoKeyring)
                                    << QStringList{"newPassword:geheim", "repeatPassword:geheim"} << false << true
                                    << true << "";
        QTest::newRow("a typo mended") << int(MasterKeyDialog::StartOver)
                                       << QStringList{"newPassword:geheim", "repeatPassword:gehx", "repeatPassword:<bs>",
                                                      "repeatPassword:eim"}
                                       << false << true << true << "";
        QTest::newRow("first field changed after") << int(MasterKeyDialog::Change)
                                                   << QStringList{"currentPassword:alt", "newPassword:geheim",
                                                                  "repeatPassword:geheim", "newPassword:2"}
                                                   << true << false << true << "";
        // Typing the repeat field first shows no mismatch. Once both fields agree, Enter in the
        // first field accepts and closes the dialog.
        QTest::newRow("second field first") << int(MasterKeyDialog::NoKeyring)
                                            << QStringList{"repeatPassword:geheim", "newPassword:geheim",
                                                           "newPassword:<enter>"}
                                            << false << true << false << "";
    }
    void newPasswordTypedTwice()
    {
        QFETCH(int, reason);
        QFETCH(QStringList, typing);
        QFETCH(bool, mismatchShown);
        QFETCH(bool, okEnabled);
        QFETCH(bool, stillOpen);
        QFETCH(QString, focus);
        MasterKeyDialog dialog(false, MasterKeyDialog::Reason(reason));
        dialog.show();
        dialog.activateWindow();
        // Key events reach the dialog only once its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const QString &step : typing) {
            KeyDialogs::typeStep(dialog, step);
            // typeStep reports failures through QTest checks, and returning here keeps later
            // checks from piling onto the first failure.
            if (QTest::currentTestFailed())
                return;
        }
        const auto *error = dialog.findChild<QLabel *>(QStringLiteral("MasterKeyError"));
        // A closed dialog shows no label, so the label is expected to be visible only when the
        // mismatch should show and the dialog is still open.
        QCOMPARE(error->isVisible(), mismatchShown && stillOpen);
        if (mismatchShown)
            QCOMPARE(error->text(), QStringLiteral("两次输入的主密码不一致。"));
        QPushButton *ok = nullptr;
        // The OK button is found by its label text. If several buttons match, the last one found
        // is used.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("确定"))
                ok = button;
        QVERIFY(ok);
        QCOMPARE(ok->isEnabled(), okEnabled);
        QCOMPARE(dialog.isVisible(), stillOpen);
        // Until it is accepted, QDialog::result() keeps its initial value, Rejected. An Enter that
        // accepts the dialog sets Accepted.
        QCOMPARE(dialog.result(), stillOpen ? int(QDialog::Rejected) : int(QDialog::Accepted));
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // Forgotten: saved secrets are lost, honestly said, and a new password starts over.
    void forgottenPasswordStartsOver()
    {
        QByteArray key;
        {
            KeyManager keys(m_folder);
            key = keyOf(keys);
            QVERIFY(keys.setMasterPassword(QStringLiteral("vergessen")));
        }
        KeyManager keys(m_folder);
        QString warning;
        // The button named here leads to a confirmation message box. Its handler records the
        // warning, queues the new password for the dialog that follows, and answers Yes.
        KeyDialogs::answerMasterKey(QString(), QString(), QStringLiteral("忘记主密码…"), [&](QWidget *) {
            ModalHelper::whenModalAppears([&](QWidget *box) {
                warning = static_cast<QMessageBox *>(box)->text();
                KeyDialogs::answerMasterKey(QString(), QStringLiteral("neu"));
                static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
            });
        });
        // The warning is emitted during the key() call below, so it must be declared before that
        // call.
        QTest::ignoreMessage(QtWarningMsg, "[KEY] Started over with a new master key; secrets saved under the old one are lost");
        const QByteArray fresh = keyOf(keys);
        QCOMPARE(fresh.size(), 32);
        // Starting over makes a new key rather than rewrapping the old one.
        QVERIFY(fresh != key);
        QVERIFY2(warning.contains(QStringLiteral("会话本身会保留")), qPrintable(warning));
        KeyManager restarted(m_folder);
        QCOMPARE(restarted.unlockWithPassword(QStringLiteral("neu")), KeyManager::Unlock::Ok);
        QCOMPARE(restarted.key(), fresh);
    }

    // A damaged key file gives a clear answer and is left as it is.
    void damagedKeyStore_data()
    {
        // Each row overwrites one masterKey field of a valid password store. The value for the
        // wrapped row is filled in by the test itself.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("truncated wrapped key") << "wrapped" << QVariant();
        QTest::newRow("N not a power of two") << "n" << QVariant(65535);
        QTest::newRow("N zero") << "n" << QVariant(0);
        // With r = 8, N = 2^32 would need 128·8·2^32 bytes of scrypt memory, which is 4 TiB. The
        // number is given as text because it does not fit an int.
        QTest::newRow("N beyond the memory limit") << "n" << QVariant(QStringLiteral("4294967296"));
        QTest::newRow("r zero") << "r" << QVariant(0);
        QTest::newRow("p huge") << "p" << QVariant(100000);
        QTest::newRow("unknown function") << "kdf" << QVariant(QStringLiteral("md5"));
        QTest::newRow("salt missing") << "salt" << QVariant(QString());
    }
    void damagedKeyStore()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        {
            KeyManager keys(m_folder);
            // Loads or creates the key before the password is set, as keyOf does in the other
            // tests.
            keys.key();
            QVERIFY(keys.setMasterPassword(QStringLiteral("pw")));
        }
        const QString path = m_folder + QStringLiteral("/KeyStore.ini");
        {
            QSettings store(path, QSettings::IniFormat);
            if (name == QLatin1String("wrapped"))
                value = store.value("masterKey/wrapped").toString().left(40);
            store.setValue(QStringLiteral("masterKey/") + name, value);
        }
        // Snapshot taken so the test can check that the damaged file is neither repaired nor
        // replaced.
        const QByteArray damaged = fileContent(path);

        KeyManager keys(m_folder);
        // The right and a wrong password alike give Damaged, and the manager stays locked.
        QCOMPARE(keys.unlockWithPassword(QStringLiteral("pw")), KeyManager::Unlock::Damaged);
        QCOMPARE(keys.unlockWithPassword(QStringLiteral("other")), KeyManager::Unlock::Damaged);
        QVERIFY(!keys.isUnlocked());

        QString notice;
        // Through the dialog, the right password leads to a message box, whose handler records its
        // text and closes it.
        KeyDialogs::answerMasterKey(QStringLiteral("pw"), QString(), QStringLiteral("确定"), [&](QWidget *) {
            ModalHelper::whenModalAppears([&](QWidget *box) {
                notice = static_cast<QMessageBox *>(box)->text();
                box->close();
            });
        });
        QVERIFY(keys.key().isEmpty());
        // The notice must name the damaged file's path.
        QVERIFY2(notice.contains(QStringLiteral("已损坏")) && notice.contains(path), qPrintable(notice));
        QCOMPARE(fileContent(path), damaged);
    }

    // Runs last: the keyring stays locked, as no one can type its password here.
    void lockedKeyringRefuses()
    {
        KeyManager keys(m_folder);
        // The first key() creates the key and puts it into the keyring before the keyring is
        // locked.
        QVERIFY(!keys.key().isEmpty());
        const QByteArray store = fileContent(keys.keyStorePath());
        QProcess gdbus;
        // Calls the Secret Service Lock method on the login collection over the session bus.
        gdbus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                                              "/org/freedesktop/secrets", "--method",
                                              "org.freedesktop.Secret.Service.Lock",
                                              "['/org/freedesktop/secrets/collection/login']"});
        QVERIFY(gdbus.waitForFinished(30000));
        QCOMPARE(gdbus.exitCode(), 0);

        KeyManager restarted(m_folder);
        QString notice;
        // Records the text of whatever modal appears. A message box with a No button is answered
        // No, and any other modal is closed.
        ModalHelper::whenModalAppears([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            notice = box ? box->text() : QString();
            if (box && box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (modal)
                modal->close();
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[KEY\\] The desktop keyring")));
        // The locked keyring gives no key, and the key store file must stay as it was rather than
        // be replaced by a new key.
        QVERIFY(restarted.key().isEmpty());
        QVERIFY2(notice.contains(QStringLiteral("桌面密钥环没有交出")), qPrintable(notice));
        QCOMPARE(fileContent(restarted.keyStorePath()), store);
    }

private:
    // Temporary directory that holds every test's numbered subfolder and is removed with the test
    // object.
    QTemporaryDir m_dir;
    QString m_folder;
    // Counter behind the subfolder names, raised by init before each test function and data row.
    int m_round = 0;
};

VELMO_TEST_MAIN(KeyManagerTest)
#include "tst_keymanager.moc"
