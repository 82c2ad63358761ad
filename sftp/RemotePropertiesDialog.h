#pragma once

#include "RemoteFileInfo.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// A remote entry's type, size, times, owner and group, and its permissions to change: nine
// checkboxes and the same as an octal number, each following the other.
class RemotePropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RemotePropertiesDialog(const RemoteFileInfo &info, QWidget *parent = nullptr);

    // The permission bits chosen (special bits included), and whether they differ from the entry's.
    quint32 permissions() const;
    bool permissionsChanged() const { return permissions() != m_original; }

private:
    void showOctal();
    void takeOctal(const QString &text);

    quint32 m_original = 0;
    quint32 m_special = 0;
    QCheckBox *m_bits[9] = {};
    QLineEdit *m_octal = nullptr;
};
