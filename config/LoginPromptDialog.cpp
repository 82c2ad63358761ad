/*
 * Builds a login question from an SshPrompt: an optional bold name and instruction, a retry line,
 * one line edit per prompt text and an optional save box. ask() shows it without blocking and
 * passes the outcome to one of two callbacks. answers() reads the fields back in the order of the
 * prompt texts.
 */
#include "LoginPromptDialog.h"

#include "TranslationManager.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks the source texts for extraction; this looks each one up at run time
// in the "LoginPromptDialog" context.
QString tx(const char *text)
{
    return TranslationManager::translate(QStringLiteral("LoginPromptDialog"), QString::fromUtf8(text));
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    // Server texts are shown as they are, never as markup.
    auto *label = new QLabel(text, parent);
    // Plain text means markup in a server's name or instruction shows as literal characters.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

LoginPromptDialog::LoginPromptDialog(const SshPrompt &prompt, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginPromptDialog"));
    setWindowTitle(tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "SSH登录")));
    auto *layout = new QVBoxLayout(this);

    QString retryText;
    // Password and Passphrase swap the prompt's lists for a single hidden field of their own;
    // keyboard-interactive keeps the server's texts and echo flags.
    QStringList texts = prompt.texts;
    QList<bool> echo = prompt.echo;
    switch (prompt.kind) {
    case SshPrompt::Password:
        texts = {tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "%1 的密码：")).arg(prompt.name)};
        echo = {false};
        retryText = tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "密码错误，请重新输入。"));
        break;
    case SshPrompt::Passphrase:
        texts = {tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "密钥 %1 的密码短语：")).arg(prompt.name)};
        echo = {false};
        retryText = tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "密码短语错误，请重新输入。"));
        break;
    case SshPrompt::KeyboardInteractive:
        if (!prompt.name.isEmpty()) {
            QLabel *name = plainLabel(prompt.name, this);
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
            layout->addWidget(name);
        }
        if (!prompt.instruction.isEmpty())
            layout->addWidget(plainLabel(prompt.instruction, this));
        retryText = tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "回答未被接受，请重新输入。"));
        break;
    }
    if (prompt.retry) {
        QLabel *retry = plainLabel(retryText, this);
        retry->setObjectName(QStringLiteral("LoginPromptRetry"));
        layout->addWidget(retry);
    }

    auto *form = new QFormLayout;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *edit = new QLineEdit(this);
        // A missing echo flag counts as hidden. With texts of size 2 and echo {true}, the first
        // answer is shown and the second is typed hidden.
        edit->setEchoMode(echo.value(i, false) ? QLineEdit::Normal : QLineEdit::Password);
        form->addRow(plainLabel(texts.at(i), this), edit);
        // The edits keep the order of texts, so entry i of answers() answers prompt i.
        m_edits.append(edit);
    }
    layout->addLayout(form);

    if (prompt.canSave) {
        // m_save stays null when the session cannot keep the answer; saveRequested() checks for
        // that.
        m_save = new QCheckBox(prompt.kind == SshPrompt::Passphrase
                                   ? tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "保存密码短语"))
                                   : tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "保存密码")),
                               this);
        layout->addWidget(m_save);
    }

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "确定")), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(tx(QT_TRANSLATE_NOOP("LoginPromptDialog", "取消")), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A keyboard-interactive round with no prompts has no field to focus and shows only the
    // buttons.
    if (!m_edits.isEmpty())
        m_edits.first()->setFocus();
}

void LoginPromptDialog::ask(const SshPrompt &prompt, QWidget *parent, QObject *context,
                            std::function<void(const QStringList &, bool)> answered,
                            std::function<void()> cancelled)
{
    auto *dialog = new LoginPromptDialog(prompt, parent);
    // The dialog deletes itself after closing; the finished handler still reads its fields,
    // because finished is emitted before that deferred deletion.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With context as the receiver, the connection dies with context, so neither callback runs
    // once it is gone.
    connect(dialog, &QDialog::finished, context,
            [dialog, answered = std::move(answered), cancelled = std::move(cancelled)](int result) {
                if (result == QDialog::Accepted)
                    answered(dialog->answers(), dialog->saveRequested());
                else
                    cancelled();
            });
    // open() returns at once, unlike exec(); the answer arrives later through finished.
    dialog->open();
}

QStringList LoginPromptDialog::answers() const
{
    QStringList texts;
    for (const QLineEdit *edit : m_edits)
        texts.append(edit->text());
    return texts;
}

bool LoginPromptDialog::saveRequested() const
{
    return m_save && m_save->isChecked();
}
