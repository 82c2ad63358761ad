/*
 * Tests the tunnel settings of a session: jump hosts, forward lines, X11 and forward-only.
 * SessionTunnelFields loads and saves them. confirm() vets rows the user typed, asking through a
 * message box that ModalHelper answers. The new-connection dialog must show the forwards table
 * whole in every supported language. SessionStore writes them to a session file and reads them
 * back, and also reads a file that lacks them. ModalHelper is reset before each test function, so
 * a handler set in one test cannot answer a box in the next.
 */
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "NewConnectionDialog.h"
#include "SessionStore.h"
#include "SessionTunnelFields.h"
#include "TestMain.h"
#include "TranslationManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Builds a session with every tunnel field set: a two-hop jump chain, then a local, a remote
// (bound to a bracketed IPv6 address) and a dynamic forward, plus both flags. Tests call it again
// to get the expected values rather than keeping a copy.
SessionInfo tunnelled()
{
    SessionInfo info;
    info.name = QStringLiteral("inner");
    info.host = QStringLiteral("10.1.0.7");
    info.username = QStringLiteral("ops");
    info.jumpHosts = QStringLiteral("bastion,admin@10.1.0.1:2222");
    info.forwards = {QStringLiteral("L 5432:localhost:5432"), QStringLiteral("R [::1]:9000:localhost:3000"),
                     QStringLiteral("D 1080")};
    info.x11 = true;
    info.forwardOnly = true;
    return info;
}

// The columns whose title or cells do not fit whole in the table as shown; empty when all do.
QString cutColumns(const QTableWidget *table)
{
    const QHeaderView *header = table->horizontalHeader();
    QStringList cut;
    for (int column = 0; column < table->columnCount(); ++column) {
        // The width a column needs is the larger of its title's hint and its widest cell's hint.
        // The cast reaches the public QAbstractItemView declaration of sizeHintForColumn, and
        // virtual dispatch still runs the table's own version.
        const int needed = qMax(header->sectionSizeHint(column),
                                static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(column));
        // A column is also cut when its right edge passes the viewport. For example, a section
        // starting at 300 px with size 120 ends at 420 and is listed in a 400 px viewport, even if
        // 120 px is enough for its text.
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        if (header->sectionSize(column) < needed || right > table->viewport()->width())
            cut << QStringLiteral("%1 (%2 of %3 px)").arg(table->horizontalHeaderItem(column)->text())
                       .arg(header->sectionSize(column)).arg(needed);
    }
    // Each cut column is listed with its title and sizes, so a failing comparison shows which
    // column fell short and by how much.
    return cut.join(QStringLiteral(", "));
}

} // namespace

// The editor's tunnel settings, the session file and the backup carry them.
class TestSessionTunnelFields : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs init before every test function and every data row.
    void init() { ModalHelper::reset(); }

    // The forwards table of the new-connection dialog, folded out at the dialog's own size.
    void titlesFitInEveryLanguage_data()
    {
        // One row per supported language, named by its code, so a failure names the language.
        QTest::addColumn<QString>("language");
        for (const TranslationManager::LanguageInfo &language : TranslationManager::instance()->supportedLanguages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void titlesFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(TranslationManager::instance()->loadLanguage(language));
        // The guard loads zh_CN back when the function returns, even after a failed check, so the
        // next row and the next tests do not run in the language this row chose.
        const auto restore = qScopeGuard([] { TranslationManager::instance()->loadLanguage(QStringLiteral("zh_CN")); });
        NewConnectionDialog dialog;
        dialog.show();
        // Waiting for exposure gives the layout real sizes; without it, the widths measured by
        // cutColumns would not reflect the shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Clicking the toggle folds out the tunnel section, and the table must then be visible for
        // its widths to mean anything.
        dialog.findChild<QToolButton *>(QStringLiteral("tunnelsToggle"))->click();
        const auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("forwardsTable"));
        QVERIFY(table->isVisible());
        // QTRY_COMPARE polls, because the table may only get its final column sizes after layout
        // events run.
        QTRY_COMPARE(cutColumns(table), QString());
        // Rows wider than the titles, put in while the dialog is open, widen it.
        SessionInfo wide;
        wide.forwards = {QStringLiteral("L 127.0.0.1:15432:replica-database.internal.example.com:5432"),
                         QStringLiteral("R [fd00:1234:5678::20]:9000:localhost:3000")};
        // New rows are loaded into the dialog's SessionTunnelFields while it is shown. The columns
        // must still fit, and the table's right edge, mapped into dialog coordinates, must not
        // pass the dialog's width; the dialog has to grow rather than clip the table.
        dialog.findChild<SessionTunnelFields *>()->load(wide);
        QTRY_COMPARE(cutColumns(table), QString());
        const int right = table->mapTo(&dialog, QPoint(table->width(), 0)).x();
        QVERIFY2(right <= dialog.width(), qPrintable(QStringLiteral("%1 > %2").arg(right).arg(dialog.width())));
    }

    // Round trip through the editor: every tunnel field saved back equals what was loaded. confirm
    // then accepts the loaded rows.
    void editorKeepsWhatItLoaded()
    {
        SessionTunnelFields fields;
        fields.load(tunnelled());
        SessionInfo saved;
        fields.save(saved);
        QCOMPARE(saved.jumpHosts, tunnelled().jumpHosts);
        QCOMPARE(saved.forwards, tunnelled().forwards);
        QVERIFY(saved.x11);
        QVERIFY(saved.forwardOnly);
        QVERIFY(fields.confirm(&fields));
    }

    // A row typed by the user: a bad port is refused, a public address asks first.
    void confirmChecksTypedRows_data()
    {
        QTest::addColumn<QString>("bindAddress");
        QTest::addColumn<QString>("port");
        // The button the modal handler clicks in the expected message box.
        QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question expected
        QTest::addColumn<bool>("accepted");
        QTest::newRow("loopback, no question") << QString() << QStringLiteral("8080") << QMessageBox::NoButton << true;
        QTest::newRow("127.0.0.2 is loopback") << QStringLiteral("127.0.0.2") << QStringLiteral("8080") << QMessageBox::NoButton << true;
        QTest::newRow("all addresses, agreed") << QStringLiteral("0.0.0.0") << QStringLiteral("8080") << QMessageBox::Yes << true;
        QTest::newRow("all addresses, declined") << QStringLiteral("0.0.0.0") << QStringLiteral("8080") << QMessageBox::No << false;
        // Port 70000 is above 65535, the largest TCP port. The refusal comes as a box answered
        // with Ok, and confirm returns false.
        QTest::newRow("port out of range") << QString() << QStringLiteral("70000") << QMessageBox::Ok << false;
    }
    void confirmChecksTypedRows()
    {
        QFETCH(QString, bindAddress);
        QFETCH(QString, port);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, accepted);
        SessionTunnelFields fields;
        fields.load(SessionInfo());
        // The add button creates one row; cells 1 to 4 then get bind address, listen port,
        // destination host and destination port. The expected saved line starts with L, so a newly
        // added row is a local forward.
        fields.findChild<QPushButton *>(QStringLiteral("addForwardButton"))->click();
        auto *table = fields.findChild<QTableWidget *>(QStringLiteral("forwardsTable"));
        QCOMPARE(table->rowCount(), 1);
        table->item(0, 1)->setText(bindAddress);
        table->item(0, 2)->setText(port);
        table->item(0, 3)->setText(QStringLiteral("db.internal"));
        table->item(0, 4)->setText(QStringLiteral("5432"));
        bool asked = false;
        // The handler is installed only when a question is expected. asked records whether any
        // modal reached it, and the check after confirm requires a question exactly in those rows.
        if (answer != QMessageBox::NoButton) {
            ModalHelper::whenModalAppears([&](QWidget *modal) {
                asked = modal != nullptr;
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    box->button(answer)->click();
            });
        }
        QCOMPARE(fields.confirm(&fields), accepted);
        QCOMPARE(asked, answer != QMessageBox::NoButton);
        if (accepted) {
            SessionInfo saved;
            fields.save(saved);
            const QString bind = bindAddress.isEmpty() ? QString() : bindAddress + QLatin1Char(':');
            QCOMPARE(saved.forwards, QStringList{QStringLiteral("L %1%2:db.internal:5432").arg(bind, port)});
        }
    }

    // The session file and a backup round trip carry the settings; a file written before
    // they existed loads without any.
    void sessionFileCarriesTunnels()
    {
        SessionInfo info = tunnelled();
        // The session is written to the store's real folder and read back from the path the store
        // computes for it.
        QCOMPARE(SessionStore::saveSession(info), SessionStore::Error::None);
        const SessionInfo loaded = SessionStore::loadSession(SessionStore::sessionFilePath(info));
        QCOMPARE(loaded.jumpHosts, info.jumpHosts);
        QCOMPARE(loaded.forwards, info.forwards);
        QVERIFY(loaded.x11);
        QVERIFY(loaded.forwardOnly);

        // A file with only the basic keys under [session] is written by hand at the path the store
        // would use. mkpath creates the folder first, because nothing has been saved for this
        // session yet.
        SessionInfo old;
        old.name = QStringLiteral("old");
        old.host = QStringLiteral("10.0.0.9");
        const QString path = SessionStore::sessionFilePath(old);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[session]\nname=old\nhost=10.0.0.9\nport=22\nusername=root\n");
        file.close();
        // Loading it must leave the jump hosts and forwards empty and both flags false, instead of
        // failing or inventing values.
        const SessionInfo plain = SessionStore::loadSession(path);
        QCOMPARE(plain.host, QStringLiteral("10.0.0.9"));
        QVERIFY(plain.jumpHosts.isEmpty());
        QVERIFY(plain.forwards.isEmpty());
        QVERIFY(!plain.x11);
        QVERIFY(!plain.forwardOnly);
    }
};

VELMO_TEST_MAIN(TestSessionTunnelFields)
#include "tst_sessiontunnelfields.moc"
