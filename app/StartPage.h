#pragma once

#include <QWidget>

class QPushButton;

// What the terminal area shows while no tab is open: how to get a first connection. Owned by the
// main window's view stack; GUI thread only.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent = nullptr);

signals:
    void newConnectionRequested();
    void importSshConfigRequested();
    void localShellRequested();
};
