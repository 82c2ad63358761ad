// What SftpDialog does to remote entries besides moving them: editing a file in place, new
// folders and files, and the properties of an entry with its permissions.
#include "SftpDialog.h"

#include "RemoteFileEditor.h"
#include "RemoteFileModel.h"
#include "RemotePropertiesDialog.h"
#include "SftpClient.h"
#include "SftpController.h"
#include "TranslationManager.h"

#include <QAction>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStandardItem>
#include <QTreeView>

namespace {

// The same context that the QT_TRANSLATE_NOOP markers below name, so every key they mark is looked
// up under it.
const QString kContext = QStringLiteral("sftpDialog");

// Translates once, at the moment of the call: text built with it keeps its language, unlike text
// registered through TranslationManager::registerText.
QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// The action is a child of owner and sits in its action list, which makes it an entry of an
// ActionsContextMenu and lets its shortcut work there; its text is registered, so the setter runs
// again when the language changes.
QAction *makeAction(QWidget *owner, const char *key)
{
    auto *action = new QAction(owner);
    TranslationManager::registerText(action, QString::fromUtf8(key), [](QObject *target, const QString &text) {
        static_cast<QAction *>(target)->setText(text);
    }, kContext);
    owner->addAction(action);
    return action;
}

} // namespace

// Actions are added to the remote tree in menu order: edit, a separator, new folder, new file,
// properties.
void SftpDialog::initRemoteActions()
{
    m_editor = new RemoteFileEditor(m_controller, m_queue, this);
    connect(m_editor, &RemoteFileEditor::status, this, &SftpDialog::appendStatus);
    // The window closes once the editor's last saves were sent or kept.
    connect(m_editor, &RemoteFileEditor::readyToClose, this, &QWidget::close);
    QAction *edit = makeAction(m_remoteTree, QT_TRANSLATE_NOOP("sftpDialog", "用编辑器打开"));
    // F4 edits, as in the classic two-pane file managers; a double-click still downloads.
    edit->setShortcut(Qt::Key_F4);
    // F4 only fires while the remote tree itself has focus.
    edit->setShortcutContext(Qt::WidgetShortcut);
    // Stays disabled until a current item exists; it is then enabled only for an entry with a path
    // that is not a folder.
    edit->setEnabled(false);
    // Follows the current index, not the selection: the same item that currentRemoteInfo reads.
    connect(m_remoteTree->selectionModel(), &QItemSelectionModel::currentChanged, edit, [this, edit] {
        const RemoteFileInfo info = currentRemoteInfo();
        edit->setEnabled(!info.path.isEmpty() && !info.isDir);
    });
    connect(edit, &QAction::triggered, this, &SftpDialog::openInEditor);
    auto *separator = new QAction(m_remoteTree);
    separator->setSeparator(true);
    m_remoteTree->addAction(separator);
    QAction *newFolder = makeAction(m_remoteTree, QT_TRANSLATE_NOOP("sftpDialog", "新建文件夹"));
    QAction *newFile = makeAction(m_remoteTree, QT_TRANSLATE_NOOP("sftpDialog", "新建文件"));
    QAction *properties = makeAction(m_remoteTree, QT_TRANSLATE_NOOP("sftpDialog", "属性"));
    m_remoteTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(newFolder, &QAction::triggered, this, [this] { createRemoteEntry(true); });
    connect(newFile, &QAction::triggered, this, [this] { createRemoteEntry(false); });
    connect(properties, &QAction::triggered, this, &SftpDialog::showRemoteProperties);
    // A success refreshes the listings so the new entry appears; a failure is only logged.
    connect(m_controller, &SftpController::entryCreated, this, [this](const QString &path, bool folder, bool ok) {
        appendStatus((ok ? tx(QT_TRANSLATE_NOOP("sftpDialog", "已创建 %1")) : tx(QT_TRANSLATE_NOOP("sftpDialog", "无法创建 %1")))
                         .arg(path));
        if (ok)
            scheduleRefresh();
    });
    // A refusal also opens a non-modal warning that deletes itself; plain text, so a path is shown
    // as written.
    connect(m_controller, &SftpController::permissionsChanged, this, [this](const QString &path, bool ok) {
        if (ok) {
            appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "已修改 %1 的权限")).arg(path));
            scheduleRefresh();
            return;
        }
        const QString text = tx(QT_TRANSLATE_NOOP("sftpDialog", "服务器拒绝修改 %1 的权限")).arg(path);
        appendStatus(text);
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::PlainText);
        box->open();
    });
}

// The info is stored on column 0 of the row. With no current item an empty RemoteFileInfo comes
// back, and each caller treats its empty path as "nothing chosen".
RemoteFileInfo SftpDialog::currentRemoteInfo() const
{
    const QStandardItem *item = m_remoteModel->itemFromIndex(m_remoteTree->currentIndex().siblingAtColumn(0));
    return item ? item->data(kRemoteInfoRole).value<RemoteFileInfo>() : RemoteFileInfo();
}

void SftpDialog::openInEditor()
{
    const RemoteFileInfo info = currentRemoteInfo();
    // Repeats the action's enable test, because the slot can run before that state catches up, and
    // also requires a live connection.
    if (!info.path.isEmpty() && !info.isDir && m_controller->isValid())
        m_editor->open(info.path);
}

void SftpDialog::showRemoteProperties()
{
    const RemoteFileInfo info = currentRemoteInfo();
    if (info.path.isEmpty())
        return;
    RemotePropertiesDialog dialog(info, this);
    // Only an accepted dialog with changed bits sends anything; the outcome arrives later through
    // permissionsChanged.
    if (dialog.exec() == QDialog::Accepted && dialog.permissionsChanged())
        m_controller->setPermissions(info.path, int(dialog.permissions()));
}

void SftpDialog::createRemoteEntry(bool folder)
{
    // The entry goes into the folder that is listed, not the selected one; nothing happens before
    // a folder has been listed.
    const QString folderPath = m_remoteListedPath;
    if (folderPath.isEmpty() || !m_controller->isValid())
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, folder ? tx(QT_TRANSLATE_NOOP("sftpDialog", "新建文件夹"))
                                                            : tx(QT_TRANSLATE_NOOP("sftpDialog", "新建文件")),
                                               tx(QT_TRANSLATE_NOOP("sftpDialog", "名称：")), QLineEdit::Normal, {}, &ok)
                             .trimmed();
    // Cancel, or a name that is blank after trimming, does nothing.
    if (!ok || name.isEmpty())
        return;
    // The check runs on the UTF-8 bytes, and the refusal shows the name through visibleName.
    if (!SftpClient::isSafeEntryName(name.toUtf8())) {
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "“%1”不能用作名称")).arg(SftpClient::visibleName(name.toUtf8())));
        return;
    }
    // For example, "/home/u" plus "a" gives "/home/u/a", and "/" plus "a" gives "/a"; the answer
    // comes back through entryCreated.
    m_controller->createEntry(folderPath + (folderPath.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name,
                              folder);
}
