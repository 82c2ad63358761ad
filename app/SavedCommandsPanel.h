#pragma once

#include "SavedCommands.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The saved commands panel: named commands in folders, kept in SavedCommands' file. Sending
// fills in the command's placeholders first (a question per command with any) and hands the
// text to the main window, for the current terminal or for every broadcast receiver. GUI thread.
class SavedCommandsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SavedCommandsPanel(QWidget *parent = nullptr);

    // Reads the file again (after a backup import).
    void reload();
    // Whether "send to the broadcast receivers" has anyone to send to.
    void setReceiversAvailable(bool available);
    const QList<SavedCommands::Command> &commands() const { return m_commands; }

    // The command's text with its placeholders filled in by the user; empty when cancelled.
    static QString askPlaceholders(QWidget *parent, const SavedCommands::Command &command);

signals:
    void sendRequested(const QString &text, bool toReceivers);

private:
    void rebuild();
    int selectedIndex() const;
    // Asks for a command's name, folder and text; false when cancelled.
    bool editCommand(SavedCommands::Command &command);
    void addCommand();
    void editSelected();
    void removeSelected();
    void send(bool toReceivers);
    void updateButtons();

    QList<SavedCommands::Command> m_commands;
    QTreeWidget *m_tree = nullptr;
    // Shown instead of the tree while there is no command.
    QLabel *m_emptyHint = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_sendAllButton = nullptr;
    bool m_receiversAvailable = false;
};
