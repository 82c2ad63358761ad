// The transfer queue of SftpDialog: one table row per task with progress, time and speed.
#include "SftpDialog.h"

#include "SftpController.h"
#include "SftpWorker.h"
#include "TranslationManager.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

enum Column { NameColumn, DestinationColumn, ProgressColumn, DurationColumn, SpeedColumn, StartColumn, EndColumn,
              StatusColumn, ColumnCount };

const QString kContext = QStringLiteral("sftpDialog");
const QString kClock = QStringLiteral("HH:mm:ss");

QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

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
        static_cast<QLabel *>(target)->setText(QStringLiteral("📥 %1").arg(text));
    }, kContext);

    m_queueTable = new QTableWidget(0, ColumnCount, this);
    static const char *const headers[ColumnCount] = {
        QT_TRANSLATE_NOOP("sftpDialog", "文件名称"), QT_TRANSLATE_NOOP("sftpDialog", "目的地址"),
        QT_TRANSLATE_NOOP("sftpDialog", "进度"),     QT_TRANSLATE_NOOP("sftpDialog", "持续时间"),
        QT_TRANSLATE_NOOP("sftpDialog", "传输速度"), QT_TRANSLATE_NOOP("sftpDialog", "开始时间"),
        QT_TRANSLATE_NOOP("sftpDialog", "结束时间"), QT_TRANSLATE_NOOP("sftpDialog", "状态")};
    // Name and destination start wide and can be widened by the user; the other columns are
    // fixed, at least as wide as their header in the language shown. The last one takes the
    // room left over.
    static const int widths[ColumnCount] = {180, 260, 110, 80, 100, 90, 90, 80};
    QHeaderView *header = m_queueTable->horizontalHeader();
    header->setStretchLastSection(true);
    for (int column = 0; column < ColumnCount; ++column) {
        m_queueTable->setHorizontalHeaderItem(column, new QTableWidgetItem);
        const bool resizable = column == NameColumn || column == DestinationColumn;
        header->setSectionResizeMode(column, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        m_queueTable->setColumnWidth(column, widths[column]);
        TranslationManager::registerText(m_queueTable, QString::fromUtf8(headers[column]),
                                         [column, resizable](QObject *target, const QString &text) {
            auto *table = static_cast<QTableWidget *>(target);
            table->horizontalHeaderItem(column)->setText(text);
            if (!resizable) {
                const int needed = table->horizontalHeader()->fontMetrics().horizontalAdvance(text) + 24;
                table->setColumnWidth(column, qMax(widths[column], needed));
            }
        }, kContext);
    }
    m_queueTable->verticalHeader()->hide();
    m_queueTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_queueTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_queueTable->setAlternatingRowColors(true);
    m_queueTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // One action for the button, the row menu and the Delete key.
    auto *cancelAction = m_cancelAction = new QAction(m_queueTable);
    cancelAction->setShortcut(QKeySequence::Delete);
    cancelAction->setShortcutContext(Qt::WidgetShortcut);
    TranslationManager::registerText(cancelAction, QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "取消传输")),
                                     [](QObject *target, const QString &text) {
        static_cast<QAction *>(target)->setText(text);
    }, kContext);
    connect(cancelAction, &QAction::triggered, this, &SftpDialog::cancelSelectedTransfers);
    m_queueTable->addAction(cancelAction);
    m_queueTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_cancelTransferButton = new QPushButton(this);
    m_cancelTransferButton->setObjectName(QStringLiteral("cancelTransfer"));
    TranslationManager::registerButton(m_cancelTransferButton,
                                       QStringLiteral(QT_TRANSLATE_NOOP("sftpDialog", "取消传输")), kContext);
    connect(m_cancelTransferButton, &QPushButton::clicked, this, &SftpDialog::cancelSelectedTransfers);
    connect(m_queueTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SftpDialog::updateCancelAction);
    updateCancelAction();
}

void SftpDialog::updateCancelAction()
{
    bool any = false;
    for (const QModelIndex &index : m_queueTable->selectionModel()->selectedRows()) {
        const int taskId = m_queueTable->item(index.row(), NameColumn)->data(Qt::UserRole).toInt();
        any = any || (m_activeTasks.contains(taskId) && !m_cancelRequested.contains(taskId));
    }
    m_cancelTransferButton->setEnabled(any);
    m_cancelAction->setEnabled(any);
}

void SftpDialog::cancelSelectedTransfers()
{
    for (const QModelIndex &index : m_queueTable->selectionModel()->selectedRows()) {
        const int taskId = m_queueTable->item(index.row(), NameColumn)->data(Qt::UserRole).toInt();
        if (!m_activeTasks.contains(taskId) || m_cancelRequested.contains(taskId))
            continue;
        m_cancelRequested.insert(taskId);
        m_controller->cancelTask(taskId);
        m_queueTable->item(index.row(), StatusColumn)->setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "正在取消")));
    }
    updateCancelAction();
}

void SftpDialog::onCollision(int taskId, const QString &target)
{
    m_collisions.append({taskId, target});
    askNextCollision();
}

void SftpDialog::askNextCollision()
{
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
            const int answer = box->clickedButton() == overwrite ? SftpWorker::Overwrite
                             : box->clickedButton() == rename    ? SftpWorker::Rename
                                                                 : SftpWorker::Skip;
            if (box->checkBox()->isChecked())
                m_collisionForAll = answer;
            controller->answerCollision(id, path, answer);
            m_askingCollision = false;
            QTimer::singleShot(0, this, &SftpDialog::askNextCollision);
        });
        box->open();
    }
}

void SftpDialog::offerUnfinished()
{
    const QList<TransferJournal::Entry> unfinished = std::exchange(m_unfinished, {});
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
    connect(box, &QMessageBox::finished, this, [this, box, resume, unfinished] {
        const bool again = box->clickedButton() == resume;
        for (const TransferJournal::Entry &entry : unfinished) {
            // Started again under a new entry; what was already moved is continued.
            m_journal->remove(entry.id);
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
    if (m_closeConfirmed || m_activeTasks.isEmpty())
        return true;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "传输尚未完成")));
    box.setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "还有 %1 个传输没有完成。关闭窗口会取消它们。")).arg(m_activeTasks.size()));
    QPushButton *close = box.addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "取消传输并关闭")), QMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(tx(QT_TRANSLATE_NOOP("sftpDialog", "继续传输")), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    m_closeConfirmed = box.clickedButton() == close;
    return m_closeConfirmed;
}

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

void SftpDialog::scheduleRefresh()
{
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshScheduled = false;
        refreshLocalDir(m_localPathEdit->text());
        if (m_controller->isValid() && !m_remoteListedPath.isEmpty())
            refreshRemoteDir(m_remoteListedPath);
    });
}

int SftpDialog::addTransferItem(int taskId, const QString &name, const QString &destination, qint64 totalBytes)
{
    if (m_taskRows.contains(taskId))
        return m_taskRows.value(taskId);

    const int row = m_queueTable->rowCount();
    m_queueTable->insertRow(row);
    const QDateTime now = QDateTime::currentDateTime();
    m_taskRows.insert(taskId, row);
    m_taskStartTimes.insert(taskId, now);
    m_taskTotals.insert(taskId, totalBytes);
    m_activeTasks.insert(taskId);

    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setData(Qt::UserRole, taskId);
    m_queueTable->setItem(row, NameColumn, nameItem);
    m_queueTable->setItem(row, DestinationColumn, new QTableWidgetItem(destination));
    auto *bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setAlignment(Qt::AlignCenter);
    bar->setTextVisible(true);
    bar->setFormat(totalBytes > 0 ? QStringLiteral("%p%") : QStringLiteral("--"));
    m_queueTable->setCellWidget(row, ProgressColumn, bar);
    m_queueTable->setItem(row, DurationColumn, new QTableWidgetItem(QStringLiteral("0 s")));
    m_queueTable->setItem(row, SpeedColumn, new QTableWidgetItem(QStringLiteral("--")));
    m_queueTable->setItem(row, StartColumn, new QTableWidgetItem(now.toString(kClock)));
    m_queueTable->setItem(row, EndColumn, new QTableWidgetItem(QStringLiteral("--")));
    m_queueTable->setItem(row, StatusColumn, new QTableWidgetItem(tx(QT_TRANSLATE_NOOP("sftpDialog", "准备中"))));
    m_queueTable->setRowHeight(row, 28);
    updateCancelAction();
    return row;
}

void SftpDialog::onTransferStarted(int taskId, const QString &title, const QString &destination)
{
    const int row = addTransferItem(taskId, title, destination, -1);
    m_taskRows.insert(taskId, row);
    m_taskStartTimes.insert(taskId, QDateTime::currentDateTime());
    m_taskLastEstimates.remove(taskId);
}

void SftpDialog::onTransferProgress(int taskId, qint64 done, qint64 total)
{
    if (!m_taskRows.contains(taskId))
        return;
    const int row = m_taskRows.value(taskId);
    auto *bar = qobject_cast<QProgressBar *>(m_queueTable->cellWidget(row, ProgressColumn));

    qint64 d = qMax(done, qint64(0));
    if (total < 1) {
        bar->setValue(0);
        bar->setFormat(QStringLiteral("--"));
    } else {
        d = qMin(d, total);
        const int percent = int(qBound(qint64(0), d * 100 / total, qint64(100)));
        bar->setValue(percent);
        bar->setFormat(QStringLiteral("%1%").arg(percent));
    }

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime start = m_taskStartTimes.value(taskId);
    const qint64 elapsed = start.isValid() ? start.msecsTo(now) : 0;
    m_queueTable->item(row, DurationColumn)->setText(formatDuration(elapsed / 1000));

    const bool hasSpeed = elapsed > 0 && d > 0;
    const double speed = hasSpeed ? double(d) * 1000.0 / double(elapsed) : 0.0;
    m_queueTable->item(row, SpeedColumn)->setText(hasSpeed ? formatSpeed(speed) : QStringLiteral("--"));

    const QDateTime lastEstimate = m_taskLastEstimates.value(taskId);
    if (!lastEstimate.isValid() || lastEstimate.msecsTo(now) >= m_estimateIntervalMs) {
        QString end = QStringLiteral("--");
        if (d < total && hasSpeed)
            end = now.addSecs(qint64(double(total - d) / speed)).toString(kClock);
        m_queueTable->item(row, EndColumn)->setText(end);
        m_taskLastEstimates.insert(taskId, now);
    }
    if (!m_cancelRequested.contains(taskId))
        m_queueTable->item(row, StatusColumn)->setText(tx(QT_TRANSLATE_NOOP("sftpDialog", "传输中")));
}

void SftpDialog::onTransferFinished(int taskId, bool ok, const QString &error)
{
    if (!m_taskRows.contains(taskId))
        return;
    const int row = m_taskRows.value(taskId);
    m_activeTasks.remove(taskId);
    const bool cancelled = !ok && m_cancelRequested.remove(taskId);
    // Kept for a later window unless it ended well or the user cancelled it.
    if (ok || cancelled)
        m_journal->remove(m_journalIds.take(taskId));
    if (m_activeTasks.isEmpty())
        m_collisionForAll.reset();
    auto *bar = qobject_cast<QProgressBar *>(m_queueTable->cellWidget(row, ProgressColumn));
    const QString failed = cancelled ? tx(QT_TRANSLATE_NOOP("sftpDialog", "已取消")) : tx(QT_TRANSLATE_NOOP("sftpDialog", "失败"));
    if (ok && !error.isEmpty()) {
        // Skipped: nothing moved, so no full bar beside the note.
        bar->setValue(0);
        bar->setFormat(error);
        bar->setEnabled(false);
    } else if (ok) {
        bar->setValue(100);
        bar->setFormat(QStringLiteral("100%"));
    } else {
        bar->setFormat(failed);
    }
    m_queueTable->item(row, EndColumn)->setText(QDateTime::currentDateTime().toString(kClock));
    QTableWidgetItem *status = m_queueTable->item(row, StatusColumn);
    // A task that ended well with a note (skipped) shows the note.
    status->setText(ok ? (error.isEmpty() ? tx(QT_TRANSLATE_NOOP("sftpDialog", "完成")) : error) : failed);
    // Escaped into a rich-text tip, so that no part of the text is taken for markup.
    status->setToolTip(!ok && !cancelled && !error.isEmpty() ? QStringLiteral("<qt>%1</qt>").arg(error.toHtmlEscaped())
                                                             : QString());
    if (cancelled) {
        m_queueTable->item(row, SpeedColumn)->setText(QStringLiteral("--"));
    } else if (!ok) {
        m_queueTable->item(row, SpeedColumn)->setText(QStringLiteral("--"));
        // The reason also goes to the status log, where it can be read without hovering.
        if (!error.isEmpty())
            appendStatus(tx(QT_TRANSLATE_NOOP("sftpDialog", "传输失败：%1（%2）"))
                             .arg(m_queueTable->item(row, NameColumn)->text(), error));
    }

    updateCancelAction();
    scheduleRefresh();
}

QString SftpDialog::formatDuration(qint64 seconds)
{
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(two(m), two(s));
    return QStringLiteral("%1:%2:%3").arg(two(h), two(m), two(s));
}

QString SftpDialog::formatSpeed(double bytesPerSecond)
{
    if (bytesPerSecond <= 0)
        return QStringLiteral("--");
    if (bytesPerSecond >= 1048576.0)
        return QStringLiteral("%1 MB/s").arg(QString::number(bytesPerSecond / 1048576.0, 'f', 2));
    if (bytesPerSecond >= 1024.0)
        return QStringLiteral("%1 KB/s").arg(QString::number(bytesPerSecond / 1024.0, 'f', 1));
    return QStringLiteral("%1 B/s").arg(QString::number(bytesPerSecond, 'f', 0));
}

QString SftpDialog::sizeToString(qint64 bytes) const
{
    if (bytes <= 1023)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes <= 1048575)
        return QStringLiteral("%1 KB").arg(QString::number(double(bytes) / 1024.0, 'f', 1));
    if (bytes <= 1073741823)
        return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / 1048576.0, 'f', 1));
    return QStringLiteral("%1 GB").arg(QString::number(double(bytes) / 1073741824.0, 'f', 1));
}
