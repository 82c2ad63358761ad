/*
 * Builds the about box as a vertical stack: a fixed title, a translated description, a version
 * line, and a right-aligned row of three buttons. Each translatable text is handed to
 * TranslationManager with its key and this file's context. The licence and notices buttons call
 * slots that translate a window title on the spot and pass a resource path to showTextDialog.
 * showTextDialog reads the whole file and shows it read-only in a modal window of its own. Close
 * accepts the about box.
 */
#include "AboutDialog.h"

#include "TranslationManager.h"
#include "Version.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Translation context for every text this file registers or translates; it equals the first
// argument of each QT_TRANSLATE_NOOP here, so marked strings and lookups meet under one name.
const QString kContext = QStringLiteral("AboutDialog");

// Creates a button with no text of its own and hands it to TranslationManager with key for its
// label. It then appends the button to row; the caller only wires up the click.
QPushButton *addButton(QHBoxLayout *row, const QString &key, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    TranslationManager::registerButton(button, key, kContext);
    row->addWidget(button);
    return button;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    TranslationManager::registerWindow(this, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "关于 VelmoShell")), kContext);
    resize(480, 300);

    auto *layout = new QVBoxLayout(this);
    // Grows where a language's button texts need more room than the usual size.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    auto *title = new QLabel(QStringLiteral("<h2>VelmoShell</h2>"), this);
    title->setTextFormat(Qt::RichText);
    layout->addWidget(title);

    auto *description = new QLabel(this);
    TranslationManager::registerLabel(
        description, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "安全的终端连接管理软件")), kContext);
    layout->addWidget(description);

    auto *info = new QLabel(this);
    info->setTextFormat(Qt::RichText);
    info->setOpenExternalLinks(true);
    info->setWordWrap(true);
    // The version goes into the translated text on every language switch.
    TranslationManager::registerText(
        info, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "版本: %1")),
        [](QObject *target, const QString &text) {
            static_cast<QLabel *>(target)->setText(text.arg(version) + QStringLiteral("<br>© 2025 Velmo Software"));
        },
        kContext);
    layout->addWidget(info);

    layout->addStretch();

    auto *row = new QHBoxLayout;
    row->addStretch();
    QPushButton *license = addButton(row, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "用户许可协议")), this);
    QPushButton *notices = addButton(row, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "开源组件声明")), this);
    QPushButton *close = addButton(row, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "关闭")), this);
    layout->addLayout(row);

    connect(license, &QPushButton::clicked, this, &AboutDialog::showLicense);
    connect(notices, &QPushButton::clicked, this, &AboutDialog::showOpenSourceNotices);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showLicense()
{
    const QString title =
        TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "用户许可协议")));
    showTextDialog(this, title, QStringLiteral(":/docs/license/license.txt"));
}

void AboutDialog::showOpenSourceNotices()
{
    const QString language = TranslationManager::instance()->currentLanguage();
    // Both Chinese languages get the Chinese notices file; every other language, an empty one
    // included, gets the default file.
    const bool chinese = language == QLatin1String("zh_CN") || language == QLatin1String("zh_TW");
    const QString title =
        TranslationManager::translate(kContext, QStringLiteral(QT_TRANSLATE_NOOP("AboutDialog", "开源组件声明")));
    showTextDialog(this, title,
                   chinese ? QStringLiteral(":/docs/license/OPEN_SOURCE_NOTICES_zh_CN.txt")
                           : QStringLiteral(":/docs/license/OPEN_SOURCE_NOTICES.txt"));
}

void showTextDialog(QWidget *parent, const QString &title, const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(parent, QObject::tr("Error"), QObject::tr("Unable to load document."));
        return;
    }

    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.resize(720, 520);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QTextEdit(&dialog);
    text->setReadOnly(true);
    // The whole file is read at once and decoded as UTF-8.
    text->setPlainText(QString::fromUtf8(file.readAll()));
    layout->addWidget(text);
    auto *close = new QPushButton(QObject::tr("Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    // The dialog and its children live on the stack, so exec blocks until Close or the window is
    // closed, and everything is destroyed on return.
    dialog.exec();
}
