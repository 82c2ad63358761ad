/*
 * Tests for ConfigDialog, the three-page dialog for the current session, the default session and
 * the global settings. Each test builds a dialog on one page, seeds the global INI file through
 * storeGlobal, drives the widgets it looks up by object name, and checks the widgets, the dialog's
 * signals, the ConfigManager singleton and the file that storedGlobal reads back. init runs before
 * every test and clears the INI file, reloads the manager, removes the sessions folder and resets
 * ModalHelper, so no test sees another's stored values. Message boxes raised during OK are
 * answered by callbacks registered with ModalHelper before the button is clicked.
 */
#include "ConfigDialog.h"
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "TerminalFont.h"
#include "TestMain.h"
#include "TranslationManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Looks up a child widget of type T by object name and stops the whole run with qFatal when none
// exists, since every caller dereferences the result at once and a null pointer would crash
// anyway.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("missing child %s", name);
    return widget;
}

// Replaces the global INI file so that it holds exactly the given keys, each under the "global/"
// group. Removing the file first keeps keys from an earlier test out, and sync writes to disk
// before a dialog or ConfigManager reads the file.
void storeGlobal(const QMap<QString, QVariant> &values)
{
    QFile::remove(ConfigManager::globalConfigPath());
    QSettings settings(ConfigManager::globalConfigPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(QStringLiteral("global/") + it.key(), it.value());
    settings.sync();
}

// Reads one key back from the "global/" group of the file on disk, not from the manager's cached
// record, so tests can see what OK actually wrote.
QVariant storedGlobal(const QString &key)
{
    return QSettings(ConfigManager::globalConfigPath(), QSettings::IniFormat).value(QStringLiteral("global/") + key);
}

// Confirms through the real Ok button of the dialog's button box, so the dialog runs its usual
// accept handling.
void pressOk(ConfigDialog &dialog)
{
    child<QDialogButtonBox>(&dialog, "")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class ConfigDialogTest : public QObject
{
    Q_OBJECT
private slots:
    // Empties the stored settings and then reloads them, because the ConfigManager singleton keeps
    // its own copy and would otherwise carry the previous test's values.
    void init()
    {
        storeGlobal({});
        ConfigManager::instance()->loadGlobalConfig();
        QDir(ConfigManager::sessionsFolder()).removeRecursively();
        ModalHelper::reset();
    }

    // The enum must round-trip through QVariant, and value 2 must be GlobalConfigType; the data
    // rows below pass 0, 1 and 2 as plain ints and cast them.
    void configTypeIsAMetaType()
    {
        const QVariant value = QVariant::fromValue(ConfigDialog::DefaultSession);
        QCOMPARE(value.value<ConfigDialog::ConfigType>(), ConfigDialog::DefaultSession);
        QCOMPARE(QMetaEnum::fromType<ConfigDialog::ConfigType>().valueToKey(2), "GlobalConfigType");
    }

    // Rows 0, 1 and 2 stand for CurrentSession, DefaultSession and GlobalConfigType, so the
    // expected tab index equals the type.
    void opensOnTheRequestedTab_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("current session") << 0;
        QTest::newRow("default session") << 1;
        QTest::newRow("global settings") << 2;
    }
    // Whatever the type, all three pages exist. Only the opening tab changes, and the dialog keeps
    // a fixed title and a starting size of 600 by 400.
    void opensOnTheRequestedTab()
    {
        QFETCH(int, type);
        ConfigDialog dialog(static_cast<ConfigDialog::ConfigType>(type));
        auto *tabs = child<QTabWidget>(&dialog, "");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), type);
        QCOMPARE(tabs->tabText(2), QStringLiteral("全局配置"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("配置管理"));
        QCOMPARE(dialog.size(), QSize(600, 400));
    }

    // The first three columns are stored and the rest are expected on screen. Language codes are
    // matched exactly: "sv_SE" is not offered, "FR_fr" differs from "fr_FR" in case, and an empty
    // value all fall back to the "system" entry. The unknown send key "space" is shown as "enter".
    void globalTabShowsStoredValues_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sendKey");
        QTest::addColumn<QString>("themeShown");
        QTest::addColumn<QString>("languageShown");
        QTest::addColumn<QString>("languageText");
        QTest::addColumn<QString>("sendKeyShown");
        QTest::newRow("dark, French, ctrl+enter") << "dark" << "fr_FR" << "ctrl_enter"
                                                  << "dark" << "fr_FR" << "Français" << "ctrl_enter";
        QTest::newRow("light, system") << "light" << "system" << "enter"
                                       << "light" << "system" << "跟随系统" << "enter";
        QTest::newRow("unknown language follows the system") << "dark" << "sv_SE" << "enter"
                                                              << "dark" << "system" << "跟随系统" << "enter";
        QTest::newRow("language in other case is unknown") << "light" << "FR_fr" << "enter"
                                                           << "light" << "system" << "跟随系统" << "enter";
        QTest::newRow("empty language counts as system") << "light" << "" << "enter"
                                                         << "light" << "system" << "跟随系统" << "enter";
        QTest::newRow("unknown send key shows Enter") << "light" << "zh_TW" << "space"
                                                      << "light" << "zh_TW" << "繁體中文" << "enter";
    }
    void globalTabShowsStoredValues()
    {
        QFETCH(QString, theme);
        QFETCH(QString, language);
        QFETCH(QString, sendKey);
        // fontSize 17 rides along in every row, so the spin box is also checked against a value
        // other than its default.
        storeGlobal({{"theme", theme}, {"fontSize", 17}, {"language", language}, {"commandSendKey", sendKey}});

        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        QTEST(child<QComboBox>(&dialog, "themeCombo")->currentData().toString(), "themeShown");
        QTEST(child<QComboBox>(&dialog, "languageCombo")->currentData().toString(), "languageShown");
        QTEST(child<QComboBox>(&dialog, "languageCombo")->currentText(), "languageText");
        QTEST(child<QComboBox>(&dialog, "sendKeyCombo")->currentData().toString(), "sendKeyShown");
        QCOMPARE(child<QSpinBox>(&dialog, "fontSizeSpin")->value(), 17);
        // The language combo lists 14 entries, the "system" entry included.
        QCOMPARE(child<QComboBox>(&dialog, "languageCombo")->count(), 14);
    }

    // A name made only of spaces counts as empty. OK must show a warning, keep the dialog open on
    // the current-session page with the name field marked red, and write no session file.
    void nameOfSpacesIsRefused()
    {
        ConfigDialog dialog(ConfigDialog::CurrentSession);
        SessionInfo info;
        info.name = QStringLiteral("   ");
        info.host = QStringLiteral("10.0.0.5");
        dialog.setSession(info);
        dialog.show();
        QSignalSpy accepted(&dialog, &QDialog::accepted);

        QString warning;
        // The callback is registered before the click because the warning box is modal and would
        // block pressOk. It ignores modals that are not message boxes, and it records title and
        // text before closing the box with its Ok button.
        ModalHelper::whenModalAppears([&warning](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            warning = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        pressOk(dialog);

        QCOMPARE(warning, QStringLiteral("提示|连接名称不能为空，请输入连接名称！"));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QTabWidget>(&dialog, "")->currentIndex(), 0);
        QVERIFY(child<QLineEdit>(&dialog, "nameEdit")->styleSheet().contains(QStringLiteral("red")));
        // The sessions folder may be absent, since init removed it, or present but empty; either
        // way nothing was written.
        QVERIFY(!QDir(ConfigManager::sessionsFolder()).exists()
                || QDir(ConfigManager::sessionsFolder()).isEmpty(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
    }

    // The red border is set from the trimmed text whenever the text changes. An empty field starts
    // red, "web" clears the style, and "  " brings it back.
    void nameBorderFollowsTheText()
    {
        ConfigDialog dialog(ConfigDialog::CurrentSession);
        auto *name = child<QLineEdit>(&dialog, "nameEdit");
        QCOMPARE(name->styleSheet(), QStringLiteral("QLineEdit {border: 1px solid red;}"));
        name->setText(QStringLiteral("web"));
        QCOMPARE(name->styleSheet(), QString());
        name->setText(QStringLiteral("  "));
        QCOMPARE(name->styleSheet(), QStringLiteral("QLineEdit {border: 1px solid red;}"));
    }

    void everyConfirmationRewritesTheFourKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("current session") << 0;
        QTest::newRow("default session") << 1;
        QTest::newRow("global settings") << 2;
    }
    // Only "theme" is seeded, so after OK the other three keys hold the dialog's defaults: 12,
    // "system" and "enter". This holds whichever page the dialog opened on, because OK writes all
    // four keys each time.
    void everyConfirmationRewritesTheFourKeys()
    {
        QFETCH(int, type);
        storeGlobal({{"theme", "dark"}});
        ConfigDialog dialog(static_cast<ConfigDialog::ConfigType>(type));
        SessionInfo info;
        info.name = QStringLiteral("web");
        dialog.setSession(info);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        pressOk(dialog);

        QCOMPARE(accepted.count(), 1);
        QCOMPARE(storedGlobal("theme").toString(), QStringLiteral("dark"));
        QCOMPARE(storedGlobal("fontSize").toInt(), 12);
        QCOMPARE(storedGlobal("language").toString(), QStringLiteral("system"));
        QCOMPARE(storedGlobal("commandSendKey").toString(), QStringLiteral("enter"));
    }

    // Only the changed value is announced. The dialog emits commandSendKeyChanged once,
    // ConfigManager emits its own signal once, and theme, font size and language stay silent. The
    // new key reaches the manager, the file and the dialog's own record.
    void onlyTheSendKeyChanged()
    {
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        QSignalSpy storeSignal(ConfigManager::instance(), &ConfigManager::commandSendKeyChanged);
        QSignalSpy sendKey(&dialog, &ConfigDialog::commandSendKeyChanged);
        QSignalSpy theme(&dialog, &ConfigDialog::themeChanged);
        QSignalSpy fontSize(&dialog, &ConfigDialog::fontSizeChanged);
        QSignalSpy language(&dialog, &ConfigDialog::languageChanged);

        auto *combo = child<QComboBox>(&dialog, "sendKeyCombo");
        combo->setCurrentIndex(combo->findData(QStringLiteral("ctrl_enter")));
        pressOk(dialog);

        QCOMPARE(sendKey.count(), 1);
        QCOMPARE(sendKey.at(0).at(0).toString(), QStringLiteral("ctrl_enter"));
        QCOMPARE(storeSignal.count(), 1);
        QCOMPARE(theme.count() + fontSize.count() + language.count(), 0);
        QCOMPARE(ConfigManager::instance()->globalConfig().commandSendKey, QStringLiteral("ctrl_enter"));
        QCOMPARE(storedGlobal("commandSendKey").toString(), QStringLiteral("ctrl_enter"));
        QCOMPARE(dialog.globalConfig().commandSendKey, QStringLiteral("ctrl_enter"));
    }

    // The terminal and window settings of the global tab: shown as stored, written by OK.
    void globalSwitchesAreShownAndStored_data()
    {
        // "stored" is seeded before opening and "edited" is set before OK. Each boolean key has a
        // row for each direction, and keepalive also goes from 0 to 30, so a default cannot pass
        // for a stored value.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("edited");

        QTest::newRow("ask before closing, off") << "confirmClose" << QVariant(false) << QVariant(true);
        QTest::newRow("ask before closing, on") << "confirmClose" << QVariant(true) << QVariant(false);
        QTest::newRow("keepalive interval") << "keepaliveInterval" << QVariant(45) << QVariant(10);
        QTest::newRow("keepalive off") << "keepaliveInterval" << QVariant(0) << QVariant(30);
        QTest::newRow("copy on select, on") << "copyOnSelect" << QVariant(true) << QVariant(false);
        QTest::newRow("copy on select, off") << "copyOnSelect" << QVariant(false) << QVariant(true);
        QTest::newRow("editor command") << "sftpEditorCommand" << QVariant(QStringLiteral("gedit --wait {file}"))
                                        << QVariant(QStringLiteral("kate"));
    }
    // The editor is found by the key plus "Edit", and it is read and written through its user
    // property. With Qt's standard widgets that is checked for a QCheckBox, value for a QSpinBox
    // and text for a QLineEdit, so one test covers every widget kind.
    void globalSwitchesAreShownAndStored()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, edited);
        storeGlobal({{key, stored}});
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        QWidget *editor = dialog.findChild<QWidget *>(key + QStringLiteral("Edit"));
        QVERIFY(editor);
        const QByteArray property = editor->metaObject()->userProperty().name();
        QCOMPARE(editor->property(property), stored);
        editor->setProperty(property, edited);
        pressOk(dialog);
        QCOMPARE(storedGlobal(key), edited);
        // Brings the shared manager back in line with the file this test just wrote.
        ConfigManager::instance()->loadGlobalConfig();
    }

    // The chooser shows the family the terminals paint with, derived as the program derives it,
    // so the test holds whatever fonts the machine has. A family the font database does not mark
    // fixed-pitch (Noto Sans Mono is such a desktop default) must still be shown, not swapped
    // for the first listed family, and OK without a touch changes nothing.
    void fontChooserShowsFamilyInUse_data()
    {
        // The empty row makes the program pick its default family.
        QTest::addColumn<QString>("stored");
        QTest::newRow("desktop fixed font") << QString();
        QString proportional;
        const QStringList families = QFontDatabase::families();
        // Looks for the first family that is not fixed-pitch, not private, and actually resolves
        // to itself when requested, so the font shown is not a substitute. The row is added only
        // when such a family exists on this machine.
        for (const QString &family : families) {
            if (!QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)
                && QFontInfo(QFont(family)).family() == family) {
                proportional = family;
                break;
            }
        }
        if (!proportional.isEmpty())
            QTest::newRow("family not marked fixed-pitch") << proportional;
    }

    // The expected text is derived from TerminalFont::fromSettings with the same stored family, so
    // this row checks against the family the terminals really use rather than against the raw
    // stored string.
    void fontChooserShowsFamilyInUse()
    {
        QFETCH(QString, stored);
        storeGlobal({{QStringLiteral("fontFamily"), stored}});
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        auto *combo = child<QComboBox>(&dialog, "fontFamilyEdit");
        GlobalConfig config;
        config.fontFamily = stored;
        const QString inUse = QFontInfo(TerminalFont::fromSettings(config)).family();
        QCOMPARE(combo->currentText(), inUse);
        // Every other entry keeps the terminal's columns.
        for (int i = 0; i < combo->count(); ++i) {
            // Every other entry must be fixed-pitch; only the family in use is listed even though
            // it is proportional.
            if (combo->itemText(i) != inUse)
                QVERIFY2(QFontDatabase::isFixedPitch(combo->itemText(i)), qPrintable(combo->itemText(i)));
        }
        QSignalSpy changed(&dialog, &ConfigDialog::fontFamilyChanged);
        pressOk(dialog);
        // OK without a change emits nothing and writes the stored value back unchanged; in the
        // first row an empty value stays empty and is not replaced by the resolved family's name.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedGlobal("fontFamily").toString(), stored);
        QCOMPARE(dialog.globalConfig().fontFamily, stored);
    }

    void fontChooserStoresPickedFamily()
    {
        storeGlobal({});
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        auto *combo = child<QComboBox>(&dialog, "fontFamilyEdit");
        // Picks an index other than the current one: with five entries and current 0 this gives 4,
        // with current 2 it gives 0. Both are 0 only when the combo holds a single entry.
        const int other = combo->currentIndex() == 0 ? combo->count() - 1 : 0;
        if (other == combo->currentIndex())
            QSKIP("only one fixed-pitch family on this machine");
        const QString family = combo->itemText(other);
        combo->setCurrentIndex(other);
        QSignalSpy changed(&dialog, &ConfigDialog::fontFamilyChanged);
        pressOk(dialog);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), family);
        QCOMPARE(storedGlobal("fontFamily").toString(), family);

        // The next opening shows the stored pick.
        ConfigDialog second(ConfigDialog::GlobalConfigType);
        QCOMPARE(child<QComboBox>(&second, "fontFamilyEdit")->currentText(), family);
    }

    // Each opening starts at the size the last one was left at, whatever page it opens on
    // and whichever login rows the session shows.
    void keepsItsSizeBetweenOpenings()
    {
        // Key-file login changes which login rows the current-session page shows, so the saved
        // size must not depend on that layout.
        SessionInfo keyLogin;
        keyLogin.name = QStringLiteral("with-key");
        keyLogin.host = QStringLiteral("example.invalid");
        keyLogin.auth = QStringLiteral("keyfile");
        QSize left;
        {
            ConfigDialog dialog(ConfigDialog::CurrentSession);
            dialog.setSession(keyLogin);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // 657 is the starting width of 600 plus 57. QTRY_VERIFY waits because the window
            // system may apply the resize later.
            dialog.resize(dialog.size() + QSize(57, 31));
            QTRY_VERIFY(dialog.width() >= 657);
            left = dialog.size();
            // The inner block destroys this dialog before the next ones open, so the size is
            // carried from one instance to the next.
            dialog.reject();
        }
        for (const ConfigDialog::ConfigType type : {ConfigDialog::GlobalConfigType, ConfigDialog::DefaultSession,
                                                    ConfigDialog::CurrentSession}) {
            ConfigDialog dialog(type);
            if (type == ConfigDialog::CurrentSession)
                dialog.setSession(keyLogin);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(dialog.size(), left);
            dialog.reject();
        }
    }

    // Editing the spin box and the combo emits nothing. The new values are announced, stored and
    // kept in the dialog's record only once OK is pressed.
    void fontSizeAndLanguageAreHandedOnAtConfirmation()
    {
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        QSignalSpy fontSize(&dialog, &ConfigDialog::fontSizeChanged);
        QSignalSpy language(&dialog, &ConfigDialog::languageChanged);
        child<QSpinBox>(&dialog, "fontSizeSpin")->setValue(16);
        auto *languages = child<QComboBox>(&dialog, "languageCombo");
        languages->setCurrentIndex(languages->findData(QStringLiteral("de_DE")));
        QCOMPARE(fontSize.count() + language.count(), 0);

        pressOk(dialog);
        QCOMPARE(fontSize.count(), 1);
        QCOMPARE(fontSize.at(0).at(0).toInt(), 16);
        QCOMPARE(language.count(), 1);
        QCOMPARE(language.at(0).at(0).toString(), QStringLiteral("de_DE"));
        QCOMPARE(storedGlobal("fontSize").toInt(), 16);
        QCOMPARE(storedGlobal("language").toString(), QStringLiteral("de_DE"));
        QCOMPARE(dialog.globalConfig().fontSize, 16);
    }

    // With no INI file present, Cancel must give Rejected, emit no signal and not create the file.
    void cancelHandsNothingOn()
    {
        QFile::remove(ConfigManager::globalConfigPath());
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        QSignalSpy fontSize(&dialog, &ConfigDialog::fontSizeChanged);
        child<QSpinBox>(&dialog, "fontSizeSpin")->setValue(20);
        child<QDialogButtonBox>(&dialog, "")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(fontSize.count(), 0);
        QVERIFY(!QFile::exists(ConfigManager::globalConfigPath()));
    }

    // The main window hands in its own copy; confirming must not store its stale theme.
    void handedInRecordKeepsTheStoredTheme()
    {
        // The handed-in record carries its own default theme and a font size of 18. The widgets
        // show its 18 but keep the stored "dark", and OK writes both.
        storeGlobal({{"theme", "dark"}, {"fontSize", 14}});
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        GlobalConfig stale;
        stale.fontSize = 18;
        dialog.setGlobalConfig(stale);
        QCOMPARE(child<QSpinBox>(&dialog, "fontSizeSpin")->value(), 18);
        QCOMPARE(child<QComboBox>(&dialog, "themeCombo")->currentData().toString(), QStringLiteral("dark"));
        pressOk(dialog);
        QCOMPARE(storedGlobal("theme").toString(), QStringLiteral("dark"));
        QCOMPARE(storedGlobal("fontSize").toInt(), 18);
        QCOMPARE(dialog.globalConfig().theme, QStringLiteral("dark"));
    }

    // Port 70000 is shown as 65535, the spin box's maximum. Password, key file and group pass
    // through session() unchanged even though only host, port and auto-reconnect are edited.
    void currentSessionIsEditedNotWritten()
    {
        ConfigDialog dialog(ConfigDialog::CurrentSession);
        SessionInfo info;
        info.name = QStringLiteral("web");
        info.host = QStringLiteral("10.0.0.5");
        info.port = 70000;
        info.username = QStringLiteral("root");
        info.password = QStringLiteral("secret");
        info.keyfile = QStringLiteral("/keys/id");
        info.group = QStringLiteral("prod");
        dialog.setSession(info);
        QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->text(), QStringLiteral("web"));
        QCOMPARE(child<QSpinBox>(&dialog, "portSpin")->value(), 65535);
        QCOMPARE(child<QLineEdit>(&dialog, "passwordEdit")->echoMode(), QLineEdit::Password);

        child<QLineEdit>(&dialog, "hostEdit")->setText(QStringLiteral("10.0.0.6"));
        child<QSpinBox>(&dialog, "portSpin")->setValue(2222);
        QVERIFY(!child<QCheckBox>(&dialog, "autoReconnectEdit")->isChecked());
        child<QCheckBox>(&dialog, "autoReconnectEdit")->setChecked(true);
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // session() returns the edited copy of the record, with the widget values merged into the
        // fields that were handed in.
        const SessionInfo edited = dialog.session();
        QCOMPARE(edited.host, QStringLiteral("10.0.0.6"));
        QCOMPARE(edited.port, 2222);
        QCOMPARE(edited.password, QStringLiteral("secret"));
        QCOMPARE(edited.keyfile, QStringLiteral("/keys/id"));
        QCOMPARE(edited.group, QStringLiteral("prod"));
        QVERIFY(edited.autoReconnect);

        // The session tree stores it, in the session's own file; the dialog writes none.
        QVERIFY(!QFileInfo::exists(ConfigManager::sessionFilePath(edited)));
        // Auto-reconnect starts unchecked and must come back checked when the edited record is
        // loaded into a fresh dialog.
        ConfigDialog again(ConfigDialog::CurrentSession);
        again.setSession(edited);
        QVERIFY(child<QCheckBox>(&again, "autoReconnectEdit")->isChecked());
    }

    // Port 0 is raised to the spin box's minimum of 1. session() is read without pressing OK and
    // merges the default-session page into the handed-in record; name, key file and group come
    // from that record and not from nameEdit.
    void defaultSessionKeepsNameKeyfileAndGroup()
    {
        ConfigDialog dialog(ConfigDialog::DefaultSession);
        SessionInfo info;
        info.name = QStringLiteral("defaults");
        info.keyfile = QStringLiteral("/keys/id");
        info.group = QStringLiteral("g");
        info.port = 0;
        dialog.setSession(info);
        QCOMPARE(child<QSpinBox>(&dialog, "defaultPortSpin")->value(), 1);
        child<QLineEdit>(&dialog, "defaultHostEdit")->setText(QStringLiteral("example.org"));
        child<QLineEdit>(&dialog, "defaultUserEdit")->setText(QStringLiteral("admin"));
        // The current-session page is not the one edited.
        QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->text(), QString());

        const SessionInfo edited = dialog.session();
        QCOMPARE(edited.name, QStringLiteral("defaults"));
        QCOMPARE(edited.host, QStringLiteral("example.org"));
        QCOMPARE(edited.username, QStringLiteral("admin"));
        QCOMPARE(edited.keyfile, QStringLiteral("/keys/id"));
        QCOMPARE(edited.group, QStringLiteral("g"));
        QCOMPARE(edited.port, 1);
    }

    // Titles, labels and items stay registered after the dialog is gone.
    void languageSwitchAfterTheDialogIsGone()
    {
        // Created on the heap so it can be deleted before the switch; loadLanguage must then leave
        // the deleted dialog's widgets alone.
        auto *dialog = new ConfigDialog(ConfigDialog::GlobalConfigType);
        QCOMPARE(child<QComboBox>(dialog, "languageCombo")->itemText(0), QStringLiteral("跟随系统"));
        delete dialog;
        QVERIFY(TranslationManager::instance()->loadLanguage(QStringLiteral("en_US")));

        // The switch went past the gone dialog's entries; a dialog opened now starts in the
        // new language and follows the next switch like the first one would have.
        ConfigDialog again(ConfigDialog::GlobalConfigType);
        const QString englishTitle = TranslationManager::translate(QStringLiteral("configDialog"), QStringLiteral("配置管理"));
        // Makes sure en_US really translates the title, otherwise the comparisons below would pass
        // without any switch.
        QVERIFY(englishTitle != QStringLiteral("配置管理"));
        QCOMPARE(again.windowTitle(), englishTitle);
        QVERIFY(child<QComboBox>(&again, "languageCombo")->itemText(0) != QStringLiteral("跟随系统"));
        // Switching back to zh_CN retranslates the open dialog's title and combo entries.
        QVERIFY(TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN")));
        QCOMPARE(again.windowTitle(), QStringLiteral("配置管理"));
        QCOMPARE(child<QComboBox>(&again, "languageCombo")->itemText(0), QStringLiteral("跟随系统"));
    }

    void pagesNotOpenedForShowPort22_data()
    {
        // Each row names the spin box of the session page that the dialog was not opened on.
        QTest::addColumn<ConfigDialog::ConfigType>("type");
        QTest::addColumn<QString>("otherSpin");
        QTest::newRow("opened for the current session") << ConfigDialog::CurrentSession << "defaultPortSpin";
        QTest::newRow("opened for the default session") << ConfigDialog::DefaultSession << "portSpin";
    }

    // The other session page is not loaded; it must not show the spin box's minimum, 1.
    void pagesNotOpenedForShowPort22()
    {
        // The session's port 2222 goes only to the page that was opened; the other page's spin box
        // must show 22.
        QFETCH(ConfigDialog::ConfigType, type);
        QFETCH(QString, otherSpin);
        ConfigDialog dialog(type);
        SessionInfo info;
        info.name = QStringLiteral("web");
        info.port = 2222;
        dialog.setSession(info);
        QCOMPARE(child<QSpinBox>(&dialog, otherSpin.toUtf8().constData())->value(), 22);
    }

    // With the global type, setSession fills neither session page, so both the name field and the
    // default host stay empty.
    void globalTypeLeavesTheSessionPagesEmpty()
    {
        ConfigDialog dialog(ConfigDialog::GlobalConfigType);
        SessionInfo info;
        info.name = QStringLiteral("web");
        dialog.setSession(info);
        QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->text(), QString());
        QCOMPARE(child<QLineEdit>(&dialog, "defaultHostEdit")->text(), QString());
    }
};

VELMO_TEST_MAIN(ConfigDialogTest)
#include "tst_configdialog.moc"
