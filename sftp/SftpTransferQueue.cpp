// The transfer queue of SftpDialog: the view of its TransferQueueModel, cancelling, retrying
// and clearing rows, the questions about existing targets and unfinished transfers, and
// closing while transfers run.
#include "SftpDialog.h"

#include "LocaleText.h"
#include "RemoteFileEditor.h"
#include "SftpController.h"
#include "SftpWorker.h"
#include "TransferQueueModel.h"
#include "TranslationManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace {

// Same context as the QT_TRANSLATE_NOOP markers in this file.
const QString kContext = QStringLiteral("sftpDialog");

// Translates at call time only, so the message boxes and log lines built with it do not follow a
// later change of language.
QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// Draws the progress column as a bar, in the style (and style sheet) of a QProgressBar: the
// model's percentage and text; a skipped row's bar greyed out.
class ProgressBarDelegate : public QStyledItemDelegate
{
public:
    // The bar is a hidden child of the view and only serves as the source of style and palette for
    // painting.
    explicit ProgressBarDelegate(QAbstractItemView *view)
        : QStyledItemDelegate(view)
        , m_bar(new QProgressBar(view))
    {
        m_bar->hide();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cell's own background (selection, alternating colour) under the bar.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The text is cleared so the plain cell does not draw it under the bar; it goes onto the
        // bar instead.
        cell.text.clear();
        const QWidget *view = option.widget;
        QStyle *viewStyle = view ? view->style() : QApplication::style();
        viewStyle->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        QStyleOptionProgressBar bar;
        bar.initFrom(m_bar);
        // A 1 px inset keeps the bar off the grid lines.
        bar.rect = option.rect.adjusted(1, 1, -1, -1);
        bar.minimum = 0;
        bar.maximum = 100;
        // PercentRole is taken as 0..100, matching the minimum and maximum set above.
        bar.progress = index.data(TransferQueueModel::PercentRole).toInt();
        bar.text = index.data().toString();
        bar.textVisible = true;
        bar.textAlignment = Qt::AlignCenter;
        bar.state |= QStyle::State_Horizontal;
        if (index.data(TransferQueueModel::StateRole).toInt() == TransferQueueModel::Skipped)
            bar.state &= ~QStyle::State_Enabled;
        // Drawing through the bar's own style is what lets style sheet rules for QProgressBar
        // reach each cell.
        m_bar->style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, m_bar);
    }

private:
    // Stands in for a bar in each cell, so that the style sheet's rules for bars apply.
    QProgressBar *m_bar;
};

} // namespace

void SftpDialog::initTransferQueue()
{
    m_queueLabel = new QLabel(this);
    QFont font = this->font();
    font.setWeight(QFont::Bold);
    font.setPointSize(font.pointSize() + 1);
    m_queueLabel->setFont(font);
    const QString queueKey = QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "传输队列"));
    TranslationManager::registerText(m_queueLabel, queueKey, [](QObject *target, const QString &text) {
        // The registered setter adds the icon prefix each time the language changes.
        static_cast<QLabel *>(target)->setText(QStringLiteral("📥 %1").arg(text));
    }, kContext);

    m_queueView = new QTableView(this);
    m_queueView->setObjectName(QStringLiteral("transferQueue"));
    m_queueView->setModel(m_queue);
    // The delegate is parented to the view and lives as long as it.
    m_queueView->setItemDelegateForColumn(TransferQueueModel::ProgressColumn, new ProgressBarDelegate(m_queueView));
    // Name and destination start wide and can be widened by the user; the other columns are
    // fixed, at least as wide as their header in the language shown. The last one takes the
    // room left over.
    static const int widths[TransferQueueModel::ColumnCount] = {180, 260, 110, 80, 100, 90, 90, 80};
    QHeaderView *header = m_queueView->horizontalHeader();
    header->setStretchLastSection(true);
    for (int column = 0; column < TransferQueueModel::ColumnCount; ++column) {
        const bool resizable = column == TransferQueueModel::NameColumn || column == TransferQueueModel::DestinationColumn;
        header->setSectionResizeMode(column, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        m_queueView->setColumnWidth(column, widths[column]);
        // The model gives its texts in the language shown; a change of language shows them anew.
        const auto retranslate = [this, column, resizable](QObject *, const QString &text) {
            // Tells the header to read headerData again, since the model builds those texts
            // itself.
            emit m_queue->headerDataChanged(Qt::Horizontal, column, column);
            m_queueView->viewport()->update();
            if (!resizable) {
                // For example, a fixed column that starts at 80 px, with a header 100 px wide,
                // becomes 124 px; a narrower header keeps the start width.
                const int needed = m_queueView->horizontalHeader()->fontMetrics().horizontalAdvance(text) + 24;
                m_queueView->setColumnWidth(column, qMax(widths[column], needed));
            }
        };
        TranslationManager::registerText(m_queueView, TransferQueueModel::headerKey(column), retranslate, kContext);
    }
    m_queueView->verticalHeader()->hide();
    // Rows are fixed at 28 px, high enough for the painted bar.
    m_queueView->verticalHeader()->setDefaultSectionSize(28);
    m_queueView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_queueView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_queueView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_queueView->setAlternatingRowColors(true);
    m_queueView->setWordWrap(false);
    m_queueView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // One action each for a button and the row menu; cancelling also on the Delete key.
    const auto makeAction = [this](const char *key, const char *objectName, void (SftpDialog::*slot)()) {
        auto *action = new QAction(m_queueView);
        TranslationManager::registerText(action, QString::fromUtf8(key), [](QObject *target, const QString &text) {
            static_cast<QAction *>(target)->setText(text);
        }, kContext);
        connect(action, &QAction::triggered, this, slot);
        m_queueView->addAction(action);
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(objectName));
        TranslationManager::registerButton(button, QString::fromUtf8(key), kContext);
        connect(button, &QPushButton::clicked, this, slot);
        return std::pair{action, button};
    };
    std::tie(m_cancelAction, m_cancelTransferButton) = makeAction(QT_TRANSLATE_NOOP("sftpDialog", "取消传输"),
                                                                   "cancelTransfer", &SftpDialog::cancelSelectedTransfers);
    std::tie(m_retryAction, m_retryButton) =
        makeAction(QT_TRANSLATE_NOOP("sftpDialog", "重试"), "retryTransfer", &SftpDialog::retrySelectedTransfers);
    std::tie(m_clearAction, m_clearButton) = makeAction(QT_TRANSLATE_NOOP("sftpDialog", "清除已完成"),
                                                        "clearFinished", &SftpDialog::clearFinishedTransfers);
    // Delete cancels only while the queue view has focus, so Delete in other widgets keeps its own
    // meaning.
    m_cancelAction->setShortcut(QKeySequence::Delete);
    m_cancelAction->setShortcutContext(Qt::WidgetShortcut);
    m_queueView->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The enabled states are worked out again whenever the selection changes or any row is added,
    // changed or removed.
    connect(m_queueView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SftpDialog::updateQueueActions);
    connect(m_queue, &QAbstractItemModel::dataChanged, this, &SftpDialog::updateQueueActions);
    connect(m_queue, &QAbstractItemModel::rowsInserted, this, &SftpDialog::updateQueueActions);
    connect(m_queue, &QAbstractItemModel::rowsRemoved, this, &SftpDialog::updateQueueActions);
    updateQueueActions();
}

// Cancel and retry are enabled if at least one selected row allows them; clear depends on the
// whole queue, not the selection.
void SftpDialog::updateQueueActions()
{
    bool cancel = false;
    bool retry = false;
    for (const QModelIndex &index : m_queueView->selectionModel()->selectedRows()) {
        cancel = cancel || m_queue->canCancel(index.row());
        retry = retry || m_queue->canRetry(index.row());
    }
    m_cancelTransferButton->setEnabled(cancel);
    m_cancelAction->setEnabled(cancel);
    m_retryButton->setEnabled(retry);
    m_retryAction->setEnabled(retry);
    m_clearButton->setEnabled(m_queue->hasFinished());
    m_clearAction->setEnabled(m_queue->hasFinished());
}

void SftpDialog::cancelSelectedTransfers()
{
    for (const QModelIndex &index : m_queueView->selectionModel()->selectedRows())
        m_queue->cancelRow(index.row());
    // Called at once rather than waiting for the model to signal the change.
    updateQueueActions();
}

void SftpDialog::retrySelectedTransfers()
{
    for (const QModelIndex &index : m_queueView->selectionModel()->selectedRows())
        m_queue->retryRow(index.row());
    updateQueueActions();
}

void SftpDialog::clearFinishedTransfers()
{
    // Removing rows sends rowsRemoved, which updates the actions.
    m_queue->clearFinished();
}

void SftpDialog::onTransferEnded(int row, bool, const QString &error)
{
    // Once nothing is active, an "apply to all" answer is forgotten, so the next batch asks again.
    if (m_queue->activeCount() == 0)
        m_collisionForAll.reset();
    // The reason also goes to the status log, where it can be read without hovering.
    if (m_queue->state(row) == TransferQueueModel::Failed && !error.isEmpty()) {
        const QString name = m_queue->index(row, TransferQueueModel::NameColumn).data().toString();
        appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "传输失败：%1（%2）")).arg(name, error));
    }
    updateQueueActions();
    // Both listings are refreshed, so a transferred file appears on its side.
    scheduleRefresh();
}

void SftpDialog::onCollision(int taskId, const QString &target)
{
    // Questions are queued: at most one box is open at a time, however many workers ask.
    m_collisions.append({taskId, target});
    askNextCollision();
}

void SftpDialog::askNextCollision()
{
    // Queued questions with a stored "apply to all" answer are answered without a box; the loop
    // stops as soon as a box is open.
    while (!m_collisions.isEmpty() && !m_askingCollision) {
        const auto [taskId, target] = m_collisions.takeFirst();
        if (m_collisionForAll) {
            m_controller->answerCollision(taskId, target, *m_collisionForAll);
            continue;
        }
        m_askingCollision = true;
        auto *box = new QMessageBox(this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setIcon(QMessageBox::Question);
        box->setTextFormat(Qt::PlainText);
        box->setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "文件已存在")));
        box->setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "目标位置已有同名文件：\n%1")).arg(target));
        QPushButton *overwrite = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "覆盖")), QMessageBox::AcceptRole);
        QPushButton *rename = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "重命名")), QMessageBox::AcceptRole);
        QPushButton *skip = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "跳过")), QMessageBox::RejectRole);
        box->setDefaultButton(skip);
        box->setEscapeButton(skip);
        box->setCheckBox(new QCheckBox(tx(QT_TRANSLATE_NOOP("sftpDialog", "全部应用")), box));
        // Tied to the controller: a box torn down together with the dialog answers nobody,
        // and the worker ends the wait itself.
        SftpController *controller = m_controller;
        connect(box, &QMessageBox::finished, controller, [this, controller, box, overwrite, rename, id = taskId,
                                                           path = target] {
            // Any button other than overwrite or rename counts as skip, and so does Escape, which
            // is bound to skip.
            const int answer = box->clickedButton() == overwrite ? SftpWorker::Overwrite
                             : box->clickedButton() == rename    ? SftpWorker::Rename
                                                                 : SftpWorker::Skip;
            // A checked box applies this answer to later questions until no transfer is active.
            if (box->checkBox()->isChecked())
                m_collisionForAll = answer;
            controller->answerCollision(id, path, answer);
            m_askingCollision = false;
            // The next question is asked from the event loop, after this box has finished, not
            // from inside its signal.
            QTimer::singleShot(0, this, &SftpDialog::askNextCollision);
        });
        box->open();
    }
}

void SftpDialog::offerUnfinished()
{
    // takeUnfinished empties the model's list, so this offer is made only once for those entries.
    const QList<TransferJournal::Entry> unfinished = m_queue->takeUnfinished();
    if (unfinished.isEmpty())
        return;
    QStringList names;
    for (const TransferJournal::Entry &entry : unfinished)
        names.append(entry.source);
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Question);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "未完成的传输")));
    box->setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "上次有 %1 个传输没有完成。现在继续吗？")).arg(unfinished.size()));
    box->setDetailedText(names.join(QLatin1Char('\n')));
    QPushButton *resume = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "继续")), QMessageBox::AcceptRole);
    QPushButton *drop = box->addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "放弃")), QMessageBox::DestructiveRole);
    box->setDefaultButton(resume);
    box->setEscapeButton(drop);
    // The entries are captured by value, since the box outlives this call.
    connect(box, &QMessageBox::finished, this, [this, box, resume, unfinished] {
        const bool again = box->clickedButton() == resume;
        for (const TransferJournal::Entry &entry : unfinished) {
            // Started again under a new entry; what was already moved is continued.
            m_queue->forgetUnfinished(entry);
            if (!again)
                continue;
            if (entry.upload)
                startUpload(entry.source, entry.folder);
            else
                startDownload(entry.source, entry.isDir, entry.folder);
        }
    });
    box->open();
}

bool SftpDialog::mayClose()
{
    // The editor's own transfers are not the user's to cancel: it finishes them below.
    const int transfers = m_queue->activeCount() - m_queue->activeEditCount();
    if (!m_closeConfirmed && transfers > 0) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "传输尚未完成")));
        box.setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "还有 %1 个传输没有完成。关闭窗口会取消它们。")).arg(transfers));
        QPushButton *close = box.addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "取消传输并关闭")), QMessageBox::DestructiveRole);
        QPushButton *stay = box.addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "继续传输")), QMessageBox::RejectRole);
        box.setDefaultButton(stay);
        box.setEscapeButton(stay);
        box.exec();
        // A confirmed close is remembered, so a later close (such as one from readyToClose) does
        // not ask again.
        m_closeConfirmed = box.clickedButton() == close;
        if (!m_closeConfirmed)
            return false;
    }
    // Saves made in the editor reach the server (or are kept) before the window goes.
    return m_editor->mayClose();
}

// Both closeEvent and reject go through mayClose, because Escape reaches reject without a close
// event.
void SftpDialog::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SftpDialog::reject()
{
    if (mayClose())
        QDialog::reject();
}

// Several ends in the same event loop pass lead to one refresh; the flag is cleared before the
// work, so a call made during it schedules another.
void SftpDialog::scheduleRefresh()
{
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshScheduled = false;
        // The local side is always read again; the remote side only with a live connection and a
        // folder already listed.
        refreshLocalDir(m_localPathEdit->text());
        if (m_controller->isValid() && !m_remoteListedPath.isEmpty())
            refreshRemoteDir(m_remoteListedPath);
    });
}

QString SftpDialog::sizeToString(qint64 bytes) const
{
    return LocaleText::dataSize(bytes);
}
