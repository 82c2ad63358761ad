/*
 * Shows a remote entry's details as selectable plain-text rows and lets the user edit its
 * permissions. Nine checkboxes and an octal field mirror each other. m_original holds the entry's
 * twelve low mode bits, so permissionsChanged can compare against them. m_special carries the
 * setuid, setgid and sticky bits, which have no checkbox. Those bits pass through permissions()
 * unchanged, and only a four-digit octal entry can change them.
 */
#include "RemotePropertiesDialog.h"

#include "LocaleText.h"
#include "TranslationManager.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QString tx(const char *key)
{
    return TranslationManager::translate(QStringLiteral("sftpDialog"), QString::fromUtf8(key));
}

// Zero or a negative value (the server sent no time) shows as "--"; anything else is shown in
// local time.
QString timeText(qint64 seconds)
{
    return seconds > 0 ? QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                       : QStringLiteral("--");
}

// Plain text, so a name holding markup characters shows as it is; selectable, so names and paths
// can be copied.
QLabel *selectable(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Masking with 07777 drops the file-type bits: a regular file's 0100644 gives m_original 0644,
// which the checkboxes can reproduce, so permissionsChanged starts false.
RemotePropertiesDialog::RemotePropertiesDialog(const RemoteFileInfo &info, QWidget *parent)
    : QDialog(parent)
    , m_original(info.mode & 07777)
    , m_special(info.mode & 07000)
{
    setWindowTitle(tx(QT_TRANSLATE_NOOP("sftpDialog", "属性 - %1")).arg(info.name));
    auto *form = new QFormLayout;
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "名称：")), selectable(info.name));
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "位置：")), selectable(info.path));
    QString type = info.isDir ? tx(QT_TRANSLATE_NOOP("sftpDialog", "文件夹")) : tx(QT_TRANSLATE_NOOP("sftpDialog", "文件"));
    // A link keeps the folder or file word of what it leads to inside the link label.
    if (info.isLink)
        type = tx(QT_TRANSLATE_NOOP("sftpDialog", "符号链接（指向%1）")).arg(type);
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "类型：")), selectable(type));
    if (!info.isDir)
        form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "大小：")),
                     selectable(QStringLiteral("%1 (%2)").arg(LocaleText::dataSize(info.size)).arg(info.size)));
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "修改时间：")), selectable(timeText(info.mtimeSeconds)));
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "访问时间：")), selectable(timeText(info.atimeSeconds)));
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "所有者：")), selectable(info.owner.isEmpty() ? QStringLiteral("--") : info.owner));
    form->addRow(tx(QT_TRANSLATE_NOOP("sftpDialog", "组：")), selectable(info.group.isEmpty() ? QStringLiteral("--") : info.group));

    auto *permissions = new QGroupBox(tx(QT_TRANSLATE_NOOP("sftpDialog", "权限")));
    auto *grid = new QGridLayout(permissions);
    const char *const columns[3] = {QT_TRANSLATE_NOOP("sftpDialog", "读取"), QT_TRANSLATE_NOOP("sftpDialog", "写入"),
                                    QT_TRANSLATE_NOOP("sftpDialog", "执行")};
    const char *const rows[3] = {QT_TRANSLATE_NOOP("sftpDialog", "所有者"), QT_TRANSLATE_NOOP("sftpDialog", "组"),
                                 QT_TRANSLATE_NOOP("sftpDialog", "其他人")};
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(tx(columns[column])), 0, column + 1, Qt::AlignCenter);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tx(rows[row])), row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            // bit runs from owner read (0) to others execute (8), and 0400 >> bit is its mask:
            // group row 1, write column 1 gives bit 4, mask 020.
            const int bit = row * 3 + column;
            auto *box = new QCheckBox;
            box->setObjectName(QStringLiteral("permission%1").arg(bit));
            box->setChecked(m_original & (0400u >> bit));
            // Each toggle rewrites the octal field, so the number follows the boxes.
            connect(box, &QCheckBox::toggled, this, &RemotePropertiesDialog::showOctal);
            grid->addWidget(box, row + 1, column + 1, Qt::AlignCenter);
            m_bits[bit] = box;
        }
    }
    m_octal = new QLineEdit;
    m_octal->setObjectName(QStringLiteral("octalPermissions"));
    // Only three or four octal digits can be typed. textEdited fires on user edits but not on
    // showOctal's setText, so the two updates never feed each other.
    m_octal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-7]{3,4}")), m_octal));
    m_octal->setMaxLength(4);
    connect(m_octal, &QLineEdit::textEdited, this, &RemotePropertiesDialog::takeOctal);
    grid->addWidget(new QLabel(tx(QT_TRANSLATE_NOOP("sftpDialog", "八进制："))), 4, 0);
    grid->addWidget(m_octal, 4, 1, 1, 3);
    // Without the mode from the server there is nothing to change from.
    permissions->setEnabled(info.mode != 0);
    // Fills the field from the boxes just set.
    showOctal();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(permissions);
    layout->addWidget(buttons);
}

quint32 RemotePropertiesDialog::permissions() const
{
    // Starts from the special bits, which have no checkbox, so they are kept.
    quint32 mode = m_special;
    for (int bit = 0; bit < 9; ++bit) {
        if (m_bits[bit]->isChecked())
            mode |= 0400u >> bit;
    }
    return mode;
}

void RemotePropertiesDialog::showOctal()
{
    const quint32 mode = permissions();
    // A fourth digit appears only when a special bit is set: 04755 shows "4755", 0644 shows "644".
    m_octal->setText(QString::number(mode, 8).rightJustified(mode > 0777 ? 4 : 3, QLatin1Char('0')));
}

void RemotePropertiesDialog::takeOctal(const QString &text)
{
    // Text of one or two digits is ignored, so typing a new number does not clear the boxes
    // midway. With three digits the special bits become 0: replacing "4755" by "755" clears
    // setuid.
    if (text.size() < 3)
        return;
    const quint32 mode = text.toUInt(nullptr, 8);
    m_special = mode & 07000;
    for (int bit = 0; bit < 9; ++bit) {
        // Blocking toggled keeps showOctal from rewriting the text being typed; "0755" would
        // otherwise jump to "755" under the cursor.
        const QSignalBlocker quiet(m_bits[bit]);
        m_bits[bit]->setChecked(mode & (0400u >> bit));
    }
}
