#pragma once

#include "ModalHelper.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QtDebug>

#include <functional>

// Answers the backup passphrase and master password dialogs the way a user types into them.
namespace KeyDialogs {

// One step of typing into a dialog, as a user does: "field:keys" clicks the line edit named
// `field` unless it has the focus, then types `keys`; "<bs>" and "<enter>" press Backspace and
// Enter. A failed check ends the test (look at QTest::currentTestFailed()).
inline void typeStep(QWidget &dialog, const QString &step)
{
    const QString field = step.section(QLatin1Char(':'), 0, 0);
    const QString keys = step.section(QLatin1Char(':'), 1);
    auto *edit = dialog.findChild<QLineEdit *>(field);
    QVERIFY2(edit, qPrintable(field));
    if (!edit->hasFocus())
        QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    if (keys == QLatin1String("<bs>"))
        QTest::keyClick(edit, Qt::Key_Backspace);
    else if (keys == QLatin1String("<enter>"))
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::keyClicks(edit, keys);
}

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
