/*
 * Drives TranslationManager under a fixed system language. It covers resolving codes to the 13
 * supported languages, re-applying registered texts to labels, buttons and other widgets on every
 * load, dropping registrations whose objects died, mirroring the layout for Arabic, and reacting
 * to OS locale changes. kSystemLanguageSet sets LANGUAGE to de_AT during static initialisation,
 * before the application exists, and init loads zh_CN before every test so each one starts with
 * the source texts. Registrations use the TranslationTest context and the source 连接, which the
 * expected results show as Verbinden in German.
 */
#include "TestMain.h"
#include "TranslationManager.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
const QString kContext = QStringLiteral("TranslationTest");
const QString kConnect = QStringLiteral("连接");

// Qt reads the system's UI languages once per process, so the system language of this test
// is fixed before the application exists: Austrian German, which only a fuzzy match finds.
const bool kSystemLanguageSet = qputenv("LANGUAGE", "de_AT");

// sendEvent delivers the LocaleChange synchronously to the application object, so the checks right
// after it already see the manager's reaction.
void sendLocaleChange()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}
} // namespace

class TranslationManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(kSystemLanguageSet);
        TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN"));
    }

    void supportedLanguagesInOrder()
    {
        const auto &languages = TranslationManager::instance()->supportedLanguages();
        // The order is checked: zh_CN first, pt_BR at index 8, cr_SC last.
        QCOMPARE(languages.size(), 13);
        QCOMPARE(languages.first().code, QStringLiteral("zh_CN"));
        QCOMPARE(languages.first().name, QStringLiteral("简体中文"));
        QCOMPARE(languages.at(8).code, QStringLiteral("pt_BR"));
        QCOMPARE(languages.last().code, QStringLiteral("cr_SC"));
    }

    void resolveLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");
        // Exact codes pass. Other English variants, C and POSIX give en_US. Case, outer spaces and
        // '-' are normalised. A bare language or another region maps to that language's entry, and
        // zh_Hant_TW goes to zh_CN rather than zh_TW. Anything else falls back to zh_CN with a
        // warning.
        QTest::newRow("exact") << "de_DE" << "de_DE" << "";
        QTest::newRow("english variant") << "en_GB" << "en_US" << "";
        QTest::newRow("C locale") << "C" << "en_US" << "";
        QTest::newRow("POSIX locale") << "posix" << "en_US" << "";
        QTest::newRow("unsupported") << "sv_SE" << "zh_CN"
                                     << "System language sv_SE is not in the supported list. Falling back to default: zh_CN";
        QTest::newRow("spaces and case") << "  ZH_tw " << "zh_TW" << "";
        QTest::newRow("script subtag") << "zh_Hant_TW" << "zh_CN" << "";
        QTest::newRow("chinese singapore") << "zh_SG" << "zh_CN" << "";
        QTest::newRow("portuguese portugal") << "pt_PT" << "pt_BR" << "";
        QTest::newRow("dash separator") << "ja-JP" << "ja_JP" << "";
        QTest::newRow("bare language") << "fr" << "fr_FR" << "";
    }

    void resolveLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        // Only the unsupported row expects a warning; QTest fails the row if an ignored message is
        // never emitted.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(TranslationManager::instance()->resolveLanguage(code), expected);
    }

    void systemFollowsFirstUiLanguage()
    {
        auto *manager = TranslationManager::instance();
        // de_AT itself is not supported, so the system language reaches de_DE through the fuzzy
        // match; 'system' in any case or spacing, and an empty code, all mean the system language.
        QTest::ignoreMessage(QtInfoMsg, "Language fuzzy matched from de_AT to de_DE");
        QCOMPARE(manager->resolveLanguage(QStringLiteral("system")), QStringLiteral("de_DE"));
        QCOMPARE(manager->resolveLanguage(QStringLiteral(" SYSTEM")), QStringLiteral("de_DE"));
        QCOMPARE(manager->resolveLanguage(QString()), QStringLiteral("de_DE"));
    }

    void bareLanguageFileIsFound()
    {
        auto *manager = TranslationManager::instance();
        QLabel label;
        TranslationManager::registerLabel(&label, kConnect, kContext);
        // Registering applies the text at once; under zh_CN that is the source unchanged.
        QCOMPARE(label.text(), kConnect);

        QVERIFY(manager->loadLanguage(QStringLiteral("de_DE")));
        QCOMPARE(manager->currentLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(TranslationManager::translate(kContext, kConnect), QStringLiteral("Verbinden"));
        QCOMPARE(label.text(), QStringLiteral("Verbinden"));

        // Loading zh_CN again re-applies the source to the same label, so registrations outlive a
        // language switch.
        QVERIFY(manager->loadLanguage(QStringLiteral("zh_CN")));
        QCOMPARE(label.text(), kConnect);
    }

    void destroyedTargetIsDropped()
    {
        auto *manager = TranslationManager::instance();
        int applied = 0;
        auto *target = new QObject;
        TranslationManager::registerText(target, kConnect, [&applied](QObject *, const QString &) { ++applied; },
                                         kContext);
        auto *doomed = new QLabel;
        TranslationManager::registerLabel(doomed, kConnect, kContext);
        QLabel survivor;
        TranslationManager::registerLabel(&survivor, kConnect, kContext);
        // Registration calls the setter once right away, hence 1 before any load; each load calls
        // it again.
        QCOMPARE(applied, 1);

        manager->loadLanguage(QStringLiteral("de_DE"));
        QCOMPARE(applied, 2);
        delete target;
        delete doomed;
        manager->loadLanguage(QStringLiteral("zh_CN"));
        // After target and doomed are deleted, the next load must skip them: the count stays 2,
        // while the surviving label is still set back to the source.
        QCOMPARE(applied, 2);
        QCOMPARE(survivor.text(), kConnect);
    }

    void widgetSetters()
    {
        auto *manager = TranslationManager::instance();
        QWidget window;
        QPushButton button;
        QLineEdit edit;
        QComboBox combo;
        combo.addItem(QStringLiteral("x"));
        QTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("t"));
        QLabel counter;
        int count = 7;

        TranslationManager::registerWindow(&window, kConnect, kContext);
        TranslationManager::registerButton(&button, kConnect, kContext);
        TranslationManager::registerPlaceholder(&edit, kConnect, kContext);
        TranslationManager::registerCombo(&combo, 0, kConnect, kContext);
        TranslationManager::registerCombo(&combo, 5, kConnect, kContext); // out of range: ignored
        TranslationManager::registerTab(&tabs, 0, kConnect, kContext);
        // A negative tab index is registered too; only tab 0's text is checked afterwards.
        TranslationManager::registerTab(&tabs, -1, kConnect, kContext);
        // The format is translated and %1 is filled from the callback at every application: 7 at
        // registration and 9 after the German load, where the translated format puts the number
        // first.
        TranslationManager::registerLabelFormat(&counter, QStringLiteral("共 %1 项"), kContext,
                                                [&count] { return QString::number(count); });
        QCOMPARE(counter.text(), QStringLiteral("共 7 项"));

        count = 9;
        manager->loadLanguage(QStringLiteral("de_DE"));
        const QString german = QStringLiteral("Verbinden");
        QCOMPARE(window.windowTitle(), german);
        QCOMPARE(button.text(), german);
        QCOMPARE(edit.placeholderText(), german);
        // The out-of-range combo registration must not add items.
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.itemText(0), german);
        QCOMPARE(tabs.tabText(0), german);
        QCOMPARE(counter.text(), QStringLiteral("9 Einträge"));
    }

    void layoutDirectionFollowsLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("arabic") << "ar_SA" << true;
        QTest::newRow("arabic variant") << "ar_EG" << true;
        QTest::newRow("german") << "de_DE" << false;
        QTest::newRow("chinese") << "zh_CN" << false;
        QTest::newRow("system german") << "system" << false;
    }

    // Arabic mirrors the whole interface, open windows included; any other language undoes it.
    void layoutDirectionFollowsLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        auto *manager = TranslationManager::instance();
        QWidget window;
        auto *child = new QLabel(&window);
        window.show();
        // The window starts left to right because init loaded zh_CN.
        QVERIFY(!child->isRightToLeft());

        manager->loadLanguage(code);
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // QTRY processes events while waiting, since the open window may take on the application's
        // direction only through event delivery.
        QTRY_COMPARE(window.isRightToLeft(), rightToLeft);
        QCOMPARE(child->isRightToLeft(), rightToLeft);

        // Returning to zh_CN must undo the mirroring for the application and the open window
        // alike.
        manager->loadLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QTRY_VERIFY(!window.isRightToLeft());
        QVERIFY(!child->isRightToLeft());
    }

    void explicitLanguageIgnoresLocaleChange()
    {
        auto *manager = TranslationManager::instance();
        QLabel label;
        TranslationManager::registerLabel(&label, kConnect, kContext);
        manager->loadLanguage(QStringLiteral("fr_FR"));

        // A language chosen explicitly stays put: the info message is expected, and neither
        // currentLanguage nor the label changes.
        QTest::ignoreMessage(QtInfoMsg, "User overridden language set (fr_FR), ignoring OS locale change.");
        sendLocaleChange();
        QCOMPARE(manager->currentLanguage(), QStringLiteral("fr_FR"));
        QCOMPARE(label.text(), kConnect);
    }

    void systemLanguageFollowsLocaleChange()
    {
        auto *manager = TranslationManager::instance();
        QLabel label;
        TranslationManager::registerLabel(&label, kConnect, kContext);
        manager->loadLanguage(QStringLiteral("system"));
        QCOMPARE(label.text(), QStringLiteral("Verbinden"));

        // Clearing the label first shows that the locale change re-applied the text instead of
        // leaving the old value.
        label.setText(QString());
        QTest::ignoreMessage(QtInfoMsg, "User set to 'system', auto re-loading OS language...");
        sendLocaleChange();
        // currentLanguage is compared with QLocale::system().name() as is, while the label is
        // expected in German.
        QCOMPARE(manager->currentLanguage(), QLocale::system().name());
        QCOMPARE(label.text(), QStringLiteral("Verbinden"));
    }
};

VELMO_TEST_MAIN(TranslationManagerTest)
#include "tst_translationmanager.moc"
