/*
 * Asks for a backup's passphrase: one field on import, two on export, where OK stays disabled
 * until both fields agree. A checkbox leaves saved secrets out, which disables the fields and
 * makes passphrase() return an empty string whatever was typed. On export, compareRepeat re-runs
 * on every edit of either field and every toggle of the checkbox. OK runs check, which keeps the
 * dialog open and shows the error label until the input passes.
 */
#include "BackupPassphraseDialog.h"

#include "TranslationManager.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tx(const char *text)
{
    // The context matches the one given to every QT_TRANSLATE_NOOP marker below, so each marked
    // text is looked up under the context it was extracted with.
    return TranslationManager::translate(QStringLiteral("BackupPassphraseDialog"), QString::fromUtf8(text));
}

} // namespace

BackupPassphraseDialog::BackupPassphraseDialog(bool exporting, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BackupPassphraseDialog"));
    setWindowTitle(tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "备份口令")));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(
        exporting ? tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "备份中的会话密码、密钥密码短语和密钥文件路径将由这个口令保护。在任何电脑上，只有知道口令才能导入它们。"))
                  : tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "这个备份中的会话密码、密钥密码短语和密钥文件路径受口令保护。请输入导出时设置的口令。")),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *form = new QFormLayout;
    m_passphrase = new QLineEdit(this);
    m_passphrase->setObjectName(QStringLiteral("passphrase"));
    m_passphrase->setEchoMode(QLineEdit::Password);
    form->addRow(tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "口令：")), m_passphrase);
    // m_repeat stays null on import, so the toggle handler, the wiring below and check all test it
    // before use.
    if (exporting) {
        m_repeat = new QLineEdit(this);
        m_repeat->setObjectName(QStringLiteral("repeatPassphrase"));
        m_repeat->setEchoMode(QLineEdit::Password);
        form->addRow(tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "再次输入：")), m_repeat);
    }
    layout->addLayout(form);

    m_without = new QCheckBox(exporting ? tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "导出时不含已保存的密码"))
                                        : tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "导入时不含已保存的密码")),
                              this);
    m_without->setObjectName(QStringLiteral("withoutSecrets"));
    connect(m_without, &QCheckBox::toggled, this, [this](bool without) {
        m_passphrase->setEnabled(!without);
        if (m_repeat)
            m_repeat->setEnabled(!without);
    });
    layout->addWidget(m_without);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("BackupPassphraseError"));
    m_error->setStyleSheet(QStringLiteral("color: #d9534f;"));
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "确定")), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "取消")), QDialogButtonBox::RejectRole);
    if (m_repeat) {
        connect(m_passphrase, &QLineEdit::textChanged, this, &BackupPassphraseDialog::compareRepeat);
        connect(m_repeat, &QLineEdit::textChanged, this, [this] {
            m_repeatTyped = true;
            compareRepeat();
        });
        connect(m_without, &QCheckBox::toggled, this, &BackupPassphraseDialog::compareRepeat);
        // Enter after the first entry goes on to the second, as OK waits for it.
        connect(m_passphrase, &QLineEdit::returnPressed, this, [this] {
            if (!m_ok->isEnabled())
                m_repeat->setFocus();
        });
        // Sets the starting state: both fields are empty and agree, so OK starts enabled, and
        // check then rejects the empty passphrase.
        compareRepeat();
    }
    // OK goes through check rather than straight to accept, so a failing entry keeps the dialog
    // open with its message.
    connect(buttons, &QDialogButtonBox::accepted, this, &BackupPassphraseDialog::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_passphrase->setFocus();
    setMinimumWidth(420);
}

QString BackupPassphraseDialog::passphrase() const
{
    // With the box ticked, the typed text is ignored and an empty string is returned.
    return withoutSecrets() ? QString() : m_passphrase->text();
}

bool BackupPassphraseDialog::withoutSecrets() const
{
    return m_without->isChecked();
}

QString BackupPassphraseDialog::mismatchText()
{
    return tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "两次输入的口令不一致。"));
}

// Said only once the second field has been typed into: the first field alone always differs
// from it, and Enter there must not bring the complaint either, so OK waits until both agree.
void BackupPassphraseDialog::compareRepeat()
{
    // Example: "abc" in the first field and nothing in the second gives differ true and a disabled
    // OK, but no message until the second field is edited. Ticking the box makes differ false
    // whatever the fields hold.
    const bool differ = !withoutSecrets() && m_passphrase->text() != m_repeat->text();
    m_ok->setEnabled(!differ);
    if (differ && m_repeatTyped)
        m_error->setText(mismatchText());
    else if (m_error->text() == mismatchText())
        m_error->clear();
    m_error->setVisible(!m_error->text().isEmpty());
}

void BackupPassphraseDialog::check()
{
    QString error;
    // The empty test comes first, so an empty passphrase reports emptiness rather than a mismatch.
    // With secrets left out, both tests are skipped and empty fields are accepted.
    if (!withoutSecrets() && m_passphrase->text().isEmpty())
        error = tx(QT_TRANSLATE_NOOP("BackupPassphraseDialog", "口令不能为空。"));
    else if (!withoutSecrets() && m_repeat && m_repeat->text() != m_passphrase->text())
        error = mismatchText();
    // An empty error clears any earlier message before the dialog is accepted.
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    if (error.isEmpty())
        accept();
}
