#pragma once

#include "SshPrompt.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;

// Asks the user what a login needs: a password in place of a rejected one, a key's
// passphrase, or the server's own keyboard-interactive questions with its texts. Answers
// whose prompt the server marks as not echoed are typed hidden.
class LoginPromptDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginPromptDialog(const SshPrompt &prompt, QWidget *parent = nullptr);

    // Shows the question window-modal over parent, so the window keeps painting, and calls
    // answered or cancelled once it ends. Both are tied to context: a question torn down with
    // its window after context is gone answers nobody.
    static void ask(const SshPrompt &prompt, QWidget *parent, QObject *context,
                    std::function<void(const QStringList &answers, bool save)> answered,
                    std::function<void()> cancelled);

    QStringList answers() const;
    // Whether the user asked to keep the answer with the session.
    bool saveRequested() const;

private:
    QList<QLineEdit *> m_edits;
    QCheckBox *m_save = nullptr;
};
