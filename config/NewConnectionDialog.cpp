/*
 * Collects a new connection in one dialog: host, port, user and password rows, login method
 * fields, and folded jump-host and forwarding fields. It is prefilled from the stored default
 * session. On connect it builds a SessionInfo, lets each field group add its part, then emits
 * newConnectionRequested with the save choice before closing. setGroup() must come before connect
 * for the group to be stored.
 */
#include "NewConnectionDialog.h"

#include "SessionAuthFields.h"
#include "SessionStore.h"
#include "SessionTunnelFields.h"
#include "TranslationManager.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kContext = QStringLiteral("sshInitDialog");

// Looks the text up once at the time of the call, in the same context that the registered widgets
// use.
QString translated(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

// A resource that does not load leaves the label without a picture; its row still lays out.
QLabel *iconLabel(const QString &resource, Qt::AspectRatioMode aspect, Qt::TransformationMode transform)
{
    auto *label = new QLabel;
    label->setProperty("class", QStringLiteral("inputIcon"));
    const QPixmap icon(resource);
    if (!icon.isNull())
        label->setPixmap(icon.scaled(22, 22, aspect, transform));
    return label;
}

QLineEdit *inputBox(const char *placeholderKey)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("inputBox"));
    edit->setPlaceholderText(translated(placeholderKey));
    return edit;
}

// trailing is optional and sits after the edit, as the eye button does on the password row.
QWidget *inputRow(QLabel *icon, QLineEdit *edit, QWidget *trailing = nullptr)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(10);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(icon);
    layout->addWidget(edit);
    if (trailing)
        layout->addWidget(trailing);
    return row;
}

QLabel *caption(const QString &key)
{
    auto *label = new QLabel;
    // The text comes only from the registration; the label is built empty.
    TranslationManager::registerLabel(label, key, kContext);
    return label;
}

} // namespace

NewConnectionDialog::NewConnectionDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("sshinitDialog"));
    setWindowTitle(QStringLiteral("VelmoShell"));
    setMinimumSize(440, 420);

    m_hostEdit = inputBox(QT_TRANSLATE_NOOP("sshInitDialog", "例如：192.168.1.10"));
    m_portEdit = inputBox(QT_TRANSLATE_NOOP("sshInitDialog", "默认 22"));
    m_userEdit = inputBox(QT_TRANSLATE_NOOP("sshInitDialog", "用户名"));
    m_passwordEdit = inputBox(QT_TRANSLATE_NOOP("sshInitDialog", "密码"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);

    m_eyeButton = new QToolButton;
    m_eyeButton->setObjectName(QStringLiteral("eyeButton"));
    m_eyeButton->setIcon(QIcon(QStringLiteral(":/VelmoShellicons/icons/visibility_off.png")));
    m_eyeButton->setIconSize(QSize(20, 20));
    m_eyeButton->setCheckable(true);
    m_eyeButton->setCursor(Qt::PointingHandCursor);

    m_connectButton = new QPushButton(QStringLiteral(" 连接"));
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    TranslationManager::registerButton(m_connectButton, QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "连接")),
                                       kContext);
    m_connectButton->setIconSize(QSize(24, 24));
    m_connectButton->setMinimumHeight(48);
    // Enter anywhere in the dialog connects (not the key file's browse button).
    m_connectButton->setDefault(true);

    m_saveCheck = new QCheckBox;
    m_saveCheck->setObjectName(QStringLiteral("saveSessionCheck"));
    // Checked from the start, so a connection is saved as a session unless the user clears the
    // box.
    m_saveCheck->setChecked(true);
    TranslationManager::registerText(
        m_saveCheck, QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "登录成功后保存为会话")),
        [](QObject *target, const QString &text) { static_cast<QCheckBox *>(target)->setText(text); }, kContext);

    QWidget *hostRow = inputRow(iconLabel(QStringLiteral(":/VelmoShellicons/icons/host.png"), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation),
                                m_hostEdit);
    hostRow->setObjectName(QStringLiteral("iconRow"));
    QWidget *portRow = inputRow(iconLabel(QStringLiteral(":/VelmoShellicons/icons/menu.png"), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation),
                                m_portEdit);
    QWidget *userRow = inputRow(iconLabel(QStringLiteral(":/VelmoShellicons/icons/account_circle.png"),
                                          Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                m_userEdit);
    QWidget *passwordRow = inputRow(iconLabel(QStringLiteral(":/VelmoShellicons/icons/lock.png"),
                                              Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                    m_passwordEdit, m_eyeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "主机："))));
    layout->addWidget(hostRow);
    layout->addWidget(caption(QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "端口："))));
    layout->addWidget(portRow);
    layout->addWidget(caption(QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "用户名："))));
    layout->addWidget(userRow);
    layout->addWidget(caption(QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "密码："))));
    layout->addWidget(passwordRow);
    layout->addWidget(caption(QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "登录方式："))));
    m_authFields = new SessionAuthFields(this);
    layout->addWidget(m_authFields);
    // Jump hosts and forwards are for the few: folded away until asked for.
    auto *tunnelsToggle = new QToolButton(this);
    tunnelsToggle->setObjectName(QStringLiteral("tunnelsToggle"));
    tunnelsToggle->setCheckable(true);
    tunnelsToggle->setArrowType(Qt::RightArrow);
    tunnelsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TranslationManager::registerText(
        tunnelsToggle, QStringLiteral(QT_TRANSLATE_NOOP("sshInitDialog", "跳板机与端口转发")),
        [](QObject *target, const QString &text) { static_cast<QToolButton *>(target)->setText(text); }, kContext);
    m_tunnelFields = new SessionTunnelFields(this);
    m_tunnelFields->setVisible(false);
    connect(tunnelsToggle, &QToolButton::toggled, this, [this, tunnelsToggle](bool open) {
        tunnelsToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_tunnelFields->setVisible(open);
        // adjustSize() stops at two thirds of the screen and the fixed minimum size keeps the
        // layout from asking for more, which squeezed the folded-out rows over each other.
        this->layout()->activate();
        // The width stays as it is unless the layout now needs more, and the height grows to what
        // the unfolded rows ask for but never below the dialog's minimum.
        resize(qMax(width(), this->layout()->minimumSize().width()),
               qMax(minimumHeight(), this->layout()->minimumSize().height()));
    });
    layout->addWidget(tunnelsToggle);
    layout->addWidget(m_tunnelFields);
    layout->addWidget(m_saveCheck);
    layout->addSpacing(15);
    layout->addWidget(m_connectButton);
    layout->addSpacing(10);

    connect(m_eyeButton, &QToolButton::clicked, this, &NewConnectionDialog::onEyeClicked);
    // clicked carries a bool that onConnect ignores; the connect button is the dialog's default,
    // so Enter ends up here too.
    connect(m_connectButton, &QPushButton::clicked, this, &NewConnectionDialog::onConnect);
    loadSettings();
}

void NewConnectionDialog::setGroup(const QString &group)
{
    m_group = group;
}

void NewConnectionDialog::onEyeClicked()
{
    const bool visible = m_eyeButton->isChecked();
    m_passwordEdit->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
    m_eyeButton->setIcon(QIcon(visible ? QStringLiteral(":/VelmoShellicons/icons/visibility.png")
                                       : QStringLiteral(":/VelmoShellicons/icons/visibility_off.png")));
}

void NewConnectionDialog::onConnect(bool)
{
    m_host = m_hostEdit->text();
    // Empty or non-numeric port text gives 0, which is passed on as it is.
    m_port = m_portEdit->text().toInt(nullptr, 10);
    m_username = m_userEdit->text();
    m_password = m_passwordEdit->text();
    // Returning without accept() keeps the dialog open with the user's input in place.
    if (m_host.isEmpty() || m_username.isEmpty()) {
        QMessageBox::warning(this, translated(QT_TRANSLATE_NOOP("sshInitDialog", "错误")),
                             translated(QT_TRANSLATE_NOOP("sshInitDialog", "主机和用户名不能为空！")), QMessageBox::Ok);
        return;
    }

    SessionInfo info;
    // The session takes the host as its name.
    info.name = m_host;
    info.host = m_host;
    info.port = m_port;
    info.username = m_username;
    info.password = m_password;
    // The login fields are saved before the tunnel check; when confirm() refuses, nothing is
    // emitted, info is dropped and the dialog stays open.
    m_authFields->save(info);
    if (!m_tunnelFields->confirm(this))
        return;
    m_tunnelFields->save(info);
    // Empty unless setGroup() was called before connecting.
    info.group = m_group;
    // The signal goes out before accept(), so it is emitted while the dialog is still open.
    emit newConnectionRequested(info, m_saveCheck->isChecked());
    accept();
}

// Called at the end of the constructor, once every field it fills exists.
void NewConnectionDialog::loadSettings()
{
    // A new connection starts from the default connection settings.
    SessionInfo defaults = SessionStore::loadDefaultSession();
    m_hostEdit->setText(defaults.host);
    // The default port is written as decimal text, so onConnect reads the same number back if it
    // is left alone.
    m_portEdit->setText(QString::number(defaults.port));
    m_userEdit->setText(defaults.username);
    m_passwordEdit->setText(defaults.password);
    // The settings dialog has no login choice for them: without one, OpenSSH's way is tried.
    if (defaults.auth.isEmpty())
        defaults.auth = QStringLiteral("automatic");
    m_authFields->load(defaults);
}
