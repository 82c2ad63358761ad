#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The passphrase of a backup: on export chosen twice, or the choice to leave saved secrets
// out; on import typed once, or the choice to import without them. Texts in the context
// "BackupPassphraseDialog".
class BackupPassphraseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BackupPassphraseDialog(bool exporting, QWidget *parent = nullptr);

    // Empty when secrets are left out.
    QString passphrase() const;
    bool withoutSecrets() const;

private:
    static QString mismatchText();
    void compareRepeat();
    void check();

    QLineEdit *m_passphrase = nullptr;
    QLineEdit *m_repeat = nullptr;
    QCheckBox *m_without = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_repeatTyped = false;
};
