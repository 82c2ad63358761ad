#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A question to the user during login.
struct SshPrompt
{
    enum Kind {
        Password,            // the password (again: retry says the last one was rejected)
        Passphrase,          // of the key file named in name
        KeyboardInteractive, // the server's own questions
    };
    Kind kind = Password;
    QString name;        // the server's title for its questions, or the key file
    QString instruction; // the server's instruction, if any
    QStringList texts;   // the server's prompts
    QList<bool> echo;    // per prompt: whether the answer may be shown while typed
    bool retry = false;
    bool canSave = false; // the answer may be kept with the session
};

Q_DECLARE_METATYPE(SshPrompt)
