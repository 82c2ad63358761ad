#pragma once

#include "ModalHelper.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QtDebug>

#include <functional>

// Answers the backup passphrase and master password dialogs the way a user types into them.
namespace KeyDialogs {

inline void fill(QWidget *dialog, const char *name, const QString &text)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

// The backup passphrase dialog: a passphrase (typed twice on export), or none for leaving
// secrets out. then runs before the dialog closes, to schedule the next answer.
inline void answerPassphrase(const QString &passphrase, std::function<void()> then = {})
{
    ModalHelper::whenModalAppears([=](QWidget *modal) {
        if (!modal || modal->objectName() != QLatin1String("BackupPassphraseDialog")) {
            qCritical("Expected the backup passphrase dialog");
            if (modal)
                modal->close();
            return;
        }
        if (passphrase.isNull()) {
            modal->findChild<QCheckBox *>(QStringLiteral("withoutSecrets"))->setChecked(true);
        } else {
            fill(modal, "passphrase", passphrase);
            fill(modal, "repeatPassphrase", passphrase);
        }
        if (then)
            then();
        ModalHelper::pressButton(modal, QStringLiteral("确定"));
    });
}

// The master password dialog: what goes into its fields, then the button pressed.
inline void answerMasterKey(const QString &current, const QString &fresh, const QString &button = QStringLiteral("确定"),
                            std::function<void(QWidget *)> then = {})
{
    ModalHelper::whenModalAppears([=](QWidget *modal) {
        if (!modal || modal->objectName() != QLatin1String("MasterKeyDialog")) {
            qCritical("Expected the master password dialog");
            if (modal)
                modal->close();
            return;
        }
        fill(modal, "currentPassword", current);
        fill(modal, "newPassword", fresh);
        fill(modal, "repeatPassword", fresh);
        if (then)
            then(modal);
        ModalHelper::pressButton(modal, button);
    });
}

} // namespace KeyDialogs
