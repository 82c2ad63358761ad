/*
 * Edits a session's login method and key file. A combo box stores the method names as item data,
 * and a key-file row is shown only when the method can use a key. load fills the widgets from a
 * SessionInfo and remembers the key file it found. save writes the choice back and compares the
 * key file with that remembered path to decide whether a kept passphrase still applies. Labels are
 * registered with TranslationManager so they change with the language.
 */
#include "SessionAuthFields.h"

#include "TranslationManager.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stored values in the order of the choices.
const char *const kMethods[] = {"automatic", "password", "keyfile"};

} // namespace

SessionAuthFields::SessionAuthFields(QWidget *parent)
    : QWidget(parent)
{
    m_method = new QComboBox(this);
    m_method->setObjectName(QStringLiteral("authMethodCombo"));
    // The labels must be in the same order as kMethods, because item i pairs label i with stored
    // value i.
    const char *const labels[] = {QT_TRANSLATE_NOOP("SessionAuthFields", "自动（代理、密钥、密码）"),
                                  QT_TRANSLATE_NOOP("SessionAuthFields", "密码"),
                                  QT_TRANSLATE_NOOP("SessionAuthFields", "密钥文件")};
    for (int i = 0; i < 3; ++i) {
        m_method->addItem(QString(), QString::fromLatin1(kMethods[i]));
        // The lambda captures i, so a later retranslation rewrites the text of the same item.
        TranslationManager::registerText(
            m_method, QString::fromUtf8(labels[i]),
            [i](QObject *target, const QString &text) { static_cast<QComboBox *>(target)->setItemText(i, text); },
            QStringLiteral("SessionAuthFields"));
    }

    m_keyRow = new QWidget(this);
    m_keyFile = new QLineEdit(m_keyRow);
    m_keyFile->setObjectName(QStringLiteral("keyFileEdit"));
    TranslationManager::registerPlaceholder(
        m_keyFile, QStringLiteral(QT_TRANSLATE_NOOP("SessionAuthFields", "私钥文件路径")), QStringLiteral("SessionAuthFields"));
    auto *browse = new QPushButton(m_keyRow);
    browse->setObjectName(QStringLiteral("keyFileBrowse"));
    // Enter in a dialog around these fields confirms the dialog instead of opening the chooser.
    browse->setAutoDefault(false);
    TranslationManager::registerButton(browse, QStringLiteral(QT_TRANSLATE_NOOP("SessionAuthFields", "浏览...")),
                                       QStringLiteral("SessionAuthFields"));
    auto *row = new QHBoxLayout(m_keyRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_keyFile);
    row->addWidget(browse);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_method);
    layout->addWidget(m_keyRow);

    connect(browse, &QPushButton::clicked, this, &SessionAuthFields::browse);
    connect(m_method, &QComboBox::currentIndexChanged, this, &SessionAuthFields::updateKeyRow);
    // Sets the first visibility directly, because building the combo box does not change its
    // index.
    updateKeyRow();
}

void SessionAuthFields::load(const SessionInfo &info)
{
    // Sessions saved before the choice existed logged in with their password.
    const QString method = info.auth.isEmpty() ? QStringLiteral("password") : info.auth;
    // A stored value not found among the choices falls back to index 0, automatic.
    const int index = m_method->findData(method);
    m_method->setCurrentIndex(index >= 0 ? index : 0);
    m_keyFile->setText(info.keyfile);
    // Remembered so that save can tell whether the user picked a different key file.
    m_loadedKeyFile = info.keyfile;
    // Called directly because setCurrentIndex with the index already shown emits no
    // currentIndexChanged.
    updateKeyRow();
}

void SessionAuthFields::save(SessionInfo &info) const
{
    info.auth = m_method->currentData().toString();
    // The key file is trimmed before it is stored and before it is compared with the loaded one.
    info.keyfile = m_keyFile->text().trimmed();
    // Example: loading "~/.ssh/id_rsa" and saving "~/.ssh/id_ed25519" clears the passphrase;
    // saving the same path keeps it.
    if (info.keyfile != m_loadedKeyFile)
        info.passphrase.clear();
}

void SessionAuthFields::browse()
{
    // An empty field starts the chooser in .ssh under the home folder; otherwise it starts at the
    // path already typed.
    const QString start = m_keyFile->text().isEmpty() ? QDir::homePath() + QStringLiteral("/.ssh") : m_keyFile->text();
    const QString path = QFileDialog::getOpenFileName(
        this, TranslationManager::translate(QStringLiteral("SessionAuthFields"),
                                            QStringLiteral(QT_TRANSLATE_NOOP("SessionAuthFields", "选择私钥文件"))),
        start);
    // A cancelled dialog returns an empty path, which leaves the field unchanged.
    if (!path.isEmpty())
        m_keyFile->setText(path);
}

void SessionAuthFields::updateKeyRow()
{
    // The password method uses no key; automatic may use one besides the default keys.
    m_keyRow->setVisible(m_method->currentData().toString() != QLatin1String("password"));
}
