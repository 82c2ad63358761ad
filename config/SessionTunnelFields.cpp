/*
 * An editor for a session's tunnel settings: a jump-host line, a table of port forwards with a
 * kind chooser in each row, and X11 and forward-only check boxes. load fills the widgets from a
 * SessionInfo and save writes them back, while confirm walks the same rows and stops at the first
 * one that fails or needs the user's consent. Every row is read through rowForward, which builds a
 * PortForward from the cells and leaves the final verdict to PortForward::parse. Column widths
 * come from fitColumns, which runs on every viewport resize through eventFilter, and also once per
 * batch through scheduleFit after rows are added or titles are translated again.
 */
#include "SessionTunnelFields.h"

#include "PortForward.h"
#include "TranslationManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// The same context string as every QT_TRANSLATE_NOOP in this file, so the registered and
// translated texts are looked up under the context they were extracted with.
const QString kContext = QStringLiteral("SessionTunnelFields");

// The table's column indexes in order; ColumnCount (5) also sizes the table and the width array in
// fitColumns.
enum Column { KindColumn, BindAddressColumn, BindPortColumn, TargetHostColumn, TargetPortColumn, ColumnCount };

// Gives the text in the current language at the moment of the call; used for message boxes, which
// are built anew each time they are shown.
QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// The setter casts the target back to a check box, so TranslationManager can set its text whenever
// a language is applied.
void registerCheck(QCheckBox *box, const char *key)
{
    TranslationManager::registerText(
        box, QString::fromUtf8(key), [](QObject *target, const QString &text) { static_cast<QCheckBox *>(target)->setText(text); },
        kContext);
}

// A cell that was never filled has no item and reads as empty; surrounding spaces never count.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

SessionTunnelFields::SessionTunnelFields(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *jumpLabel = new QLabel(this);
    TranslationManager::registerLabel(jumpLabel, QStringLiteral(QT_TRANSLATE_NOOP("SessionTunnelFields", "跳板机：")), kContext);
    m_jumpHosts = new QLineEdit(this);
    m_jumpHosts->setObjectName(QStringLiteral("jumpHostsEdit"));
    TranslationManager::registerPlaceholder(
        m_jumpHosts, QStringLiteral(QT_TRANSLATE_NOOP("SessionTunnelFields", "会话名称或 用户@主机:端口，多个按顺序用逗号分隔")),
        kContext);
    jumpLabel->setBuddy(m_jumpHosts);
    layout->addWidget(jumpLabel);
    layout->addWidget(m_jumpHosts);

    auto *forwardLabel = new QLabel(this);
    TranslationManager::registerLabel(forwardLabel, QStringLiteral(QT_TRANSLATE_NOOP("SessionTunnelFields", "端口转发：")), kContext);
    layout->addWidget(forwardLabel);
    // Starts with no rows; insertRow appends each forward.
    m_forwards = new QTableWidget(0, ColumnCount, this);
    m_forwards->setObjectName(QStringLiteral("forwardsTable"));
    m_forwards->verticalHeader()->hide();
    // Sized by fitColumns: every column as wide as its title and cells, whatever the language.
    m_forwards->horizontalHeader()->setStretchLastSection(false);
    m_forwards->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Resizes of the viewport reach eventFilter, which spreads the new width over the columns.
    m_forwards->viewport()->installEventFilter(this);
    m_forwards->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_forwards->setMinimumHeight(110);
    const char *const headers[] = {QT_TRANSLATE_NOOP("SessionTunnelFields", "类型"),
                                   QT_TRANSLATE_NOOP("SessionTunnelFields", "监听地址"),
                                   QT_TRANSLATE_NOOP("SessionTunnelFields", "监听端口"),
                                   QT_TRANSLATE_NOOP("SessionTunnelFields", "目标主机"),
                                   QT_TRANSLATE_NOOP("SessionTunnelFields", "目标端口")};
    // Each header item is created empty and gets its text from the registered setter; that setter
    // also queues a refit, because titles in another language have other widths.
    for (int column = 0; column < ColumnCount; ++column) {
        m_forwards->setHorizontalHeaderItem(column, new QTableWidgetItem);
        TranslationManager::registerText(
            m_forwards, QString::fromUtf8(headers[column]),
            [this, column](QObject *target, const QString &text) {
                static_cast<QTableWidget *>(target)->horizontalHeaderItem(column)->setText(text);
                scheduleFit();
            },
            kContext);
    }
    layout->addWidget(m_forwards);

    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(this);
    add->setObjectName(QStringLiteral("addForwardButton"));
    TranslationManager::registerButton(add, QStringLiteral(QT_TRANSLATE_NOOP("SessionTunnelFields", "添加转发")), kContext);
    auto *remove = new QPushButton(this);
    remove->setObjectName(QStringLiteral("removeForwardButton"));
    TranslationManager::registerButton(remove, QStringLiteral(QT_TRANSLATE_NOOP("SessionTunnelFields", "删除转发")), kContext);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_x11 = new QCheckBox(this);
    m_x11->setObjectName(QStringLiteral("x11Check"));
    registerCheck(m_x11, QT_TRANSLATE_NOOP("SessionTunnelFields", "X11 转发（远程图形程序显示在本机）"));
    m_forwardOnly = new QCheckBox(this);
    m_forwardOnly->setObjectName(QStringLiteral("forwardOnlyCheck"));
    registerCheck(m_forwardOnly, QT_TRANSLATE_NOOP("SessionTunnelFields", "只转发端口，不打开终端"));
    layout->addWidget(m_x11);
    layout->addWidget(m_forwardOnly);

    connect(add, &QPushButton::clicked, this, &SessionTunnelFields::addForward);
    connect(remove, &QPushButton::clicked, this, &SessionTunnelFields::removeForward);
}

bool SessionTunnelFields::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_forwards->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The event is passed on after fitting, so the table still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// std::exchange returns the old flag: true means a fit is already queued. For example, load with
// three forwards calls this three times and runs a single fit.
void SessionTunnelFields::scheduleFit()
{
    // Once after a language switch has changed every title and choice.
    if (std::exchange(m_fitScheduled, true))
        return;
    // A zero-delay timer fires only after the current event has been handled, once every title and
    // row is in place.
    QTimer::singleShot(0, this, [this] {
        m_fitScheduled = false;
        fitColumns();
        // A window already open grows to keep the table whole: a dialog's own minimum size keeps
        // its layout from asking for it.
        QWidget *top = window();
        // Nothing to grow when this widget is its own window, the window is hidden, or the window
        // has no layout.
        if (top == this || !top->isVisible() || !top->layout())
            return;
        // From this widget up, so the dialog's layout sees the table's new minimum now.
        layout()->activate();
        top->layout()->activate();
        // The width the dialog's layout needs, now that the table's minimum width has been raised
        // by fitColumns.
        const int wanted = top->layout()->totalMinimumSize().width();
        if (top->width() < wanted)
            top->resize(wanted, top->height());
    });
}

void SessionTunnelFields::fitColumns()
{
    QHeaderView *header = m_forwards->horizontalHeader();
    int widths[ColumnCount];
    int needed = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        // Each column is as wide as the wider of its title and its widest cell.
        widths[column] = qMax(header->sectionSizeHint(column),
                              static_cast<const QAbstractItemView *>(m_forwards)->sizeHintForColumn(column));
        needed += widths[column];
    }
    // The table never gets narrower than its titles; addresses and hosts take what is left over.
    const int frame = 2 * m_forwards->frameWidth() + m_forwards->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_forwards->setMinimumWidth(needed + frame);
    // Spare width is split between the two free-text columns, with the odd pixel going to the
    // target host. For example, with a viewport of 500 and 421 needed, the spare is 79: the bind
    // address gets 39 and the target host 40. A viewport narrower than needed gives a spare of 0.
    const int spare = qMax(0, m_forwards->viewport()->width() - needed);
    widths[BindAddressColumn] += spare / 2;
    widths[TargetHostColumn] += spare - spare / 2;
    for (int column = 0; column < ColumnCount; ++column)
        header->resizeSection(column, widths[column]);
}

void SessionTunnelFields::load(const SessionInfo &info)
{
    m_jumpHosts->setText(info.jumpHosts);
    // Old rows, together with their kind choosers, are dropped before the session's forwards are
    // added.
    m_forwards->setRowCount(0);
    for (const PortForward &forward : PortForward::fromSpecs(info.forwards))
        insertRow(forward);
    m_x11->setChecked(info.x11);
    m_forwardOnly->setChecked(info.forwardOnly);
}

// Hops are split on commas, blank ones are dropped and each is trimmed: " a , ,b" is stored as
// "a,b". The forwards list is rebuilt from scratch, and rows that rowForward rejects are left out
// without a word.
void SessionTunnelFields::save(SessionInfo &info) const
{
    QStringList hops;
    for (const QString &hop : m_jumpHosts->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!hop.trimmed().isEmpty())
            hops.append(hop.trimmed());
    }
    info.jumpHosts = hops.join(QLatin1Char(','));
    info.forwards.clear();
    for (int row = 0; row < m_forwards->rowCount(); ++row) {
        PortForward forward;
        if (rowForward(row, &forward))
            info.forwards.append(forward.spec());
    }
    info.x11 = m_x11->isChecked();
    info.forwardOnly = m_forwardOnly->isChecked();
}

// Only an invalid row (shown with a warning) or a forward that listens beyond loopback can stop
// it. The question defaults to No, so only an explicit Yes lets that row pass. Both cases select
// the row first, so the user sees which one is meant.
bool SessionTunnelFields::confirm(QWidget *asker)
{
    for (int row = 0; row < m_forwards->rowCount(); ++row) {
        PortForward forward;
        if (!rowForward(row, &forward)) {
            m_forwards->selectRow(row);
            QMessageBox::warning(asker, tx(QT_TRANSLATE_NOOP("SessionTunnelFields", "端口转发")),
                                 tx(QT_TRANSLATE_NOOP("SessionTunnelFields", "第 %1 行的端口转发不完整或端口无效。")).arg(row + 1));
            return false;
        }
        if (forward.bindsLoopback())
            continue;
        // Anyone who can reach that address can then use the tunnel.
        m_forwards->selectRow(row);
        const auto answer = QMessageBox::question(
            asker, tx(QT_TRANSLATE_NOOP("SessionTunnelFields", "端口转发")),
            tx(QT_TRANSLATE_NOOP("SessionTunnelFields", "转发 %1 将在 %2 上监听，其他计算机也可能通过它连接。仍要这样设置吗？"))
                .arg(forward.argument(), forward.bindAddress),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return true;
}

void SessionTunnelFields::addForward()
{
    PortForward forward;
    insertRow(forward);
    // The cursor lands in the new last row's listen-port column, which rowForward requires for
    // every kind.
    m_forwards->setCurrentCell(m_forwards->rowCount() - 1, BindPortColumn);
}

void SessionTunnelFields::removeForward()
{
    // currentRow is -1 when no row is current, and then nothing is removed.
    const int row = m_forwards->currentRow();
    if (row >= 0)
        m_forwards->removeRow(row);
}

// Appends a row at the end. The chooser's entries are in the order of PortForward::Kind, because
// its index is set from forward.kind and read back as a Kind by rowForward. A port of 0 is shown
// as an empty cell.
void SessionTunnelFields::insertRow(const PortForward &forward)
{
    const int row = m_forwards->rowCount();
    m_forwards->insertRow(row);
    auto *kind = new QComboBox(m_forwards);
    const char *const kinds[] = {QT_TRANSLATE_NOOP("SessionTunnelFields", "本地 (-L)"),
                                 QT_TRANSLATE_NOOP("SessionTunnelFields", "远程 (-R)"),
                                 QT_TRANSLATE_NOOP("SessionTunnelFields", "动态 SOCKS (-D)")};
    for (int i = 0; i < 3; ++i) {
        kind->addItem(QString());
        TranslationManager::registerCombo(kind, i, QString::fromUtf8(kinds[i]), kContext);
    }
    kind->setCurrentIndex(forward.kind);
    m_forwards->setCellWidget(row, KindColumn, kind);
    m_forwards->setItem(row, BindAddressColumn, new QTableWidgetItem(forward.bindAddress));
    m_forwards->setItem(row, BindPortColumn, new QTableWidgetItem(forward.bindPort ? QString::number(forward.bindPort) : QString()));
    m_forwards->setItem(row, TargetHostColumn, new QTableWidgetItem(forward.targetHost));
    m_forwards->setItem(row, TargetPortColumn,
                        new QTableWidgetItem(forward.targetPort ? QString::number(forward.targetPort) : QString()));
    scheduleFit();
}

bool SessionTunnelFields::rowForward(int row, PortForward *forward) const
{
    // A row without a chooser is read as kind index 0.
    const auto *kind = qobject_cast<QComboBox *>(m_forwards->cellWidget(row, KindColumn));
    const auto k = PortForward::Kind(kind ? kind->currentIndex() : 0);
    PortForward f;
    f.kind = k;
    f.bindAddress = cellText(m_forwards, row, BindAddressColumn);
    f.targetHost = cellText(m_forwards, row, TargetHostColumn);
    bool ok = false;
    // An empty or non-numeric listen port makes the row invalid for every kind.
    f.bindPort = cellText(m_forwards, row, BindPortColumn).toInt(&ok);
    if (!ok)
        return false;
    if (k != PortForward::Dynamic) {
        f.targetPort = cellText(m_forwards, row, TargetPortColumn).toInt(&ok);
        if (!ok)
            return false;
    } else {
        // A dynamic forward has no target, so anything left in the target cells is ignored.
        f.targetHost.clear();
    }
    // The text form checks every rule once.
    return PortForward::parse(k, f.argument(), forward);
}
