/*
 * Shows a two-pane file dialog: the local pane is filled directly from QDir, and the remote pane
 * from asynchronous listings relayed by the SftpController. Remote folders get a placeholder child
 * so they can be expanded. Expanding one asks for its listing and records its item in
 * m_expandedRemoteItems by path, so the reply can be placed under it; replies for folders no
 * longer shown are dropped. Uploads and downloads, from buttons, double-clicks or drag and drop,
 * go through TransferQueueModel. Host-key and login questions from the connection are shown
 * window-modal and answered back through the controller's signals.
 */
#include "SftpDialog.h"

#include "LoginPromptDialog.h"
#include "Logging.h"
#include "RemoteFileModel.h"
#include "SftpClient.h"
#include "SftpController.h"
#include "TransferQueueModel.h"
#include "TranslationManager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Item data roles on the name cell: the absolute local path, the remote path, and whether the row
// is a folder.
constexpr int LocalPathRole = Qt::UserRole;
constexpr int RemotePathRole = Qt::UserRole + 1;
constexpr int IsDirRole = Qt::UserRole + 2;

const QString kContext = QStringLiteral("sftpDialog");

// Looks up key in the "sftpDialog" translation context.
QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

QStringList translatedHeaders(std::initializer_list<const char *> keys)
{
    QStringList labels;
    for (const char *key : keys)
        labels << tx(key);
    return labels;
}

// The name column keeps the width the user gave it across refreshes of the pane.
const char *const kNameWidth = "velmoNameWidth";
constexpr int kInitialNameWidth = 240;

void setupTree(QTreeView *tree)
{
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Ctrl+click and Shift+click add rows, as in a file manager.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Narrow enough that size, permission and time columns fit beside a wide name column.
    tree->header()->setMinimumSectionSize(80);
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    tree->setDropIndicatorShown(true);
    tree->setDefaultDropAction(Qt::CopyAction);
    tree->setExpandsOnDoubleClick(true);
    // Remembered per tree as a dynamic property so fitColumns() can restore it after a model
    // clear() drops the header sizes.
    tree->setProperty(kNameWidth, kInitialNameWidth);
    QObject::connect(tree->header(), &QHeaderView::sectionResized, tree, [tree](int section, int, int size) {
        // Only the user resizes it while it is interactive; the fitting of new columns does not count.
        if (section == 0 && size > 0 && tree->header()->sectionResizeMode(0) == QHeaderView::Interactive)
            tree->setProperty(kNameWidth, size);
    });
}

// The name column can be widened by hand; the others fit their contents. Set after the
// columns exist.
void fitColumns(QTreeView *tree)
{
    // Called after each header relabelling: the other columns size to their contents, and the name
    // column returns to the width last set by hand.
    const int width = tree->property(kNameWidth).toInt();
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (header->count() > 0) {
        header->setSectionResizeMode(0, QHeaderView::Interactive);
        header->resizeSection(0, width);
    }
}

// Fills the remaining columns of a row, so that "..", placeholder rows and entries all have a cell
// in each column.
QList<QStandardItem *> emptyCells(int count)
{
    QList<QStandardItem *> cells;
    for (int i = 0; i < count; ++i)
        cells << new QStandardItem;
    return cells;
}

// "/home" becomes "/home/", while "/" and "/home/" stay as they are; "" becomes "/".
QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

SftpDialog::SftpDialog(TerminalController *terminal, const QString &displayText, SshConfig config, QWidget *parent)
    : QDialog(parent)
    , m_displayText(displayText)
{
    const QString titleKey = QStringLiteral(QT_TRANSLATE_NOOP("SftpDialog", "SFTP - %1"));
    TranslationManager::registerText(this, titleKey, [this](QObject *, const QString &text) {
        setWindowTitle(text.arg(m_displayText));
    }, QStringLiteral("SftpDialog"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(1100, 800);
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);

    // The user is here to answer what the login asks (a passphrase, a code, another password).
    config.interactive = true;
    m_user = config.user;
    m_host = config.host;
    m_port = config.port;
    // The queue's label for the server, in the form "u@h:22".
    const QString server = QStringLiteral("%1@%2:%3").arg(config.user, config.host).arg(config.port);
    m_controller = new SftpController(terminal, std::move(config), this);
    // The queue model sends its transfers through the controller and hears back from it.
    m_queue = new TransferQueueModel(m_controller, server, this);

    m_localPathEdit = new QLineEdit(QDir::homePath(), this);
    TranslationManager::registerPlaceholder(m_localPathEdit, QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "本地路径")),
                                            kContext);
    m_localPathEdit->setObjectName(QStringLiteral("localPath"));
    m_localTree = new QTreeView(this);
    m_localTree->setObjectName(QStringLiteral("localTree"));
    m_localModel = new LocalFileModel(this);
    m_localModel->setHorizontalHeaderLabels(translatedHeaders({QT_TRANSLATE_NOOP("sftpDialog", "名称"),
                                                                QT_TRANSLATE_NOOP("sftpDialog", "大小")}));
    m_localTree->setModel(m_localModel);
    setupTree(m_localTree);

    // A placeholder until the worker is ready and the real starting folder is listed.
    m_remotePathEdit = new QLineEdit(QStringLiteral("/"), this);
    TranslationManager::registerPlaceholder(m_remotePathEdit, QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "远程路径")),
                                            kContext);
    m_remotePathEdit->setObjectName(QStringLiteral("remotePath"));
    m_remoteTree = new QTreeView(this);
    m_remoteTree->setObjectName(QStringLiteral("remoteTree"));
    m_remoteModel = new RemoteFileModel(this);
    m_remoteModel->setHorizontalHeaderLabels(translatedHeaders({QT_TRANSLATE_NOOP("sftpDialog", "文件名"),
                                                                 QT_TRANSLATE_NOOP("sftpDialog", "大小")}));
    m_remoteTree->setModel(m_remoteModel);
    setupTree(m_remoteTree);

    // The views' own models know neither file URLs nor the other pane's format, so drags are
    // taken at the viewports and handled here.
    m_localTree->viewport()->installEventFilter(this);
    m_remoteTree->viewport()->installEventFilter(this);

    auto makeButton = [this](const char *key) {
        auto *button = new QPushButton(this);
        TranslationManager::registerButton(button, QString::fromUtf8(key), kContext);
        return button;
    };
    m_uploadButton = makeButton(QT_TRANSLATE_NOOP("sftpDialog", "上传"));
    m_downloadButton = makeButton(QT_TRANSLATE_NOOP("sftpDialog", "下载"));
    m_refreshRemoteButton = makeButton(QT_TRANSLATE_NOOP("sftpDialog", "刷新远端文件"));
    m_refreshLocalButton = makeButton(QT_TRANSLATE_NOOP("sftpDialog", "刷新本地文件"));
    m_closeButton = makeButton(QT_TRANSLATE_NOOP("sftpDialog", "关闭"));

    m_statusLog = new QTextEdit(this);
    m_statusLog->setReadOnly(true);
    m_statusLog->setFixedHeight(80);
    // appendStatus writes into m_statusLog, so this call must come after it is created.
    announceConnecting();
    initTransferQueue();

    auto makeTitle = [this] {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
        return label;
    };
    QLabel *localTitle = makeTitle();
    TranslationManager::registerLabel(localTitle, QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "本地文件")),
                                      kContext);
    QLabel *remoteTitle = makeTitle();
    TranslationManager::registerLabelFormat(remoteTitle, QStringLiteral(QT_TRANSLATE_NOOP("SftpDialog", "连接: %1")),
                                            QStringLiteral("SftpDialog"),
                                            [this] { return m_displayText; });

    m_showHiddenCheck = new QCheckBox(this);
    m_showHiddenCheck->setObjectName(QStringLiteral("showHidden"));
    TranslationManager::registerText(m_showHiddenCheck, QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "显示隐藏文件")),
                                     [](QObject *target, const QString &text) {
        static_cast<QCheckBox *>(target)->setText(text);
    }, kContext);

    auto *localPane = new QWidget(this);
    auto *localColumn = new QVBoxLayout(localPane);
    localColumn->setContentsMargins(0, 0, 0, 0);
    localColumn->addWidget(localTitle);
    localColumn->addWidget(m_localPathEdit);
    localColumn->addWidget(m_localTree);
    auto *remotePane = new QWidget(this);
    auto *remoteColumn = new QVBoxLayout(remotePane);
    remoteColumn->setContentsMargins(0, 0, 0, 0);
    remoteColumn->addWidget(remoteTitle);
    remoteColumn->addWidget(m_remotePathEdit);
    remoteColumn->addWidget(m_remoteTree);
    auto *panes = new QSplitter(Qt::Horizontal, this);
    panes->setChildrenCollapsible(false);
    panes->addWidget(localPane);
    panes->addWidget(remotePane);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_uploadButton);
    buttons->addWidget(m_downloadButton);
    buttons->addWidget(m_refreshLocalButton);
    buttons->addWidget(m_refreshRemoteButton);
    buttons->addWidget(m_showHiddenCheck);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);

    auto *lower = new QWidget(this);
    auto *lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->addLayout(buttons);
    lowerColumn->addWidget(m_statusLog);
    auto *queueRow = new QHBoxLayout;
    queueRow->addWidget(m_queueLabel);
    queueRow->addStretch();
    queueRow->addWidget(m_retryButton);
    queueRow->addWidget(m_clearButton);
    queueRow->addWidget(m_cancelTransferButton);
    lowerColumn->addLayout(queueRow);
    lowerColumn->addWidget(m_queueView);

    // The file lists get most of the height; the user can move the line between them and the
    // queue.
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(panes);
    split->addWidget(lower);
    // A 3:2 share of extra height, starting at 480 and 320 pixels.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({480, 320});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);

    refreshLocalDir(QDir::homePath());

    initRemoteActions();
    // The first listing waits for the worker, since refreshRemoteDir would otherwise treat the
    // not-yet-ready controller as a failed connection and reconnect.
    connect(m_controller, &SftpController::sftpWorkerReady, this, [this] {
        refreshRemoteDir(m_controller->getCurrentDir());
        offerUnfinished();
    });
    connect(m_uploadButton, &QPushButton::clicked, this, &SftpDialog::uploadSelected);
    connect(m_downloadButton, &QPushButton::clicked, this, &SftpDialog::downloadSelected);
    connect(m_refreshRemoteButton, &QPushButton::clicked, this, [this] { refreshRemoteDir(m_remotePathEdit->text()); });
    connect(m_refreshLocalButton, &QPushButton::clicked, this, [this] { refreshLocalDir(m_localPathEdit->text()); });
    // The remote pane is only relisted when the controller is ready, because refreshRemoteDir on a
    // controller that is not ready starts a reconnect.
    connect(m_showHiddenCheck, &QCheckBox::toggled, this, [this] {
        refreshLocalDir(m_localPathEdit->text());
        if (m_controller->isValid())
            refreshRemoteDir(m_remoteListedPath);
    });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_remoteTree, &QTreeView::doubleClicked, this, &SftpDialog::onRemoteDoubleClicked);
    connect(m_remoteTree, &QTreeView::expanded, this, &SftpDialog::onRemoteExpanded);
    connect(m_localTree, &QTreeView::doubleClicked, this, &SftpDialog::onLocalDoubleClicked);
    connect(m_localTree, &QTreeView::expanded, this, &SftpDialog::onLocalExpanded);
    connect(m_localPathEdit, &QLineEdit::returnPressed, this, [this] { refreshLocalDir(m_localPathEdit->text()); });
    connect(m_remotePathEdit, &QLineEdit::returnPressed, this, [this] { refreshRemoteDir(m_remotePathEdit->text()); });
    connect(m_queue, &TransferQueueModel::transferEnded, this, &SftpDialog::onTransferEnded);
    connect(m_controller, &SftpController::listDirFinished, this, &SftpDialog::onListDirFinished);
    connect(m_controller, &SftpController::collision, this, &SftpDialog::onCollision);
    connect(m_controller, &SftpController::hostKeyUnknown, this, &SftpDialog::onHostKeyUnknown);
    connect(m_controller, &SftpController::prompt, this, &SftpDialog::onLoginPrompt);
    connect(m_controller, &SftpController::secretConfirmed, this, &SftpDialog::secretConfirmed);
    connect(m_controller, &SftpController::initFailed, this, [this](const QString &message) {
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "SFTP连接失败：%1")).arg(message));
    });
    connect(m_controller, &SftpController::entriesSkipped, this, [this](const QString &path, const QStringList &names) {
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "已跳过不安全的远程文件名（%1）：%2"))
                         .arg(path, names.join(QStringLiteral(", "))));
    });
    connect(m_controller, &SftpController::listingIncomplete, this, [this](const QString &path) {
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "远程文件夹 %1 未能完整列出，显示的条目不全")).arg(path));
    });
}

SftpDialog::~SftpDialog()
{
    // The controller is a child and is destroyed later, during the base class's teardown. Cutting
    // its connections first keeps its signals from reaching this half-destroyed dialog.
    m_controller->disconnect(this);
}

void SftpDialog::setRemoteOs(RemoteOS os)
{
    m_remoteOs = os;
}

// On a Windows server, a path such as "/C:/Users" is shown as "C:/Users". Any other path, or any
// other server, is returned unchanged.
QString SftpDialog::displayRemotePath(const QString &path) const
{
    if (m_remoteOs == RemoteOS::Windows) {
        static const QRegularExpression drivePath(QStringLiteral("^/([a-zA-Z]:.*)"));
        const QRegularExpressionMatch match = drivePath.match(path);
        if (match.hasMatch())
            return match.captured(1);
    }
    return path;
}

void SftpDialog::announceConnecting()
{
    appendStatus(TranslationManager::translate(QStringLiteral("MainWindow"),
                                               QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "正在连接 %1@%2:%3 ...")))
                     .arg(m_user, m_host, QString::number(m_port)));
}

void SftpDialog::appendStatus(const QString &text)
{
    // As plain text: the lines carry names chosen by the server, which must not turn into
    // markup (append() would guess rich text from a leading tag).
    QTextCursor cursor(m_statusLog->document());
    cursor.movePosition(QTextCursor::End);
    // A new block only after existing text, so the first line does not start with an empty one.
    if (!m_statusLog->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    m_statusLog->setTextCursor(cursor);
    m_statusLog->ensureCursorVisible();
}

void SftpDialog::onHostKeyUnknown(const QString &host, const QString &fingerprint, bool changed)
{
    // The same question, answers and texts as a terminal's: a changed key gets the warning and
    // Reject as the default, so Enter does not wave it through. Window-modal and answered
    // through signals; closing the question, or the dialog, counts as a rejection.
    const QString context = QStringLiteral("MainWindow");
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(
        TranslationManager::translate(context, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "SSH指纹验证"))));
    if (changed) {
        box->setIcon(QMessageBox::Warning);
        box->setText(TranslationManager::translate(
                         context, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "警告：%1 的主机密钥已改变！")))
                         .arg(host));
        box->setInformativeText(
            TranslationManager::translate(
                context, QStringLiteral(QT_TRANSLATE_NOOP(
                             "MainWindow", "服务器发来的密钥与已保存的指纹不同。这可能意味着有人正在截获此连接。\n新指纹: %1")))
                .arg(fingerprint));
    } else {
        box->setText(
            TranslationManager::translate(context, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "未知的地址: %1")))
                .arg(host));
        box->setInformativeText(
            TranslationManager::translate(context, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "指纹:%1")))
                .arg(fingerprint));
    }
    // Created with empty labels; registerButton gives them their translated text and keeps it
    // current.
    QPushButton *once = box->addButton(QString(), QMessageBox::AcceptRole);
    QPushButton *save = box->addButton(QString(), QMessageBox::AcceptRole);
    QPushButton *reject = box->addButton(QString(), QMessageBox::RejectRole);
    TranslationManager::registerButton(once, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "接受一次")), context);
    TranslationManager::registerButton(save, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "信任并保存")), context);
    TranslationManager::registerButton(reject, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "拒绝")), context);
    // Escape, like closing the box, ends up in the rejection branch below.
    box->setEscapeButton(reject);
    if (changed)
        box->setDefaultButton(reject);
    // Tied to the controller: a box torn down together with the dialog answers nobody.
    SftpController *controller = m_controller;
    // A closed box has no clicked button, so it counts as a rejection. Using the controller as the
    // context means the lambda does not run once the controller is gone.
    connect(box, &QMessageBox::finished, controller, [controller, box, once, save] {
        QAbstractButton *clicked = box->clickedButton();
        if (clicked == save)
            emit controller->hostKeyAcceptedSave();
        else if (clicked == once)
            emit controller->hostKeyAcceptedOnce();
        else
            emit controller->hostKeyRejected();
    });
    // open() returns at once. The answer arrives through finished while the worker's thread waits
    // for one of the three signals.
    box->open();
}

void SftpDialog::onLoginPrompt(const SshPrompt &prompt)
{
    // The terminal's question; closing it, or the dialog, ends the wait as a cancellation.
    SftpController *controller = m_controller;
    LoginPromptDialog::ask(
        prompt, this, controller,
        [controller](const QStringList &answers, bool save) { emit controller->promptAnswered(answers, save); },
        [controller] { emit controller->promptCancelled(); });
}

// Each row holds three cells: name, size and modification time. Folders get an empty child row, so
// the view draws an expand arrow before their contents are read; onLocalExpanded replaces it.
QList<QStandardItem *> SftpDialog::localRow(const QFileInfo &info) const
{
    auto *name = new QStandardItem(info.fileName());
    name->setData(info.absoluteFilePath(), LocalPathRole);
    name->setData(info.isDir(), IsDirRole);
    if (info.isDir()) {
        name->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
        name->appendRow(new QStandardItem);
    } else {
        // Files get an icon too, so that every name starts at the same place.
        name->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    }
    // Folders leave the size cell empty.
    auto *size = new QStandardItem(info.isDir() ? QString() : sizeToString(info.size()));
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *modified = new QStandardItem(info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return {name, size, modified};
}

QFileInfoList SftpDialog::localEntries(const QString &path) const
{
    // "." and ".." are always left out. Hidden entries are shown only when the box is ticked, and
    // folders are listed before files, each by name.
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot;
    if (m_showHiddenCheck->isChecked())
        filters |= QDir::Hidden;
    return QDir(path).entryInfoList(filters, QDir::Name | QDir::DirsFirst);
}

void SftpDialog::refreshLocalDir(const QString &path)
{
    m_localPathEdit->setText(path);
    // clear() also drops the header labels, so they are set again here, now with a third column
    // for the time.
    m_localModel->clear();
    m_localModel->setHorizontalHeaderLabels(translatedHeaders({QT_TRANSLATE_NOOP("sftpDialog", "名称"),
                                                                QT_TRANSLATE_NOOP("sftpDialog", "大小"),
                                                                QT_TRANSLATE_NOOP("sftpDialog", "修改时间")}));

    const QString absolute = QDir(path).absolutePath();
    // No ".." row at the root. Its path is stored as, for example, "/home/u/..", but
    // double-clicking it recomputes the parent from the edit text.
    if (absolute != QDir::rootPath()) {
        auto *up = new QStandardItem(style()->standardIcon(QStyle::SP_DirIcon), QStringLiteral(".."));
        up->setData(absolute + QStringLiteral("/.."), LocalPathRole);
        up->setData(true, IsDirRole);
        m_localModel->appendRow(QList<QStandardItem *>{up} + emptyCells(2));
    }
    for (const QFileInfo &info : localEntries(path))
        m_localModel->appendRow(localRow(info));
    fitColumns(m_localTree);
}

void SftpDialog::onLocalExpanded(const QModelIndex &index)
{
    QStandardItem *item = m_localModel->itemFromIndex(index.siblingAtColumn(0));
    // ".." is never expanded into the parent folder's contents.
    if (!item || !item->data(IsDirRole).toBool() || item->text() == QLatin1String(".."))
        return;
    const QString path = item->data(LocalPathRole).toString();
    if (path.isEmpty())
        return;
    // Each expansion rereads the folder, replacing the placeholder or the earlier contents.
    item->removeRows(0, item->rowCount());
    for (const QFileInfo &info : localEntries(path))
        item->appendRow(localRow(info));
}

void SftpDialog::onLocalDoubleClicked(const QModelIndex &index)
{
    QStandardItem *item = m_localModel->itemFromIndex(index.siblingAtColumn(0));
    if (!item)
        return;
    const QString path = item->data(LocalPathRole).toString();
    if (path.isEmpty())
        return;

    if (item->data(IsDirRole).toBool()) {
        QString target = path;
        if (item->text() == QLatin1String("..")) {
            // The parent of the folder in the edit line: "/home/u" gives "/home".
            target = QFileInfo(QDir(m_localPathEdit->text()).absolutePath()).dir().absolutePath();
            if (target.isEmpty())
                target = QDir::rootPath();
        }
        refreshLocalDir(target);
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "切换本地目录：%1")).arg(target));
        return;
    }
    // A file is uploaded into the remote folder named in the remote path line.
    startUpload(path, currentRemoteTargetDir());
}

QString SftpDialog::currentRemoteTargetDir() const
{
    // "/srv/" becomes "/srv"; a bare "/" becomes an empty string.
    QString dir = m_remotePathEdit->text().trimmed();
    if (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

void SftpDialog::refreshRemoteDir(const QString &path)
{
    // A controller that is not ready either has failed, in which case reconnect() starts a new
    // attempt, or is still setting up, in which case nothing is done.
    if (!m_controller->isValid()) {
        // After a failed connection, refreshing is the way to try again.
        if (m_controller->reconnect())
            announceConnecting();
        else
            qCWarning(sshLog) << "Cannot refresh remote dir, controller not ready!";
        return;
    }
    m_remotePathEdit->setText(displayRemotePath(path));
    m_remoteModel->clear();
    // clear() deletes every item, so the recorded expanded items would no longer exist.
    m_expandedRemoteItems.clear();
    // Kept in the server's form, before displayRemotePath; onListDirFinished compares replies with
    // it.
    m_remoteListedPath = path;
    m_remoteModel->setHorizontalHeaderLabels(translatedHeaders({QT_TRANSLATE_NOOP("sftpDialog", "名称"),
                                                                 QT_TRANSLATE_NOOP("sftpDialog", "大小"),
                                                                 QT_TRANSLATE_NOOP("sftpDialog", "权限"),
                                                                 QT_TRANSLATE_NOOP("sftpDialog", "修改时间")}));
    if (path != QLatin1String("/")) {
        auto *up = new QStandardItem(style()->standardIcon(QStyle::SP_DirIcon), QStringLiteral(".."));
        // QDir(path).absolutePath() on a rooted path is that same folder. The parent is worked out
        // from the edit line when this row is double-clicked.
        up->setData(QDir(path).absolutePath(), RemotePathRole);
        up->setData(true, IsDirRole);
        m_remoteModel->appendRow(QList<QStandardItem *>{up} + emptyCells(3));
    }
    fitColumns(m_remoteTree);
    // The rows arrive later through onListDirFinished.
    m_controller->listDirAsync(path);
}

void SftpDialog::onListDirFinished(const QString &path, const QList<RemoteFileInfo> &entries)
{
    // A reply belongs either to an expanded folder still recorded or to the folder the pane shows;
    // anything else is discarded.
    QStandardItem *parent = m_expandedRemoteItems.value(path);
    if (!parent && path != m_remoteListedPath)
        return; // the pane shows another folder by now

    // A listing replaces what an earlier one of the same folder put there, so two refreshes in
    // quick succession show each entry once.
    if (parent) {
        forgetExpandedBelow(path);
        parent->removeRows(0, parent->rowCount());
    } else {
        m_expandedRemoteItems.clear();
        const bool hasUpRow = m_remoteModel->rowCount() > 0
            && m_remoteModel->item(0)->text() == QLatin1String("..");
        // Everything under the ".." row goes: with ".." and four entries, this removes rows 1 to
        // 4.
        m_remoteModel->removeRows(hasUpRow ? 1 : 0, m_remoteModel->rowCount() - (hasUpRow ? 1 : 0));
    }

    QList<RemoteFileInfo> sorted;
    for (const RemoteFileInfo &entry : entries) {
        // Names starting with a dot count as hidden and are kept only when the box is ticked.
        if (m_showHiddenCheck->isChecked() || !entry.name.startsWith(QLatin1Char('.')))
            sorted.append(entry);
    }
    // Folders come before files, then names are compared case-insensitively. The stable sort keeps
    // the server's order for names that differ only in case.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RemoteFileInfo &a, const RemoteFileInfo &b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        return a.name.toLower() < b.name.toLower();
    });

    for (const RemoteFileInfo &entry : sorted) {
        auto *name = new QStandardItem(entry.name);
        name->setData(entry.path, RemotePathRole);
        name->setData(entry.isDir, IsDirRole);
        name->setData(QVariant::fromValue(entry), kRemoteInfoRole);
        if (entry.isDir) {
            name->setIcon(style()->standardIcon(entry.isLink ? QStyle::SP_DirLinkIcon : QStyle::SP_DirIcon));
            // A placeholder row spanning all four columns gives a remote folder its expand arrow;
            // expanding it replaces this row with the listing.
            name->appendRow(emptyCells(4));
        } else {
            name->setIcon(style()->standardIcon(entry.isLink ? QStyle::SP_FileLinkIcon : QStyle::SP_FileIcon));
        }
        if (entry.isLink)
            name->setToolTip(tx(QT_TRANSLATE_NOOP("sftpDialog", "符号链接")));
        auto *size = new QStandardItem(entry.isDir ? QString() : sizeToString(entry.size));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Permissions and time are shown as the worker formatted them.
        QList<QStandardItem *> row{name, size, new QStandardItem(entry.permissions), new QStandardItem(entry.mtime)};
        if (parent)
            parent->appendRow(row);
        else
            m_remoteModel->appendRow(row);
    }
}

void SftpDialog::onRemoteExpanded(const QModelIndex &index)
{
    QStandardItem *item = m_remoteModel->itemFromIndex(index.siblingAtColumn(0));
    if (!item || !item->data(IsDirRole).toBool())
        return;
    const QString path = item->data(RemotePathRole).toString();
    // An expansion always fetches afresh; the ".." row is skipped.
    if (!path.isEmpty() && item->text() != QLatin1String(".."))
        loadRemoteDir(item, path);
}

void SftpDialog::forgetExpandedBelow(const QString &path)
{
    // Removing a folder's children deletes the items of folders expanded below it.
    const QString below = withTrailingSlash(path);
    for (auto it = m_expandedRemoteItems.begin(); it != m_expandedRemoteItems.end();) {
        if (it.key().startsWith(below))
            it = m_expandedRemoteItems.erase(it);
        else
            ++it;
    }
}

void SftpDialog::loadRemoteDir(QStandardItem *item, const QString &path)
{
    // Its old children are about to be deleted, so any recorded items below them must go first.
    forgetExpandedBelow(path);
    item->removeRows(0, item->rowCount());
    // Recorded before the request, so the reply, matched by this path string, finds its parent
    // item.
    m_expandedRemoteItems.insert(path, item);
    m_controller->listDirAsync(path);
}

void SftpDialog::onRemoteDoubleClicked(const QModelIndex &index)
{
    QStandardItem *item = m_remoteModel->itemFromIndex(index.siblingAtColumn(0));
    if (!item)
        return;
    const QString path = item->data(RemotePathRole).toString();
    if (path.isEmpty())
        return;

    if (item->data(IsDirRole).toBool()) {
        QString target;
        if (item->text() == QLatin1String("..")) {
            // Works from the edit line: "/srv/www/" loses its trailing slashes and is cut at the
            // last slash, giving "/srv"; "/srv" gives "/". A displayed "C:/Users" gets a leading
            // slash back first, giving "/C:".
            QString current = m_remotePathEdit->text().trimmed();
            current.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (!current.startsWith(QLatin1Char('/')))
                current.prepend(QLatin1Char('/'));
            while (current.size() > 1 && current.endsWith(QLatin1Char('/')))
                current.chop(1);
            const int slash = current.lastIndexOf(QLatin1Char('/'));
            target = slash == 0 ? QStringLiteral("/") : current.left(slash);
        } else {
            target = path;
        }
        if (!target.startsWith(QLatin1Char('/')))
            target.prepend(QLatin1Char('/'));
        refreshRemoteDir(target);
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "切换远程目录：%1")).arg(target));
        return;
    }
    // A file is downloaded into the folder named in the local path line.
    startDownload(path, false, m_localPathEdit->text().trimmed());
}

QList<QStandardItem *> SftpDialog::selectedItems(QTreeView *tree, QStandardItemModel *model) const
{
    QModelIndexList rows = tree->selectionModel()->selectedRows(0);
    // With nothing selected, the current row still counts, so a single click is enough.
    if (rows.isEmpty() && tree->currentIndex().isValid())
        rows.append(tree->currentIndex().siblingAtColumn(0));
    const QSet<QModelIndex> chosen(rows.cbegin(), rows.cend());
    QList<QStandardItem *> items;
    for (const QModelIndex &index : std::as_const(rows)) {
        // A row inside a chosen folder travels with that folder.
        bool inChosenFolder = false;
        // Walks every ancestor, so a row two levels inside a selected folder is also left out.
        for (QModelIndex up = index.parent(); up.isValid() && !inChosenFolder; up = up.parent())
            inChosenFolder = chosen.contains(up);
        QStandardItem *item = model->itemFromIndex(index);
        // The ".." row would send the whole parent folder.
        if (item && !inChosenFolder && item->text() != QLatin1String(".."))
            items.append(item);
    }
    return items;
}

void SftpDialog::uploadSelected()
{
    for (QStandardItem *item : selectedItems(m_localTree, m_localModel)) {
        const QString local = item->data(LocalPathRole).toString();
        if (!local.isEmpty())
            startUpload(local, currentRemoteTargetDir());
    }
}

void SftpDialog::downloadSelected()
{
    for (QStandardItem *item : selectedItems(m_remoteTree, m_remoteModel)) {
        const QString remote = item->data(RemotePathRole).toString();
        if (!remote.isEmpty())
            startDownload(remote, item->data(IsDirRole).toBool(), m_localPathEdit->text().trimmed());
    }
    // Runs right after the transfers are queued.
    refreshLocalDir(m_localPathEdit->text());
}

int SftpDialog::startUpload(const QString &localPath, const QString &remoteFolder)
{
    const QString name = QFileInfo(localPath).fileName();
    appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "上传 %1 到 %2")).arg(localPath, withTrailingSlash(remoteFolder) + name));
    const int taskId = m_queue->startUpload(localPath, remoteFolder);
    // A negative id means the queue could not start the transfer; the line above has already been
    // logged.
    if (taskId < 0)
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "上传任务启动失败: %1")).arg(name));
    return taskId;
}

int SftpDialog::startDownload(const QString &remotePath, bool isDir, const QString &localFolder)
{
    // An empty target means the remote name cannot be used locally. It is logged with control
    // characters made visible and never queued.
    const QString local = TransferQueueModel::downloadTarget(remotePath, localFolder);
    if (local.isEmpty()) {
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "已拒绝下载 %1：这个名称不能用作本地文件名"))
                         .arg(SftpClient::visibleName(remotePath.toUtf8())));
        return -1;
    }
    appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "下载: %1 -> %2")).arg(remotePath, local));
    return m_queue->startDownload(remotePath, isDir, localFolder);
}

QTreeView *SftpDialog::paneAt(QWidget *widget) const
{
    if (widget == m_localTree || widget == m_localTree->viewport())
        return m_localTree;
    if (widget == m_remoteTree || widget == m_remoteTree->viewport())
        return m_remoteTree;
    return nullptr;
}

// File URLs may be dropped on the remote pane from anywhere, and on the local pane only from
// outside it. Rows dragged from the remote pane may only be dropped on the local pane.
bool SftpDialog::acceptsDrag(QTreeView *pane, const QMimeData *data, QObject *source) const
{
    if (!pane || !data)
        return false;
    if (data->hasUrls())
        return !(pane == m_localTree && source == m_localTree); // a drag within the local pane moves nothing
    return pane == m_localTree && data->hasFormat(QString::fromLatin1(RemoteFileModel::MimeType));
}

void SftpDialog::dragEnterEvent(QDragEnterEvent *event)
{
    // Handles drags over the dialog outside the viewports: childAt may be a tree, its viewport or
    // any other widget, and paneAt turns the last into "no pane".
    QWidget *child = childAt(event->position().toPoint());
    if (acceptsDrag(paneAt(child), event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SftpDialog::dragMoveEvent(QDragMoveEvent *event)
{
    QWidget *child = childAt(event->position().toPoint());
    if (acceptsDrag(paneAt(child), event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SftpDialog::dropEvent(QDropEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Mapped to viewport coordinates because dropFolder looks rows up with indexAt, which works in
    // viewport coordinates.
    QTreeView *pane = paneAt(childAt(pos));
    if (!pane) {
        event->ignore();
        return;
    }
    handleDrop(pane, pane->viewport()->mapFrom(this, pos), event);
}

bool SftpDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two viewports are watched for drags; events from any other object go to the base
    // class.
    QTreeView *pane = watched == m_localTree->viewport() ? m_localTree
                    : watched == m_remoteTree->viewport() ? m_remoteTree
                                                          : nullptr;
    if (!pane)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (acceptsDrag(pane, drag->mimeData(), drag->source()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Returning true consumes the event, so the view's own model-based drag handling never
        // sees it.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        handleDrop(pane, drop->position().toPoint(), drop);
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

QString SftpDialog::dropFolder(QTreeView *pane, const QPoint &viewportPos)
{
    // Column 0 carries the path and folder roles whichever column the pointer is over.
    const QModelIndex index = pane->indexAt(viewportPos).siblingAtColumn(0);
    const int role = pane == m_localTree ? LocalPathRole : RemotePathRole;
    // A folder row takes the drop; a file row of an expanded folder hands it to that folder;
    // anything else (the empty area, "..", a top-level file) goes to the folder shown.
    QString folder;
    if (index.isValid() && index.data(Qt::DisplayRole).toString() != QLatin1String("..")) {
        const QString path = index.data(role).toString();
        if (index.data(IsDirRole).toBool())
            folder = path;
        else if (index.parent().isValid())
            folder = index.parent().data(role).toString();
    }
    if (folder.isEmpty()) {
        if (pane == m_remoteTree)
            folder = m_remoteListedPath.isEmpty() ? m_controller->getCurrentDir() : m_remoteListedPath;
        else
            folder = QDir(m_localPathEdit->text().trimmed()).absolutePath();
    }
    return withTrailingSlash(folder);
}

void SftpDialog::handleDrop(QTreeView *pane, const QPoint &viewportPos, QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!acceptsDrag(pane, data, event->source())) {
        event->ignore();
        return;
    }

    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (urls.isEmpty()) {
            event->ignore();
            return;
        }
        // File URLs dropped on the local pane start nothing and only log a note, yet the drop is
        // still accepted.
        if (pane == m_localTree) {
            appendStatus(
                tx(QT_TRANSLATE_NOOP("sftpDialog", "暂时不支持从外部拖拽远程文件，请双击要上传的文件或者是点击上传按钮")));
        } else {
            const QString folder = dropFolder(pane, viewportPos);
            for (const QUrl &url : urls) {
                // URLs that are not local files are skipped without a message.
                if (url.isLocalFile())
                    startUpload(url.toLocalFile(), folder);
            }
        }
        event->setDropAction(event->proposedAction());
        event->accept();
        return;
    }

    // Only the local pane accepts this format, so the target folder is always looked up there.
    const QString folder = dropFolder(m_localTree, viewportPos);
    const QStringList remotePaths = RemoteFileModel::remotePaths(data);
    for (const QString &remote : remotePaths) {
        const QModelIndexList found =
            m_remoteModel->match(m_remoteModel->index(0, 0), RemotePathRole, remote, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        const bool isDir = !found.isEmpty() && found.first().data(IsDirRole).toBool();
        // The ".." row is navigation, not a folder to fetch.
        if (isDir && found.first().data(Qt::DisplayRole).toString() == QLatin1String(".."))
            continue;
        startDownload(remote, isDir, folder);
    }
    event->setDropAction(event->proposedAction());
    event->accept();
}
