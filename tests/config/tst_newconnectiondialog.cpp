/*
 * Drives NewConnectionDialog the way a user would: each test builds the dialog, finds its widgets
 * by object name, fills or clicks them, then checks the widgets and what newConnectionRequested
 * carried, a SessionInfo plus the save flag. fieldsOf collects the four text fields, the connect
 * button and the eye button into DialogFields, so tests reach them without repeating the lookups.
 * init deletes the data folder and resets ModalHelper before each test, so no saved default
 * session leaks from one test into the next. cleanup requires ModalHelper::allAnswered()
 * afterwards, so a test expecting a message box queues its answer before the click that raises it.
 */
#include "ConfigManager.h"
#include "ModalHelper.h"
#include "SessionStore.h"
#include "TestMain.h"
#include "NewConnectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Each pointer stays null when fieldsOf finds no matching child.
struct DialogFields
{
    QLineEdit *host = nullptr;
    QLineEdit *port = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
    QPushButton *connect = nullptr;
    QToolButton *eye = nullptr;
};

// Fills the line edits by position, taking the order in which findChildren lists the "inputBox"
// edits as host, port, user, password.
DialogFields fieldsOf(NewConnectionDialog &dialog)
{
    DialogFields fields;
    const auto edits = dialog.findChildren<QLineEdit *>(QStringLiteral("inputBox"));
    // Exactly four matches are needed; with any other count all four edit pointers stay null
    // instead of being guessed, which the QVERIFY(fields.host) checks then report.
    if (edits.size() == 4) {
        fields.host = edits[0];
        fields.port = edits[1];
        fields.user = edits[2];
        fields.password = edits[3];
    }
    fields.connect = dialog.findChild<QPushButton *>(QStringLiteral("connectButton"));
    fields.eye = dialog.findChild<QToolButton *>(QStringLiteral("eyeButton"));
    return fields;
}

} // namespace

class NewConnectionDialogTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function; with the data folder gone, the dialog under test finds no
    // default session saved by an earlier test.
    void init()
    {
        QDir(ConfigManager::dataFolder()).removeRecursively();
        ModalHelper::reset();
    }

    // Runs after each test function; a test that leaves a queued modal answer unused fails here.
    void cleanup()
    {
        QVERIFY(ModalHelper::allAnswered());
    }

    // A default session saved beforehand fills all four fields, with the numeric port shown as
    // decimal text, 2022 giving "2022".
    void startsFromTheDefaultSettings()
    {
        SessionInfo defaults;
        defaults.host = QStringLiteral("jump.example");
        defaults.port = 2022;
        defaults.username = QStringLiteral("ops");
        defaults.password = QStringLiteral("pw");
        // Saved before the dialog is built, so the fields are checked as filled by construction
        // alone, with no further call.
        SessionStore::saveDefaultSession(defaults);
        NewConnectionDialog dialog;
        const DialogFields fields = fieldsOf(dialog);
        QVERIFY(fields.host);
        QCOMPARE(fields.host->text(), QStringLiteral("jump.example"));
        QCOMPARE(fields.port->text(), QStringLiteral("2022"));
        QCOMPARE(fields.user->text(), QStringLiteral("ops"));
        QCOMPARE(fields.password->text(), QStringLiteral("pw"));
    }

    // After init there is no default session, so this sees the built-in state: port 22, empty
    // host, masked password and the save box ticked.
    void layoutAndDefaults()
    {
        NewConnectionDialog dialog;
        const DialogFields fields = fieldsOf(dialog);
        QVERIFY(fields.host && fields.connect && fields.eye);
        auto *save = dialog.findChild<QCheckBox *>(QStringLiteral("saveSessionCheck"));
        QVERIFY(save);
        QVERIFY(save->isChecked());
        QCOMPARE(dialog.objectName(), QStringLiteral("sshinitDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("VelmoShell"));
        QCOMPARE(dialog.minimumSize(), QSize(440, 420));
        QCOMPARE(fields.host->placeholderText(), QStringLiteral("例如：192.168.1.10"));
        QCOMPARE(fields.port->text(), QStringLiteral("22"));
        QVERIFY(fields.host->text().isEmpty());
        QCOMPARE(fields.password->echoMode(), QLineEdit::Password);
        QCOMPARE(fields.connect->text(), QStringLiteral("连接"));
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("iconRow")));
        int fieldIcons = 0;
        // Field icons are the QLabels whose dynamic "class" property reads inputIcon; each needs a
        // pixmap, and there must be four, one per field.
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->property("class").toString() != QLatin1String("inputIcon"))
                continue;
            QVERIFY(!label->pixmap().isNull());
            ++fieldIcons;
        }
        QCOMPARE(fieldIcons, 4);
    }

    // Rows cover a top-level and a grouped session, saved and not, so neither the group nor the
    // save flag can make the dialog write a file.
    void confirmHandsOnWhatWasEntered_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("save");
        QTest::newRow("top level, saved") << QString() << true;
        QTest::newRow("group, saved") << QStringLiteral("G") << true;
        QTest::newRow("not saved") << QString() << false;
    }

    // The dialog says what to connect to and whether to keep it; it writes no session itself.
    void confirmHandsOnWhatWasEntered()
    {
        QFETCH(QString, group);
        QFETCH(bool, save);
        NewConnectionDialog dialog;
        dialog.setGroup(group);
        // Shown so that the later check that accepting hides the dialog has something to test.
        dialog.show();
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("10.0.0.5"));
        fields.port->setText(QStringLiteral("2222"));
        fields.user->setText(QStringLiteral("root"));
        fields.password->setText(QStringLiteral("pw"));
        dialog.findChild<QCheckBox *>(QStringLiteral("saveSessionCheck"))->setChecked(save);
        fields.connect->click();

        QCOMPARE(requested.count(), 1);
        const auto info = requested.at(0).at(0).value<SessionInfo>();
        QCOMPARE(info.name, QStringLiteral("10.0.0.5"));
        QCOMPARE(info.host, QStringLiteral("10.0.0.5"));
        QCOMPARE(info.port, 2222);
        QCOMPARE(info.username, QStringLiteral("root"));
        QCOMPARE(info.password, QStringLiteral("pw"));
        QCOMPARE(info.group, group);
        // The signal's second argument is the save checkbox's state, passed through unchanged.
        QCOMPARE(requested.at(0).at(1).toBool(), save);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // Checked on disk for every row: no .ini appears in the sessions root and no folder for
        // group G is created.
        QVERIFY(QDir(SessionStore::sessionsRoot()).entryList({QStringLiteral("*.ini")}, QDir::Files).isEmpty());
        QVERIFY(!QDir(SessionStore::groupPath(QStringLiteral("G"))).exists());
    }

    // Jump hosts and forwards typed into the folded section go with the connection.
    void confirmHandsOnTunnels()
    {
        NewConnectionDialog dialog;
        dialog.show();
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("10.1.0.7"));
        fields.user->setText(QStringLiteral("ops"));
        // The tunnel section starts folded, so the jump host edit stays hidden until the toggle is
        // clicked.
        auto *toggle = dialog.findChild<QToolButton *>(QStringLiteral("tunnelsToggle"));
        auto *jumps = dialog.findChild<QLineEdit *>(QStringLiteral("jumpHostsEdit"));
        QVERIFY(toggle && jumps);
        QVERIFY(!jumps->isVisible());
        toggle->click();
        QVERIFY(jumps->isVisible());
        jumps->setText(QStringLiteral(" bastion , admin@10.1.0.1:2222 "));
        // The add button appends row 0; only columns 2 to 4 are filled here, the rest keep what
        // the button put there, and the row comes out as "L 5432:localhost:5432".
        dialog.findChild<QPushButton *>(QStringLiteral("addForwardButton"))->click();
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("forwardsTable"));
        table->item(0, 2)->setText(QStringLiteral("5432"));
        table->item(0, 3)->setText(QStringLiteral("localhost"));
        table->item(0, 4)->setText(QStringLiteral("5432"));
        dialog.findChild<QCheckBox *>(QStringLiteral("x11Check"))->setChecked(true);
        fields.connect->click();

        QCOMPARE(requested.count(), 1);
        const auto info = requested.at(0).at(0).value<SessionInfo>();
        QCOMPARE(info.jumpHosts, QStringLiteral("bastion,admin@10.1.0.1:2222"));
        QCOMPARE(info.forwards, QStringList{QStringLiteral("L 5432:localhost:5432")});
        QVERIFY(info.x11);
        QVERIFY(!info.forwardOnly);
    }

    // Folded out, jump hosts and forwards get the room they need: nothing is squeezed over the
    // next row, and folding them away gives the room back.
    void foldedOutTunnelsGetTheirRoom()
    {
        NewConnectionDialog dialog;
        dialog.show();
        // Waiting for the window to be exposed gives the layout real sizes before any height is
        // read.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The height with the section folded, which the dialog must return to exactly after
        // folding it again.
        const int closedHeight = dialog.height();
        auto *toggle = dialog.findChild<QToolButton *>(QStringLiteral("tunnelsToggle"));
        auto *jumps = dialog.findChild<QLineEdit *>(QStringLiteral("jumpHostsEdit"));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("forwardsTable"));
        auto *save = dialog.findChild<QCheckBox *>(QStringLiteral("saveSessionCheck"));
        QVERIFY(toggle && jumps && table && save);
        toggle->click();
        // Lets the layout apply the geometry change from the toggle before any size is measured.
        QCoreApplication::processEvents();
        // Both lambdas map a widget's edge into dialog coordinates, so widgets in different nested
        // layouts can be compared.
        const auto bottomIn = [&dialog](QWidget *widget) { return widget->mapTo(&dialog, QPoint(0, widget->height())).y(); };
        const auto topIn = [&dialog](QWidget *widget) { return widget->mapTo(&dialog, QPoint(0, 0)).y(); };
        QVERIFY2(table->height() >= table->minimumHeight(), qPrintable(QString::number(table->height())));
        QVERIFY(jumps->height() >= jumps->minimumSizeHint().height());
        // The table's bottom must not pass the save checkbox's top: bottom 300 against top 310
        // passes, 320 against 310 fails and prints "320 > 310".
        QVERIFY2(bottomIn(table) <= topIn(save), qPrintable(QStringLiteral("%1 > %2").arg(bottomIn(table)).arg(topIn(save))));
        toggle->click();
        QCoreApplication::processEvents();
        QCOMPARE(dialog.height(), closedHeight);
    }

    void enterConnects_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("in the host") << QStringLiteral("host");
        QTest::newRow("in the key file") << QStringLiteral("keyFileEdit");
    }

    // Enter confirms the dialog wherever it is typed; the key file chooser stays shut.
    void enterConnects()
    {
        QFETCH(QString, field);
        NewConnectionDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("10.0.0.5"));
        fields.user->setText(QStringLiteral("root"));
        // The host row uses the pointer from fieldsOf; the other row's value is the edit's object
        // name.
        QLineEdit *edit = field == QLatin1String("host") ? fields.host : dialog.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        QString opened;
        // Whatever Enter opens is closed again at once, so the test goes on to say so.
        QTimer closer;
        // Polls every 50 ms while keyClick runs; if Enter opened a modal, its class name is
        // recorded before the window is closed.
        connect(&closer, &QTimer::timeout, &closer, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->metaObject()->className();
                modal->close();
            }
        });
        closer.start(50);
        QTest::keyClick(edit, Qt::Key_Return);
        // opened holds the class name of any modal that appeared and serves as the failure
        // message.
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QCOMPARE(requested.count(), 1);
    }

    // The empty row leaves the combo untouched, to check that automatic is the starting choice.
    void loginChoice_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("keyFile");
        QTest::newRow("automatic by default") << QString() << QString();
        QTest::newRow("key file") << QStringLiteral("keyfile") << QStringLiteral("/home/u/.ssh/id_ed25519");
        QTest::newRow("password") << QStringLiteral("password") << QString();
    }

    void loginChoice()
    {
        QFETCH(QString, method);
        QFETCH(QString, keyFile);
        NewConnectionDialog dialog;
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("authMethodCombo"));
        auto *keyEdit = dialog.findChild<QLineEdit *>(QStringLiteral("keyFileEdit"));
        QVERIFY(combo && keyEdit);
        // The method is identified by the item data, not by the display text.
        QCOMPARE(combo->currentData().toString(), QStringLiteral("automatic"));
        if (!method.isEmpty())
            combo->setCurrentIndex(combo->findData(method));
        // The key file edit is hidden only for password; isVisibleTo works before the dialog is
        // shown.
        QCOMPARE(keyEdit->isVisibleTo(&dialog), combo->currentData().toString() != QLatin1String("password"));
        // Set even while hidden; keyfile in the emitted info must equal exactly what was typed,
        // empty for the automatic and password rows.
        keyEdit->setText(keyFile);
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("10.0.0.7"));
        fields.user->setText(QStringLiteral("root"));
        fields.connect->click();
        QCOMPARE(requested.count(), 1);
        const auto info = requested.at(0).at(0).value<SessionInfo>();
        const QString expected = method.isEmpty() ? QStringLiteral("automatic") : method;
        QCOMPARE(info.auth, expected);
        QCOMPARE(info.keyfile, keyFile);
    }

    // Host and port are filled but the user is left empty, which the dialog refuses.
    void emptyUserNameIsRefused()
    {
        NewConnectionDialog dialog;
        dialog.show();
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("10.0.0.5"));
        fields.port->setText(QStringLiteral("2200"));

        QString warning;
        // Queued before the click because the box is modal and would block inside it; the callback
        // records the title and text joined by '|' and presses Ok.
        ModalHelper::whenModalAppears([&warning](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            warning = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        fields.connect->click();

        QCOMPARE(warning, QStringLiteral("错误|主机和用户名不能为空！"));
        QCOMPARE(requested.count(), 0);
        // After the refusal the dialog stays open and keeps the host and port that were typed.
        QVERIFY(dialog.isVisible());
        QCOMPARE(fields.host->text(), QStringLiteral("10.0.0.5"));
        QCOMPARE(fields.port->text(), QStringLiteral("2200"));
    }

    // A port that does not parse as a number, such as "ssh", is not refused; the request still
    // goes out, with port 0.
    void unusablePortIsZero()
    {
        NewConnectionDialog dialog;
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("h"));
        fields.user->setText(QStringLiteral("u"));
        fields.port->setText(QStringLiteral("ssh"));
        fields.connect->click();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).value<SessionInfo>().port, 0);
    }

    void eyeButtonToggles()
    {
        NewConnectionDialog dialog;
        const DialogFields fields = fieldsOf(dialog);
        // Rendered 20 by 20 images are compared instead of QIcon objects, so the check is of what
        // the button shows.
        const QImage hidden = fields.eye->icon().pixmap(20, 20).toImage();
        QVERIFY(!hidden.isNull());
        fields.eye->click();
        QCOMPARE(fields.password->echoMode(), QLineEdit::Normal);
        const QImage shown = fields.eye->icon().pixmap(20, 20).toImage();
        QVERIFY(!shown.isNull());
        // The icon changes with the echo mode, and after the second click it renders the very
        // image it started with.
        QVERIFY(shown != hidden);
        fields.eye->click();
        QCOMPARE(fields.password->echoMode(), QLineEdit::Password);
        QCOMPARE(fields.eye->icon().pixmap(20, 20).toImage(), hidden);
    }
};

VELMO_TEST_MAIN(NewConnectionDialogTest)
#include "tst_newconnectiondialog.moc"
