// Sizes, speeds, system errors and Qt's own standard texts follow the interface language,
// whatever the machine's locale says.
#include "LocaleText.h"
#include "TestMain.h"
#include "TranslationManager.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <cerrno>
#include <netdb.h>

// Each case loads an interface language and compares LocaleText's output with a fixed string, so
// an expected text checks both the translation and that language's number format, such as the
// decimal comma in de_DE, fr_FR and ru_RU.
class TestLocaleText : public QObject
{
    Q_OBJECT

private slots:
    // With the default locale set to en_US, any formatting that ignored the interface language
    // would show up, for example as 1.5 instead of the German 1,5.
    void initTestCase()
    {
        // The machine speaks English; the window may not.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void dataSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Zero bytes uses a translated word. Larger sizes get one decimal and a unit whose
        // spelling varies by language: 1536 bytes is 1.5 KB and 5 * 1048576 is 5.0 MB, so these
        // rows imply a divisor of 1024.
        QTest::newRow("zh_CN nothing") << "zh_CN" << qint64(0) << "0 字节";
        QTest::newRow("zh_CN 5 MB") << "zh_CN" << qint64(5) * 1048576 << "5.0 MB";
        QTest::newRow("ja_JP 1.5 KB") << "ja_JP" << qint64(1536) << "1.5 KB";
        QTest::newRow("ko_KR nothing") << "ko_KR" << qint64(0) << "0 바이트";
        QTest::newRow("de_DE 1.5 kB") << "de_DE" << qint64(1536) << "1,5 kB";
        QTest::newRow("fr_FR 1.5 ko") << "fr_FR" << qint64(1536) << "1,5 ko";
        QTest::newRow("en_US nothing") << "en_US" << qint64(0) << "0 bytes";
        // 1073741824 is 1024 cubed, which gives exactly 1.0 GB.
        QTest::newRow("en_US 1 GB") << "en_US" << qint64(1073741824) << "1.0 GB";
    }
    void dataSize()
    {
        QFETCH(QString, language);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        // Every row loads its own language, so the rows don't depend on each other's order.
        QVERIFY(TranslationManager::instance()->loadLanguage(language));
        QCOMPARE(LocaleText::dataSize(bytes), text);
    }

    void speed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("zh_CN") << "zh_CN" << 1536.0 << "1.5 kB/秒";
        QTest::newRow("en_US") << "en_US" << 1536.0 << "1.5 kB/s";
        QTest::newRow("ru_RU") << "ru_RU" << 1536.0 << "1,5 кБ/с";
        // Zero and negative rates both give '--', in any language.
        QTest::newRow("none") << "en_US" << 0.0 << "--";
        QTest::newRow("negative") << "zh_CN" << -5.0 << "--";
    }
    void speed()
    {
        QFETCH(QString, language);
        QFETCH(double, rate);
        QFETCH(QString, text);
        QVERIFY(TranslationManager::instance()->loadLanguage(language));
        QCOMPARE(LocaleText::speed(rate), text);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("resolver");
        QTest::addColumn<QString>("text");
        // resolver chooses resolverError for getaddrinfo codes like EAI_NONAME and systemError for
        // errno values, since a bare number doesn't say which table it comes from.
        QTest::newRow("zh_CN address in use") << "zh_CN" << EADDRINUSE << false << "地址已被占用";
        QTest::newRow("ja_JP refused") << "ja_JP" << ECONNREFUSED << false << "接続が拒否されました";
        QTest::newRow("en_US address in use") << "en_US" << EADDRINUSE << false << "Address already in use";
        QTest::newRow("zh_CN unknown host") << "zh_CN" << EAI_NONAME << true << "找不到该主机名";
        QTest::newRow("de_DE unknown host") << "de_DE" << EAI_NONAME << true << "Hostname nicht gefunden";
    }
    void errors()
    {
        QFETCH(QString, language);
        QFETCH(int, error);
        QFETCH(bool, resolver);
        QFETCH(QString, text);
        QVERIFY(TranslationManager::instance()->loadLanguage(language));
        QCOMPARE(resolver ? LocaleText::resolverError(error) : LocaleText::systemError(error), text);
    }

    // Standard buttons and dialogs are Qt's own texts; its translations come with the language.
    void qtStandardTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("zh_CN") << "zh_CN" << "取消";
        QTest::newRow("ja_JP") << "ja_JP" << "キャンセル";
        QTest::newRow("de_DE") << "de_DE" << "Abbrechen";
    }
    void qtStandardTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        TranslationManager::instance()->loadLanguage(language);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // The ampersand is removed because Qt's translated button text may carry a shortcut
        // marker; only the words are compared.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    }
};

VELMO_TEST_MAIN(TestLocaleText)
#include "tst_localetext.moc"
