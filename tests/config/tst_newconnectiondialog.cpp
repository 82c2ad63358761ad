#include "ConfigManager.h"
#include "ModalHelper.h"
#include "SessionTreeView.h"
#include "TestMain.h"
#include "NewConnectionDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

struct DialogFields
{
    QLineEdit *host = nullptr;
    QLineEdit *port = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
    QPushButton *connect = nullptr;
    QToolButton *eye = nullptr;
};

DialogFields fieldsOf(NewConnectionDialog &dialog)
{
    DialogFields fields;
    const auto edits = dialog.findChildren<QLineEdit *>(QStringLiteral("inputBox"));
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
    void init()
    {
        QDir(ConfigManager::dataFolder()).removeRecursively();
        ModalHelper::reset();
    }

    void cleanup()
    {
        QVERIFY(ModalHelper::allAnswered());
    }

    void layoutAndDefaults()
    {
        SessionTreeView tree;
        NewConnectionDialog dialog(nullptr, &tree);
        const DialogFields fields = fieldsOf(dialog);
        QVERIFY(fields.host && fields.connect && fields.eye);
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
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->property("class").toString() != QLatin1String("inputIcon"))
                continue;
            QVERIFY(!label->pixmap().isNull());
            ++fieldIcons;
        }
        QCOMPARE(fieldIcons, 4);
    }

    void confirmSavesEachConnectionOnce_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("top level") << QString();
        QTest::newRow("group") << QStringLiteral("G");
    }

    // A first attempt with a wrong password, the same connection again with the right one,
    // then another port: one session per host, port and user, corrected in place.
    void confirmSavesEachConnectionOnce()
    {
        QFETCH(QString, group);
        SessionTreeView tree;
        const QString folder = SessionStore::groupPath(group);
        struct Attempt
        {
            QString port;
            QString password;
            QString session;
        };
        const QList<Attempt> attempts{{"22", "wrong", "10.0.0.5"}, {"22", "pw", "10.0.0.5"}, {"2222", "pw2", "10.0.0.5(1)"}};
        for (const Attempt &attempt : attempts) {
            NewConnectionDialog dialog(nullptr, &tree);
            dialog.getGroupFromSessionManager(group);
            dialog.show();
            QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
            const DialogFields fields = fieldsOf(dialog);
            fields.host->setText(QStringLiteral("10.0.0.5"));
            fields.port->setText(attempt.port);
            fields.user->setText(QStringLiteral("root"));
            fields.password->setText(attempt.password);
            fields.connect->click();

            QCOMPARE(requested.count(), 1);
            const auto info = requested.at(0).at(0).value<SessionInfo>();
            QCOMPARE(info.name, attempt.session); // the tab opens for the session as saved
            QCOMPARE(info.port, attempt.port.toInt());
            QCOMPARE(info.password, attempt.password);
            QCOMPARE(info.group, group);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());

            const SessionInfo saved = ConfigManager::loadSession(folder + QLatin1Char('/') + attempt.session + ".ini");
            QCOMPARE(saved.name, attempt.session);
            QCOMPARE(saved.host, QStringLiteral("10.0.0.5"));
            QCOMPARE(saved.port, attempt.port.toInt());
            QCOMPARE(saved.username, QStringLiteral("root"));
            QCOMPARE(saved.password, attempt.password);
        }
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files),
                 (QStringList{"10.0.0.5(1).ini", "10.0.0.5.ini"}));
    }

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
        SessionTreeView tree;
        NewConnectionDialog dialog(nullptr, &tree);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("authMethodCombo"));
        auto *keyEdit = dialog.findChild<QLineEdit *>(QStringLiteral("keyFileEdit"));
        QVERIFY(combo && keyEdit);
        QCOMPARE(combo->currentData().toString(), QStringLiteral("automatic"));
        if (!method.isEmpty())
            combo->setCurrentIndex(combo->findData(method));
        QCOMPARE(keyEdit->isVisibleTo(&dialog), combo->currentData().toString() != QLatin1String("password"));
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
        const SessionInfo saved = ConfigManager::loadSession(SessionStore::sessionsRoot() + QStringLiteral("/10.0.0.7.ini"));
        QCOMPARE(saved.auth, expected);
        QCOMPARE(saved.keyfile, keyFile);
    }

    void emptyUserNameIsRefused()
    {
        SessionTreeView tree;
        NewConnectionDialog dialog(nullptr, &tree);
        dialog.show();
        QSignalSpy requested(&dialog, &NewConnectionDialog::newConnectionRequested);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("10.0.0.5"));
        fields.port->setText(QStringLiteral("2200"));

        QString warning;
        ModalHelper::whenModalAppears([&warning](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            warning = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        fields.connect->click();

        QCOMPARE(warning, QStringLiteral("错误|主机和用户名不能为空！"));
        QCOMPARE(requested.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(fields.host->text(), QStringLiteral("10.0.0.5"));
        QCOMPARE(fields.port->text(), QStringLiteral("2200"));
        QCOMPARE(tree.topLevelItemCount(), 0);
    }

    void unusablePortIsZero()
    {
        SessionTreeView tree;
        NewConnectionDialog dialog(nullptr, &tree);
        const DialogFields fields = fieldsOf(dialog);
        fields.host->setText(QStringLiteral("h"));
        fields.user->setText(QStringLiteral("u"));
        fields.port->setText(QStringLiteral("ssh"));
        fields.connect->click();
        QCOMPARE(ConfigManager::loadSession(SessionStore::sessionsRoot() + "/h.ini").port, 0);
    }

    void eyeButtonToggles()
    {
        SessionTreeView tree;
        NewConnectionDialog dialog(nullptr, &tree);
        const DialogFields fields = fieldsOf(dialog);
        const QImage hidden = fields.eye->icon().pixmap(20, 20).toImage();
        QVERIFY(!hidden.isNull());
        fields.eye->click();
        QCOMPARE(fields.password->echoMode(), QLineEdit::Normal);
        const QImage shown = fields.eye->icon().pixmap(20, 20).toImage();
        QVERIFY(!shown.isNull());
        QVERIFY(shown != hidden);
        fields.eye->click();
        QCOMPARE(fields.password->echoMode(), QLineEdit::Password);
        QCOMPARE(fields.eye->icon().pixmap(20, 20).toImage(), hidden);
    }
};

VELMO_TEST_MAIN(NewConnectionDialogTest)
#include "tst_newconnectiondialog.moc"
