// Imports a backup into a fresh isolated home of its own, as another machine would, answering
// every question the import asks: backup_importer <file> <passphrase> | backup_importer <file> --without
// Prints what it ended with as JSON: whether the import went through, the texts of the messages
// shown, and every session with its secrets as this installation reads them.
#include "ConfigManager.h"
#include "KeyDialogs.h"
#include "ModalHelper.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

QString g_path;
QString g_passphrase;
QJsonArray g_messages;

void answerEverything()
{
    ModalHelper::whenModalAppears([](QWidget *modal) {
        if (!modal)
            return;
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            answerEverything();
            ModalHelper::acceptFileDialog(files, g_path);
        } else if (modal->objectName() == QLatin1String("BackupPassphraseDialog")) {
            answerEverything();
            if (g_passphrase.isNull())
                modal->findChild<QCheckBox *>(QStringLiteral("withoutSecrets"))->setChecked(true);
            else
                KeyDialogs::fill(modal, "passphrase", g_passphrase);
            ModalHelper::pressButton(modal, QStringLiteral("确定"));
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            g_messages.append(box->text());
            answerEverything();
            if (box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
            else
                box->close();
        }
    }, 3000);
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));
    if (argc != 3)
        return 2;
    g_path = QString::fromLocal8Bit(argv[1]);
    const QString second = QString::fromLocal8Bit(argv[2]);
    g_passphrase = second == QLatin1String("--without") ? QString() : second;

    answerEverything();
    const bool imported = ConfigManager::instance()->importFromJson();

    QJsonArray sessions;
    QDirIterator it(ConfigManager::sessionsFolder(), {QStringLiteral("*.ini")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const SessionInfo info = ConfigManager::loadSession(it.next());
        sessions.append(QJsonObject{{"name", info.name}, {"password", info.password},
                                    {"keyfile", info.keyfile}, {"passphrase", info.passphrase}});
    }
    QTextStream(stdout) << QJsonDocument(QJsonObject{{"imported", imported},
                                                     {"messages", g_messages},
                                                     {"sessions", sessions}})
                               .toJson(QJsonDocument::Compact);
    return 0;
}
