/*
 * Shows an update check to the user: a status label, a read-only plain-text log, an update button
 * and a close button. The update manager's outcomes arrive through the public slots, which set the
 * label, add to the log and enable or disable the update button. A click on the button disables it
 * and emits startDownload; after onDownloadFinished, a Yes to the install question emits
 * installUpdate. Every fixed text is a translation key in the "UpdateDialog" context, turned into
 * the shown language through TranslationManager. resetUI clears the log and restores the checking
 * state.
 */
#include "UpdateDialog.h"

#include "LocaleText.h"
#include "TranslationManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Must equal the context named in each QT_TRANSLATE_NOOP below, since the keys are looked up under
// it.
const QString kContext = QStringLiteral("UpdateDialog");

QString text(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
    , m_statusLabel(new QLabel(this))
    , m_logView(new QTextEdit(this))
    , m_updateButton(new QPushButton(this))
    , m_closeButton(new QPushButton(this))
{
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_logView->setObjectName(QStringLiteral("logView"));
    m_updateButton->setObjectName(QStringLiteral("updateButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    m_logView->setReadOnly(true);
    m_logView->setAcceptRichText(false);
    // Plain text, so a version or release time from the server is never rendered as rich text.
    m_statusLabel->setTextFormat(Qt::PlainText);
    // Stays disabled until setUpdateInfo reports a release that can be downloaded.
    m_updateButton->setEnabled(false);
    m_updateButton->setMinimumHeight(36);
    m_closeButton->setMinimumHeight(36);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_logView);
    auto *buttons = new QHBoxLayout;
    // Stretch factor 1 gives the update button the spare width while the close button keeps its
    // natural size.
    buttons->addWidget(m_updateButton, 1);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);

    TranslationManager::registerLabel(m_statusLabel,
                                      QStringLiteral(QT_TRANSLATE_NOOP("UpdateDialog", "正在检查更新...")), kContext);
    TranslationManager::registerButton(m_updateButton, QStringLiteral(QT_TRANSLATE_NOOP("UpdateDialog", "立即更新")),
                                       kContext);
    TranslationManager::registerButton(m_closeButton, QStringLiteral(QT_TRANSLATE_NOOP("UpdateDialog", "关闭")),
                                       kContext);
    TranslationManager::registerWindow(this, QStringLiteral(QT_TRANSLATE_NOOP("UpdateDialog", "软件更新")), kContext);
    resize(520, 420);

    connect(m_updateButton, &QPushButton::clicked, this, &UpdateDialog::onUpdateClicked);
    // Closing only hides it: the main window keeps the one dialog for the whole run.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void UpdateDialog::appendLog(const QString &text)
{
    // As plain text: release notes and server texts must not be read as markup.
    QTextCursor cursor(m_logView->document());
    cursor.movePosition(QTextCursor::End);
    // A separator only between entries, so the log never begins with an empty line.
    if (!m_logView->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    m_logView->setTextCursor(cursor);
}

void UpdateDialog::updateProgressLine(const QString &line)
{
    QTextCursor cursor(m_logView->document());
    cursor.movePosition(QTextCursor::End);
    if (!m_logView->document()->isEmpty()) {
        // The whole last paragraph, not just its last visual line: a wrapped progress line
        // must go as a whole.
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        const QString last = cursor.selectedText();
        // A paragraph counts as a progress line when it contains "Downloading" or a percent sign,
        // e.g. "正在下载 45% (…)"; any other entry is kept and the new line goes below it.
        if (last.contains(QLatin1String("Downloading")) || last.contains(QLatin1Char('%'))) {
            cursor.removeSelectedText();
            // Also removes the paragraph break before the emptied block so no blank line is left;
            // at position 0 there is none.
            if (cursor.position() > 0)
                cursor.deletePreviousChar();
        }
        cursor.movePosition(QTextCursor::End);
    }
    // After the only paragraph was removed the document is empty again, so no leading newline is
    // written.
    if (!m_logView->document()->isEmpty())
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(line);
    m_logView->setTextCursor(cursor);
    m_logView->ensureCursorVisible();
}

void UpdateDialog::setUpdateInfo(const QString &version, const QString &changelog, const QString &releaseTime)
{
    m_statusLabel->setText(
        QStringLiteral("%1 %2   |   %3 %4")
            .arg(text(QT_TRANSLATE_NOOP("UpdateDialog", "发现新版本:")), version,
                 text(QT_TRANSLATE_NOOP("UpdateDialog", "更新时间:")),
                 releaseTime.isEmpty() ? text(QT_TRANSLATE_NOOP("UpdateDialog", "未知")) : releaseTime));
    appendLog(QStringLiteral("%1 %2").arg(text(QT_TRANSLATE_NOOP("UpdateDialog", "✔ 发现新版本:")), version));
    if (!releaseTime.isEmpty())
        appendLog(QStringLiteral("%1 %2").arg(text(QT_TRANSLATE_NOOP("UpdateDialog", "🕒 更新时间:")), releaseTime));

    if (!changelog.isEmpty()) {
        appendLog(text(QT_TRANSLATE_NOOP("UpdateDialog", "—— 更新内容 ——")));
        QString notes = changelog;
        // The two-character sequence backslash-n becomes a real newline, then CRLF and lone CR are
        // made newlines too, so the split sees one separator.
        notes.replace(QLatin1String("\\n"), QLatin1String("\n"));
        notes.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        notes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList items = notes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &raw : items) {
            QString item = raw.trimmed();
            if (item.isEmpty())
                continue;
            // A leading bullet, dash or asterisk is dropped so each item gets exactly one bullet:
            // "- Fix scrolling" becomes "• Fix scrolling".
            if (item.startsWith(QChar(0x2022)) || item.startsWith(QLatin1Char('-')) || item.startsWith(QLatin1Char('*')))
                item = item.mid(1).trimmed();
            appendLog(QStringLiteral("• ") + item);
        }
        appendLog(QStringLiteral("----------------"));
    }

    // Enabling the button is what lets onUpdateClicked start a download.
    m_updateButton->setEnabled(true);
    m_updateButton->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "立即更新")));
}

void UpdateDialog::setNoUpdate()
{
    m_statusLabel->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "当前已是最新版本")));
    appendLog(text(QT_TRANSLATE_NOOP("UpdateDialog", "✔ 未检测到新版本")));
    m_updateButton->setEnabled(false);
}

void UpdateDialog::setCheckFailed()
{
    m_statusLabel->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "检查更新失败")));
    m_updateButton->setEnabled(false);
}

void UpdateDialog::setProgress(int percent, qint64 received, qint64 total)
{
    m_statusLabel->setText(
        text(QT_TRANSLATE_NOOP("UpdateDialog", "%1% 已下载 (%2 / %3)"))
            .arg(QString::number(percent), LocaleText::dataSize(received), LocaleText::dataSize(total)));
}

void UpdateDialog::onDownloadFinished(const QString &filePath)
{
    appendLog(text(QT_TRANSLATE_NOOP("UpdateDialog", "✅ 下载完成: ")) + filePath);
    const auto answer
        = QMessageBox::question(this, text(QT_TRANSLATE_NOOP("UpdateDialog", "更新下载完成")),
                                text(QT_TRANSLATE_NOOP("UpdateDialog", "更新包已下载完成，是否立即重启并安装？")),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Yes is the default button, so Enter confirms the installation.
    if (answer == QMessageBox::Yes) {
        appendLog(text(QT_TRANSLATE_NOOP("UpdateDialog", "🔄 用户确认立即安装，正在重启更新...")));
        emit installUpdate();
        return;
    }
    appendLog(text(QT_TRANSLATE_NOOP("UpdateDialog", "⏸️ 用户选择暂不安装")));
    // After a No the button returns, and a later click runs onUpdateClicked and starts a fresh
    // download.
    m_updateButton->setEnabled(true);
    m_updateButton->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "立即更新")));
}

void UpdateDialog::resetUI()
{
    m_logView->clear();
    m_statusLabel->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "正在检查更新...")));
    m_updateButton->setEnabled(false);
    m_updateButton->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "立即更新")));
}

void UpdateDialog::onUpdateClicked()
{
    // Disabled at once so a second click cannot emit startDownload again while the download runs.
    m_updateButton->setEnabled(false);
    m_updateButton->setText(text(QT_TRANSLATE_NOOP("UpdateDialog", "正在下载...")));
    appendLog(text(QT_TRANSLATE_NOOP("UpdateDialog", "🚀 开始下载更新包...")));
    emit startDownload();
}
