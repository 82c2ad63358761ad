#pragma once

#include <QDialog>

// Product name, description and version, with buttons for the licence agreement and the
// open-source notices. Built on the stack by the main window's About entry, run modally.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

public slots:
    void showLicense();
    void showOpenSourceNotices();
};

// Shows a compiled-in plain-text document in a modal window; a missing one gives a warning.
void showTextDialog(QWidget *parent, const QString &title, const QString &resourcePath);
