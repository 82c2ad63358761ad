/*
 * Shows the saved commands as a tree, lets the user add, edit and remove them, and turns a chosen
 * command into text for the terminals. The panel keeps m_commands, a flat list read through
 * SavedCommands::load. Every change edits that list, writes the whole list with
 * SavedCommands::save and rebuilds the tree from it. Each command row stores its position in the
 * list under kIndexRole, so selectedIndex maps the current row back to the list; folder rows store
 * nothing there. Sending runs askPlaceholders, which may ask the user for values, then emits
 * sendRequested with the filled text.
 */
#include "SavedCommandsPanel.h"

#include "TranslationManager.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kContext = QStringLiteral("SavedCommandsPanel");
// Positions stay valid because any change to the list rebuilds the tree: no item outlives the list
// it indexes.
constexpr int kIndexRole = Qt::UserRole + 1; // a command's place in the list; folders have none

// Looks the key up in this panel's translation context, the same one the QT_TRANSLATE_NOOP markers
// below name.
QString text(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

} // namespace

// Builds the tree, the hint, the button rows and their connections. The final reload loads the
// list and, through rebuild, decides which of tree and hint shows and which buttons are enabled.
SavedCommandsPanel::SavedCommandsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SavedCommandsPanel"));
    // The theme's background under the buttons and the hint, not whatever lies below the dock.
    setAttribute(Qt::WA_StyledBackground, true);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("SavedCommandsTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->header()->setStretchLastSection(true);
    // In place of an empty list: what the panel is for and how to fill it.
    m_emptyHint = new QLabel(this);
    m_emptyHint->setObjectName(QStringLiteral("SavedCommandsEmptyHint"));
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_emptyHint->setMargin(6);
    TranslationManager::registerLabel(
        m_emptyHint,
        QStringLiteral(QT_TRANSLATE_NOOP("SavedCommandsPanel", "还没有保存的命令。点“新建”保存常用的命令，之后双击它即可发送到终端。")),
        kContext);

    // Makes a button with the given object name and registers its key with TranslationManager
    // under this panel's context.
    const auto button = [this](const char *key, const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        TranslationManager::registerButton(b, QString::fromUtf8(key), kContext);
        return b;
    };
    auto *addButton = button(QT_TRANSLATE_NOOP("SavedCommandsPanel", "新建"), "AddCommandButton");
    m_editButton = button(QT_TRANSLATE_NOOP("SavedCommandsPanel", "编辑"), "EditCommandButton");
    m_removeButton = button(QT_TRANSLATE_NOOP("SavedCommandsPanel", "删除"), "RemoveCommandButton");
    m_sendButton = button(QT_TRANSLATE_NOOP("SavedCommandsPanel", "发送到当前终端"), "SendCommandButton");
    m_sendAllButton = button(QT_TRANSLATE_NOOP("SavedCommandsPanel", "发送到广播终端"), "SendToReceiversButton");

    auto *editRow = new QHBoxLayout;
    editRow->addWidget(addButton);
    editRow->addWidget(m_editButton);
    editRow->addWidget(m_removeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Tree and hint both take stretch 1; rebuild shows only one of them, so the visible one gets
    // the free height.
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_emptyHint, 1);
    layout->addLayout(editRow);
    layout->addWidget(m_sendButton);
    layout->addWidget(m_sendAllButton);

    connect(addButton, &QPushButton::clicked, this, &SavedCommandsPanel::addCommand);
    connect(m_editButton, &QPushButton::clicked, this, &SavedCommandsPanel::editSelected);
    connect(m_removeButton, &QPushButton::clicked, this, &SavedCommandsPanel::removeSelected);
    connect(m_sendButton, &QPushButton::clicked, this, [this] { send(false); });
    connect(m_sendAllButton, &QPushButton::clicked, this, [this] { send(true); });
    // A double click sends where the buttons would: to the receivers while there are any.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // Folder rows carry no index, so a double click on a folder sends nothing.
        if (item->data(0, kIndexRole).isValid())
            send(m_receiversAvailable);
    });
    // Buttons follow the current row: a folder row or no row leaves edit, remove and both send
    // buttons disabled.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &SavedCommandsPanel::updateButtons);
    reload();
}

void SavedCommandsPanel::reload()
{
    m_commands = SavedCommands::load();
    rebuild();
}

void SavedCommandsPanel::setReceiversAvailable(bool available)
{
    m_receiversAvailable = available;
    // Only the broadcast button depends on this flag, and it stays disabled while no command is
    // selected.
    updateButtons();
}

void SavedCommandsPanel::rebuild()
{
    // Clearing deletes every item, so there is no current row afterwards; the updateButtons call
    // at the end disables the buttons to match.
    m_tree->clear();
    // One top-level row per folder name, made when the first command in it is met, so folders keep
    // the order of their first command. Example: commands in folders A, none, A, B give top-level
    // rows A (two children), the loose command, then B.
    QMap<QString, QTreeWidgetItem *> folders;
    for (int i = 0; i < m_commands.size(); ++i) {
        const SavedCommands::Command &command = m_commands.at(i);
        QTreeWidgetItem *parent = nullptr;
        if (!command.folder.isEmpty()) {
            parent = folders.value(command.folder);
            if (!parent) {
                parent = new QTreeWidgetItem(m_tree, {command.folder});
                parent->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
                parent->setExpanded(true);
                folders.insert(command.folder, parent);
            }
        }
        // The stored value is i, the command's place in m_commands; edit, remove and send all work
        // on the list through it.
        auto *item = parent ? new QTreeWidgetItem(parent, {command.name}) : new QTreeWidgetItem(m_tree, {command.name});
        item->setData(0, kIndexRole, i);
        item->setToolTip(0, command.text);
    }
    m_tree->expandAll();
    m_tree->setVisible(!m_commands.isEmpty());
    m_emptyHint->setVisible(m_commands.isEmpty());
    updateButtons();
}

int SavedCommandsPanel::selectedIndex() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // Returns -1 when nothing is current or the current row is a folder; every caller checks for a
    // negative index before reading m_commands.
    return item && item->data(0, kIndexRole).isValid() ? item->data(0, kIndexRole).toInt() : -1;
}

void SavedCommandsPanel::updateButtons()
{
    const bool command = selectedIndex() >= 0;
    m_editButton->setEnabled(command);
    m_removeButton->setEnabled(command);
    m_sendButton->setEnabled(command);
    m_sendAllButton->setEnabled(command && m_receiversAvailable);
}

// Works on the caller's command, which changes only when the dialog is accepted. The folder box is
// editable, so a new folder name can be typed as well as an existing one chosen.
bool SavedCommandsPanel::editCommand(SavedCommands::Command &command)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SavedCommandDialog"));
    dialog.setWindowTitle(text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "保存的命令")));
    auto *name = new QLineEdit(command.name, &dialog);
    name->setObjectName(QStringLiteral("CommandName"));
    auto *folder = new QComboBox(&dialog);
    folder->setObjectName(QStringLiteral("CommandFolder"));
    folder->setEditable(true);
    // The empty entry comes first so a command can stay outside any folder; the contains check
    // keeps each folder name, the empty one included, in the list once, in order of first use.
    QStringList folders{QString()};
    for (const SavedCommands::Command &other : std::as_const(m_commands)) {
        if (!folders.contains(other.folder))
            folders << other.folder;
    }
    folder->addItems(folders);
    folder->setCurrentText(command.folder);
    auto *body = new QPlainTextEdit(command.text, &dialog);
    body->setObjectName(QStringLiteral("CommandText"));
    auto *hint = new QLabel(text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "用 {{名称}} 标出发送前要填写的部分，例如 tail -n 100 {{文件}}")),
                            &dialog);
    hint->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto *form = new QFormLayout(&dialog);
    form->addRow(text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "名称")), name);
    form->addRow(text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "文件夹")), folder);
    form->addRow(text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "命令")), body);
    form->addRow(hint);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK is checked here rather than tied straight to accept: with a blank name or command text
    // the warning shows and the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (name->text().trimmed().isEmpty() || body->toPlainText().trimmed().isEmpty()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "名称和命令都不能为空。")));
            return;
        }
        dialog.accept();
    });
    dialog.resize(460, 300);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Name and folder are stored trimmed; the command text is kept as typed, leading spaces and
    // line breaks included.
    command = {folder->currentText().trimmed(), name->text().trimmed(), body->toPlainText()};
    return true;
}

void SavedCommandsPanel::addCommand()
{
    SavedCommands::Command command;
    // A new command starts in the selected command's folder, or in the selected folder row's own
    // name; with nothing selected it starts outside any folder.
    if (const int index = selectedIndex(); index >= 0)
        command.folder = m_commands.at(index).folder;
    else if (const QTreeWidgetItem *item = m_tree->currentItem())
        command.folder = item->text(0);
    if (!editCommand(command))
        return;
    // SavedCommands::merged decides how the new command joins the list; the resulting list is then
    // written whole and the tree rebuilt.
    m_commands = SavedCommands::merged(m_commands, {command});
    SavedCommands::save(m_commands);
    rebuild();
}

void SavedCommandsPanel::editSelected()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    SavedCommands::Command command = m_commands.at(index);
    if (!editCommand(command))
        return;
    // Removing and inserting at the same index keeps the edited command at its place in the list.
    m_commands.removeAt(index);
    m_commands.insert(index, command);
    SavedCommands::save(m_commands);
    rebuild();
}

void SavedCommandsPanel::removeSelected()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    // Later commands move down one place; rebuild renumbers every row, so no stale index remains.
    m_commands.removeAt(index);
    SavedCommands::save(m_commands);
    rebuild();
}

// With no placeholders the text comes back unchanged and no dialog opens. Otherwise one field per
// label is asked for, and labels and values go to SavedCommands::filled in the same order.
// Cancelling returns an empty string.
QString SavedCommandsPanel::askPlaceholders(QWidget *parent, const SavedCommands::Command &command)
{
    const QStringList labels = SavedCommands::placeholders(command.text);
    if (labels.isEmpty())
        return command.text;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PlaceholderDialog"));
    dialog.setWindowTitle(command.name);
    auto *form = new QFormLayout(&dialog);
    form->addRow(new QLabel(text(QT_TRANSLATE_NOOP("SavedCommandsPanel", "发送前请填写："))));
    QList<QLineEdit *> edits;
    for (const QString &label : labels) {
        auto *edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("placeholder:") + label);
        form->addRow(label, edit);
        edits << edit;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList values;
    for (const QLineEdit *edit : std::as_const(edits))
        values << edit->text();
    return SavedCommands::filled(command.text, labels, values);
}

void SavedCommandsPanel::send(bool toReceivers)
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    // Nothing is emitted for an empty result, whether the dialog was cancelled or the filled text
    // came out empty.
    const QString filled = askPlaceholders(this, m_commands.at(index));
    if (!filled.isEmpty())
        emit sendRequested(filled, toReceivers);
}
