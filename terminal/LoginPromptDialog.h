#pragma once

#include "SshConfig.h"

#include <QDialog>
#include <QList>
#include <QStringList>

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

    QStringList answers() const;
    // Whether the user asked to keep the answer with the session.
    bool saveRequested() const;

private:
    QList<QLineEdit *> m_edits;
    QCheckBox *m_save = nullptr;
};
