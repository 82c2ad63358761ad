/*
 * Builds the master-password window in two modes, one field to unlock or new-password fields that
 * must match, and drives KeyManager from it. unlock() asks in a loop until the key opens, the user
 * cancels or starts over with a new key. changePassword() checks the current password, when one
 * exists, before setting a new one. tell() and the confirmation boxes report the outcomes, all
 * parented to whichever window is active.
 */
#include "MasterKeyDialog.h"

#include "KeyManager.h"
#include "SecureKey.h"
#include "TranslationManager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tx(const char *text)
{
    return TranslationManager::translate(QStringLiteral("MasterKeyDialog"), QString::fromUtf8(text));
}

QLineEdit *passwordEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// In unlock mode the reason is ignored; the same text always explains the unlock question.
QString explanation(bool unlock, MasterKeyDialog::Reason reason)
{
    if (unlock)
        return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码保护已保存的会话密码、密钥密码短语和密钥文件路径。请输入主密码以使用它们。"));
    switch (reason) {
    case MasterKeyDialog::NoKeyring:
        return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "没有可用的桌面密钥环。请设置一个主密码来保护已保存的会话密码、密钥密码短语和密钥文件路径。每次启动时会询问一次。"));
    case MasterKeyDialog::Migration:
        return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "保护已保存密码的主密钥将移出设置文件。没有可用的桌面密钥环，请设置一个主密码来保护它。每次启动时会询问一次。"));
    case MasterKeyDialog::Choose:
        return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "保护已保存密码的主密钥将不再保存在桌面密钥环中，而由主密码保护。每次启动时会询问一次。"));
    case MasterKeyDialog::Change:
        return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "请输入当前主密码和新主密码。会话文件不会改动。"));
    case MasterKeyDialog::StartOver:
        return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "请设置新的主密码。之前保存的密码已无法恢复。"));
    }
    // Reached only for a value outside the enum, which yields an empty explanation.
    return QString();
}

QWidget *dialogParent()
{
    // The window active at the moment of the call; with none, the boxes open without a parent.
    return QApplication::activeWindow();
}

} // namespace

MasterKeyDialog::MasterKeyDialog(bool unlock, Reason reason, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterKeyDialog"));
    setWindowTitle(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码")));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(explanation(unlock, reason), this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *form = new QFormLayout;
    // The current-password field exists only to unlock or to change an existing password. Choose
    // and StartOver ask for a new one alone.
    if (unlock || reason == Change) {
        m_current = passwordEdit(this);
        m_current->setObjectName(QStringLiteral("currentPassword"));
        form->addRow(unlock ? tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码："))
                            : tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "当前主密码：")),
                     m_current);
    }
    if (!unlock) {
        m_new = passwordEdit(this);
        m_new->setObjectName(QStringLiteral("newPassword"));
        m_repeat = passwordEdit(this);
        m_repeat->setObjectName(QStringLiteral("repeatPassword"));
        form->addRow(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "新主密码：")), m_new);
        form->addRow(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "再次输入：")), m_repeat);
    }
    layout->addLayout(form);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("MasterKeyError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #d9534f;"));
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "确定")), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "取消")), QDialogButtonBox::RejectRole);
    if (unlock) {
        QPushButton *forgot =
            buttons->addButton(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "忘记主密码…")), QDialogButtonBox::ResetRole);
        // Forgetting closes the dialog as rejected, so callers test forgotten() before they look
        // at the result of exec().
        connect(forgot, &QPushButton::clicked, this, [this] {
            m_forgotten = true;
            reject();
        });
    }
    if (m_new) {
        connect(m_new, &QLineEdit::textChanged, this, &MasterKeyDialog::compareNew);
        // Enter after the first entry goes on to the second, as OK waits for it.
        connect(m_new, &QLineEdit::returnPressed, this, [this] {
            if (!m_ok->isEnabled())
                m_repeat->setFocus();
        });
        connect(m_repeat, &QLineEdit::textChanged, this, [this] {
            // Set by any edit of the second field, clearing it included, and never reset, so from
            // then on every mismatch is reported.
            m_repeatTyped = true;
            compareNew();
        });
        // Both fields start empty and equal, so OK begins enabled; check() then rejects the empty
        // password.
        compareNew();
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &MasterKeyDialog::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    (m_current ? m_current : m_new)->setFocus();
    setMinimumWidth(420);
}

QString MasterKeyDialog::currentPassword() const
{
    return m_current ? m_current->text() : QString();
}

QString MasterKeyDialog::newPassword() const
{
    return m_new ? m_new->text() : QString();
}

void MasterKeyDialog::setError(const QString &text)
{
    m_error->setText(text);
    // An empty text hides the label, so setError(QString()) clears the message.
    m_error->setVisible(!text.isEmpty());
}

QString MasterKeyDialog::mismatchText()
{
    return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "两次输入的主密码不一致。"));
}

// Said only once the second field has been typed into: the first field alone always differs from it,
// and Enter there must not bring the complaint either, so OK stays disabled until both agree.
void MasterKeyDialog::compareNew()
{
    const bool differ = m_new->text() != m_repeat->text();
    m_ok->setEnabled(!differ);
    // The error is cleared only when it is the mismatch text, so another message, such as a wrong
    // password, stays until the next attempt.
    if (differ && m_repeatTyped)
        setError(mismatchText());
    else if (m_error->text() == mismatchText())
        setError(QString());
}

void MasterKeyDialog::check()
{
    // Unlock mode has no new-password field, so OK accepts at once, even with the field empty;
    // KeyManager judges the password.
    if (m_new && m_new->text().isEmpty()) {
        setError(tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码不能为空。")));
        return;
    }
    if (m_new && m_new->text() != m_repeat->text()) {
        setError(mismatchText());
        return;
    }
    accept();
}

void MasterKeyDialog::unlock(KeyManager &keys)
{
    QString error;
    // Each round builds a fresh dialog; error carries the last failure into the next round.
    for (;;) {
        MasterKeyDialog dialog(true, NoKeyring, dialogParent());
        dialog.setError(error);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        // The password is read before the forgotten branch so that every path can wipe it after
        // use.
        QString password = dialog.currentPassword();
        if (dialog.forgotten()) {
            const auto answer = QMessageBox::warning(
                dialogParent(), tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码")),
                tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "没有主密码就无法打开已保存的会话密码、密钥密码短语和密钥文件路径，它们将会丢失；会话本身会保留。\n\n要设置新的主密码并从头开始吗？")),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // No, or cancelling the new password below, leads back to the password question, not
            // out of the loop.
            if (answer != QMessageBox::Yes)
                continue;
            QString fresh = askNewPassword(StartOver);
            if (fresh.isEmpty())
                continue;
            QString failure;
            // A failed start-over is reported but still ends the loop; the key then stays
            // unavailable for this run.
            if (!keys.startOver(fresh, &failure))
                tell(KeyNotSaved, failure);
            wipeString(fresh);
            return;
        }
        if (!accepted)
            return;
        const KeyManager::Unlock result = keys.unlockWithPassword(password);
        wipeString(password);
        if (result == KeyManager::Unlock::Ok)
            return;
        // A damaged store opens with no password, so asking again would not help.
        if (result == KeyManager::Unlock::Damaged) {
            tell(Damaged, keys.keyStorePath());
            return;
        }
        error = tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码不正确。"));
    }
}

QString MasterKeyDialog::askNewPassword(Reason reason)
{
    MasterKeyDialog dialog(false, reason, dialogParent());
    return dialog.exec() == QDialog::Accepted ? dialog.newPassword() : QString();
}

void MasterKeyDialog::changePassword(KeyManager &keys, QWidget *parent)
{
    if (keys.key().isEmpty())
        return; // still locked: the user gave up at the question
    // Whether a password is set is read once; a failed check goes round the loop with the same
    // mode.
    const bool hasPassword = keys.store() == KeyManager::Store::Password;
    QString error;
    for (;;) {
        // With the key in the keyring there is no current password to check, so Choose asks only
        // for the new one.
        MasterKeyDialog dialog(false, hasPassword ? Change : Choose, parent);
        dialog.setError(error);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (hasPassword) {
            QString current = dialog.currentPassword();
            const KeyManager::Unlock result = keys.checkPassword(current);
            wipeString(current);
            if (result == KeyManager::Unlock::Damaged) {
                tell(Damaged, keys.keyStorePath());
                return;
            }
            if (result != KeyManager::Unlock::Ok) {
                error = tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码不正确。"));
                continue;
            }
        }
        QString password = dialog.newPassword();
        QString failure;
        // A failed save is reported and the dialog is not shown again.
        if (!keys.setMasterPassword(password, &failure))
            tell(KeyNotSaved, failure);
        wipeString(password);
        return;
    }
}

bool MasterKeyDialog::confirmKeyringLost()
{
    // No is the default button, so Enter keeps the old state.
    return QMessageBox::warning(
               dialogParent(), tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码")),
               tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "桌面密钥环没有交出保护已保存密码的主密钥：它可能已被锁定，也可能已丢失这个主密钥。若已锁定，请解锁后重新启动本程序。\n\n若已丢失，已保存的会话密码、密钥密码短语和密钥文件路径无法恢复，会话本身会保留。要用新的主密钥从头开始吗？")),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MasterKeyDialog::tell(Notice notice, const QString &detail)
{
    QString text;
    switch (notice) {
    case KeyNotSaved:
        text = tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "无法保存保护密码的主密钥：%1\n本次运行中不会保存新的密码。"));
        break;
    case KeyringRefused:
        text = tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "桌面密钥环没有交出保护已保存密码的主密钥：%1\n本次运行中已保存的密码不可用，会话本身不受影响。"));
        break;
    case MigrationFailed:
        text = tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "无法把主密钥移出设置文件：%1\n主密钥仍留在原处，已保存的密码照常可用。下次启动时会再试一次。"));
        break;
    case Damaged:
        text = tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "保存主密钥的文件已损坏：%1\n已保存的密码本次不可用，文件未被改动。"));
        break;
    }
    // Every notice text has one %1, filled with detail: an error string or the key store's path.
    QMessageBox::warning(dialogParent(), tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "主密码")), text.arg(detail));
}

QString MasterKeyDialog::cannotWrite(const QString &path)
{
    return tx(QT_TRANSLATE_NOOP("MasterKeyDialog", "无法写入 %1")).arg(path);
}
