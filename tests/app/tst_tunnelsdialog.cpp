// The tunnels window's table: every column title readable whole, in every language, with
// forwards of each kind and a long reason beside them.
#include "PortForward.h"
#include "TestMain.h"
#include "TranslationManager.h"
#include "TunnelsDialog.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Parses three specs into statuses; a spec that fails to parse stops the whole run through qFatal.
// The first status gets counters (1536 bytes out, 5 MiB in) so sizes appear in the table, and the
// second a Failed state with a long error text for the last column.
QList<ForwardStatus> statuses()
{
    QList<ForwardStatus> list;
    const QStringList specs{QStringLiteral("L 5432:db.internal:5432"), QStringLiteral("R 0.0.0.0:9000:localhost:3000"),
                            QStringLiteral("D 1080")};
    for (const QString &spec : specs) {
        ForwardStatus status;
        if (!PortForward::fromSpec(spec, &status.forward))
            qFatal("bad spec %s", qPrintable(spec));
        list.append(status);
    }
    list[0].state = ForwardStatus::Listening;
    list[0].connections = 2;
    list[0].bytesOut = 1536;
    list[0].bytesIn = 5 * 1024 * 1024;
    list[1].state = ForwardStatus::Failed;
    list[1].error = QStringLiteral("the server refused to listen on 0.0.0.0:9000 (administratively prohibited)");
    return list;
}

} // namespace

class TestTunnelsDialog : public QObject
{
    Q_OBJECT

private slots:
    void titlesFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // One row per supported language, named by its code, so a failure names the language.
        for (const TranslationManager::LanguageInfo &language : TranslationManager::instance()->supportedLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void titlesFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(TranslationManager::instance()->loadLanguage(language));
        // Reloads zh_CN however the function exits, a failed QVERIFY's early return included, so
        // later rows and tests start from the same language.
        const auto restore = qScopeGuard([] { TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN")); });
        TunnelsDialog dialog(nullptr, QStringLiteral("inner"));
        dialog.showStatus(statuses());
        dialog.show();
        // Header section sizes are checked only after the window is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tunnelsTable"));
        const QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString title = table->horizontalHeaderItem(column)->text();
            // A section narrower than its size hint would elide its title; the title is the
            // failure message, so it names the column.
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(title));
            // Seen without scrolling, except the reason, which may run on.
            if (column < table->columnCount() - 1)
                QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <= table->viewport()->width(),
                         qPrintable(title));
        }
    }
};

VELMO_TEST_MAIN(TestTunnelsDialog)
#include "tst_tunnelsdialog.moc"
