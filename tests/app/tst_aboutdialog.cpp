/*
 * Checks the about dialog as a user sees it: its title, size and labels in the source language, a
 * version line that is rebuilt on a language change, the close button accepting, and the two
 * documents it opens. Each document is read back through captureNextDocument, which registers a
 * ModalHelper callback that copies the next modal's title and text into a ShownDocument and then
 * closes that modal. The copied text is compared with the resource file read by resourceText. init
 * resets ModalHelper and loads zh_CN before every case, so a case that switches language cannot
 * leak into the next.
 */
#include "AboutDialog.h"
#include "ModalHelper.h"
#include "TestMain.h"
#include "TranslationManager.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Reads a resource as UTF-8 text; if it cannot be opened the result is an empty QString, so a
// comparison against an absent resource passes only when the shown text is empty as well.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    // Matches the whole label exactly, mnemonic markers included, and returns the first hit in
    // findChildren order; qFatal stops the run when nothing matches, so the return after it is
    // never reached.
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
    return nullptr;
}

// Filled by the callback of captureNextDocument; warning stays false unless the modal was a
// QMessageBox, which is how the error box is told apart from the text window.
struct ShownDocument
{
    QString title;
    QString text;
    bool warning = false;
};

// Reads the text window that the next modal shows and closes it with its own button.
void captureNextDocument(ShownDocument *shown)
{
    ModalHelper::whenModalAppears([shown](QWidget *modal) {
        // A null modal leaves the fields at their defaults, so the later comparisons fail instead
        // of dereferencing null.
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown->warning = true;
            shown->title = box->windowTitle();
            shown->text = box->text();
            // Clicking Ok ends the message box's own event loop, so the call that opened it can
            // return to the test.
            box->button(QMessageBox::Ok)->click();
            return;
        }
        shown->title = modal->windowTitle();
        if (auto *edit = modal->findChild<QTextEdit *>())
            shown->text = edit->toPlainText();
        // The text window has a single button, whose label follows the language.
        const auto buttons = modal->findChildren<QPushButton *>();
        // With more or fewer buttons than one the window is closed directly, so the test never
        // hangs on an open modal.
        if (buttons.size() == 1)
            buttons.first()->click();
        else
            modal->close();
    });
}

} // namespace

class AboutDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ModalHelper::reset();
        // Each case starts in the source language, whatever the previous one switched to.
        TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN"));
    }

    void showsNameDescriptionAndVersion()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("关于 VelmoShell"));
        QCOMPARE(dialog.size(), QSize(480, 300));
        QStringList texts;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("<h2>VelmoShell</h2>")));
        QVERIFY(texts.contains(QStringLiteral("安全的终端连接管理软件")));
        // filter keeps every label containing the version text; requiring exactly one means it
        // cannot appear in two labels.
        QVERIFY(texts.filter(QStringLiteral("版本: 1.2.2")).size() == 1);
        for (const char *text : {"用户许可协议", "开源组件声明", "关闭"})
            QVERIFY(buttonWithText(&dialog, QString::fromUtf8(text)));
    }

    void versionLineSurvivesALanguageSwitch()
    {
        AboutDialog dialog;
        // The switch comes after construction, so the version label must be rewritten on a live
        // language change, not only when the dialog is built.
        TranslationManager::instance()->loadLanguage(QStringLiteral("en_US"));
        QLabel *info = nullptr;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->text().contains(QStringLiteral("1.2.2")))
                info = label;
        }
        QVERIFY(info);
        QVERIFY2(info->text().startsWith(QStringLiteral("Version: 1.2.2<br>")), qPrintable(info->text()));
    }

    void closeAccepts()
    {
        AboutDialog dialog;
        dialog.show();
        buttonWithText(&dialog, QStringLiteral("关闭"))->click();
        // The dialog was shown first so that hiding can be seen; result() is Accepted only if the
        // close button accepts rather than rejects.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void licenseShowsTheAgreement()
    {
        AboutDialog dialog;
        ShownDocument shown;
        captureNextDocument(&shown);
        buttonWithText(&dialog, QStringLiteral("用户许可协议"))->click();
        // The queued callback must have been used up, which shows the click opened a modal at all.
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY(!shown.warning);
        QCOMPARE(shown.title, QStringLiteral("用户许可协议"));
        QCOMPARE(shown.text, resourceText(QStringLiteral(":/docs/license/license.txt")));
        QVERIFY(shown.text.contains(QStringLiteral("VelmoShell End User License Agreement")));
    }

    void noticesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("resource");
        const QString chinese = QStringLiteral(":/docs/license/OPEN_SOURCE_NOTICES_zh_CN.txt");
        const QString english = QStringLiteral(":/docs/license/OPEN_SOURCE_NOTICES.txt");
        QTest::newRow("zh_CN") << "zh_CN" << chinese;
        QTest::newRow("zh_TW") << "zh_TW" << chinese;
        // zh_HK begins with "zh" like the two rows above it yet expects the English file: only the
        // exact codes zh_CN and zh_TW select the Chinese notices.
        QTest::newRow("zh_HK is compared exactly") << "zh_HK" << english;
        QTest::newRow("en_US") << "en_US" << english;
        QTest::newRow("de_DE") << "de_DE" << english;
    }
    void noticesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, resource);
        TranslationManager::instance()->loadLanguage(language);
        // Guards the row itself: if loadLanguage refused a code, the case would not test the
        // language it names.
        QCOMPARE(TranslationManager::instance()->currentLanguage(), language);

        AboutDialog dialog;
        ShownDocument shown;
        captureNextDocument(&shown);
        dialog.showOpenSourceNotices();
        QVERIFY(ModalHelper::allAnswered());
        // The expected title goes through the same translation lookup with the dialog's context,
        // so each row checks it in its own language.
        QCOMPARE(shown.title,
                 TranslationManager::translate(QStringLiteral("AboutDialog"), QStringLiteral("开源组件声明")));
        QCOMPARE(shown.text, resourceText(resource));
    }

    void noticesNameEveryComponentAndLicence_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("English") << ":/docs/license/OPEN_SOURCE_NOTICES.txt";
        QTest::newRow("Chinese") << ":/docs/license/OPEN_SOURCE_NOTICES_zh_CN.txt";
    }
    void noticesNameEveryComponentAndLicence()
    {
        QFETCH(QString, resource);
        const QString text = resourceText(resource);
        // Each needle is a component, licence or author both notice files must name; QVERIFY2
        // prints the one that is absent.
        for (const char *needle : {"Qt 6", "libssh2", "OpenSSL", "zlib", "QuickJS", "xterm.js",
                                   "GNU LESSER GENERAL PUBLIC LICENSE", "GNU GENERAL PUBLIC LICENSE",
                                   "Apache License", "BSD 3-Clause", "MIT", "Jean-loup Gailly",
                                   "Fabrice Bellard", "The xterm.js authors"})
            QVERIFY2(text.contains(QLatin1String(needle)), needle);
    }

    void missingDocumentShowsOnlyTheWarning()
    {
        ShownDocument shown;
        captureNextDocument(&shown);
        // Calls the free function directly, with no parent and a resource path the test expects to
        // be absent, to reach its error branch.
        showTextDialog(nullptr, QStringLiteral("x"), QStringLiteral(":/docs/license/missing.txt"));
        QVERIFY(ModalHelper::allAnswered());
        QVERIFY(shown.warning);
        QCOMPARE(shown.title, QStringLiteral("Error"));
        QCOMPARE(shown.text, QStringLiteral("Unable to load document."));
        // Once the warning is dismissed no modal is left and no visible top-level window holds a
        // QTextEdit, so the text window never appeared beside the warning.
        QVERIFY(!QApplication::activeModalWidget());
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            QVERIFY(!window->isVisible() || !window->findChild<QTextEdit *>());
    }
};

VELMO_TEST_MAIN(AboutDialogTest)
#include "tst_aboutdialog.moc"
