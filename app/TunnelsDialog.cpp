/*
 * Shows a session's port forwards in a table that refreshes from the controller's status signal.
 * The constructor builds the widgets and registers each visible text with TranslationManager, so a
 * language change rewrites the title, headers and button. It then subscribes to the controller and
 * fills the table once from its current status. showStatus swaps between the empty-state label and
 * the table, and reuses cell items across refreshes.
 */
#include "TunnelsDialog.h"

#include "LocaleText.h"
#include "TerminalController.h"
#include "TranslationManager.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kContext = QStringLiteral("TunnelsDialog");

// Looks the key up under this dialog's translation context, so a dynamic text follows the same
// catalogue as the registered ones.
QString tx(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// Brackets an IPv6 host so its colons stay apart from the port: ("::1", 22) gives "[::1]:22",
// while ("db", 5432) gives "db:5432".
QString endpoint(const QString &host, int port)
{
    return (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host) + QLatin1Char(':')
        + QString::number(port);
}

// Marked for extraction only; the translation itself happens in the constructor's header
// callbacks. The order here must match the cells array in showStatus.
const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("TunnelsDialog", "类型"), QT_TRANSLATE_NOOP("TunnelsDialog", "监听"),
    QT_TRANSLATE_NOOP("TunnelsDialog", "目标"), QT_TRANSLATE_NOOP("TunnelsDialog", "状态"),
    QT_TRANSLATE_NOOP("TunnelsDialog", "连接"), QT_TRANSLATE_NOOP("TunnelsDialog", "发送"),
    QT_TRANSLATE_NOOP("TunnelsDialog", "接收"), QT_TRANSLATE_NOOP("TunnelsDialog", "说明"),
};
// Derived from the header array (8 entries), so the table width, the header loop and the cell loop
// all stay in step.
constexpr int kColumns = int(sizeof kHeaders / sizeof kHeaders[0]);

} // namespace

TunnelsDialog::TunnelsDialog(TerminalController *controller, const QString &sessionName, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("tunnelsDialog"));
    // The callback fills %1 with the session name captured by value, so a retranslated title still
    // names the session.
    TranslationManager::registerText(
        this, QStringLiteral(QT_TRANSLATE_NOOP("TunnelsDialog", "隧道 - %1")),
        [sessionName](QObject *target, const QString &text) { static_cast<QWidget *>(target)->setWindowTitle(text.arg(sessionName)); },
        kContext);
    resize(820, 300);

    auto *layout = new QVBoxLayout(this);
    m_empty = new QLabel(this);
    TranslationManager::registerLabel(m_empty, QStringLiteral(QT_TRANSLATE_NOOP("TunnelsDialog", "此会话没有端口转发。可在会话设置中添加。")),
                                      kContext);
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty);

    m_table = new QTableWidget(0, kColumns, this);
    m_table->setObjectName(QStringLiteral("tunnelsTable"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < kColumns; ++column) {
        // A header item must exist first, because horizontalHeaderItem() returns null for a column
        // that never got one, and the callback below dereferences it.
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        TranslationManager::registerText(
            m_table, QString::fromUtf8(kHeaders[column]),
            [column](QObject *target, const QString &text) {
                static_cast<QTableWidget *>(target)->horizontalHeaderItem(column)->setText(text);
            },
            kContext);
    }
    layout->addWidget(m_table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    TranslationManager::registerButton(buttons->button(QDialogButtonBox::Close),
                                       QStringLiteral(QT_TRANSLATE_NOOP("TunnelsDialog", "关闭")), kContext);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    if (controller) {
        // Each status change from the controller redraws the table, which is what keeps the view
        // current while the dialog is open.
        connect(controller, &TerminalController::forwardStatusChanged, this, &TunnelsDialog::showStatus);
        // The dialog shuts when the terminal's controller is destroyed, instead of showing figures
        // that can no longer change.
        connect(controller, &QObject::destroyed, this, &QDialog::close);
        showStatus(controller->forwardStatus());
    } else {
        // Without a controller there are no forwards, so the empty-state label is shown.
        showStatus({});
    }
}

void TunnelsDialog::showStatus(const QList<ForwardStatus> &status)
{
    // Exactly one of the label and the table is visible at a time.
    m_empty->setVisible(status.isEmpty());
    m_table->setVisible(!status.isEmpty());
    // Shrinking drops surplus rows. Growing adds rows whose cells are still null until the loop
    // below creates them.
    m_table->setRowCount(int(status.size()));
    for (int row = 0; row < status.size(); ++row) {
        const ForwardStatus &s = status.at(row);
        const PortForward &f = s.forward;
        QString kind;
        QString listen = endpoint(f.effectiveBindAddress(), f.bindPort);
        QString target = endpoint(f.targetHost, f.targetPort);
        switch (f.kind) {
        case PortForward::Local:
            kind = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "本地"));
            break;
        case PortForward::Remote:
            kind = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "远程"));
            // The listening port of a remote forward is on the server, so the address is labelled
            // as the server's.
            listen = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "服务器 %1")).arg(listen);
            break;
        case PortForward::Dynamic:
            kind = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "动态"));
            // A dynamic forward has no fixed target; each SOCKS client names its own.
            target = QStringLiteral("SOCKS");
            break;
        }
        QString state;
        switch (s.state) {
        case ForwardStatus::Starting:
            state = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "未连接"));
            break;
        case ForwardStatus::Listening:
            state = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "正在监听"));
            break;
        case ForwardStatus::Failed:
            state = tx(QT_TRANSLATE_NOOP("TunnelsDialog", "失败"));
            break;
        }
        const QString cells[] = {kind,
                                 listen,
                                 target,
                                 state,
                                 QString::number(s.connections),
                                 LocaleText::dataSize(s.bytesOut),
                                 LocaleText::dataSize(s.bytesIn),
                                 s.error};
        for (int column = 0; column < kColumns; ++column) {
            // Items survive across refreshes and are only created for cells that lack one, so a
            // refresh rewrites text rather than rebuilding the table.
            QTableWidgetItem *item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, column, item);
            }
            item->setText(cells[column]);
            // The stretched last column holds the error; the tooltip makes the full text readable
            // on hover.
            if (column == kColumns - 1)
                item->setToolTip(s.error);
        }
    }
}
