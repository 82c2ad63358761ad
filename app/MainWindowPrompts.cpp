// The main window's questions to the user and its reactions to changed settings: the update
// prompt and check, the settings dialog requests, language, font size and send key.
#include "MainWindow.h"

#include "ConfigDialog.h"
#include "ConfigManager.h"
#include "Logging.h"
#include "PrivateFiles.h"
#include "SessionStore.h"
#include "SessionTreeView.h"
#include "TerminalWidget.h"
#include "TranslationManager.h"
#include "UpdateDialog.h"
#include "UpdateManager.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString kContext = QStringLiteral("MainWindow");

QString translated(const char *key)
{
    return TranslationManager::translate(kContext, QString::fromUtf8(key));
}
} // namespace

void MainWindow::onUpdateAvailable()
{
    if (m_updatePromptShown)
        return;
    m_updatePromptShown = true;

    QMessageBox box(QMessageBox::Information, translated(QT_TRANSLATE_NOOP("MainWindow", "软件更新")),
                    translated(QT_TRANSLATE_NOOP("MainWindow", "检测到新版本，是否立即前往更新？")), QMessageBox::NoButton, this);
    QPushButton *update = box.addButton(translated(QT_TRANSLATE_NOOP("MainWindow", "去更新")), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(translated(QT_TRANSLATE_NOOP("MainWindow", "取消")), QMessageBox::RejectRole);
    box.setDefaultButton(update);
    box.setEscapeButton(cancel);
    box.exec();
    // Queued: the dialog first takes this notice through its own connection, then the check
    // starts it afresh, so the release notes are not listed twice.
    if (box.clickedButton() == update)
        QMetaObject::invokeMethod(this, &MainWindow::checkForUpdate, Qt::QueuedConnection);
}

void MainWindow::reportImport(int sessions, int folders, const QStringList &failed)
{
    QString text = translated(QT_TRANSLATE_NOOP("MainWindow", "配置已导入：%1 个会话，%2 个文件夹。")).arg(sessions).arg(folders);
    if (!failed.isEmpty())
        text += QLatin1Char('\n')
            + translated(QT_TRANSLATE_NOOP("MainWindow", "%1 个会话未能保存：%2"))
                  .arg(failed.size())
                  .arg(failed.join(QStringLiteral(", ")));
    if (failed.isEmpty())
        QMessageBox::information(this, translated(QT_TRANSLATE_NOOP("MainWindow", "导入配置")), text);
    else
        QMessageBox::warning(this, translated(QT_TRANSLATE_NOOP("MainWindow", "导入配置")), text);
}

void MainWindow::checkForUpdate()
{
    m_updatePromptShown = true;
    m_updateDialog->resetUI();
    m_updateDialog->show();
    m_updateDialog->raise();
    m_updateDialog->activateWindow();
    m_updateDialog->appendLog(
        TranslationManager::translate(QStringLiteral("UpdateDialog"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("UpdateDialog", "开始检查更新..."))));
    QTimer::singleShot(1000, m_updateManager, &UpdateManager::checkNow);
}

void MainWindow::editConfig(EditConfigRequest request)
{
    const bool currentSession = request == EditCurrentSession && m_sessionManager->hasCurrentSession();
    const ConfigDialog::ConfigType type = request == EditGlobalConfig ? ConfigDialog::GlobalConfigType
                                          : currentSession             ? ConfigDialog::CurrentSession
                                                                       : ConfigDialog::DefaultSession;
    ConfigDialog dialog(type, this);
    // Both session pages are filled, whichever the dialog opens on, and saved when edited.
    const bool hasCurrent = m_sessionManager->hasCurrentSession();
    if (hasCurrent)
        dialog.setCurrentSession(m_sessionManager->currentSession());
    dialog.setDefaultSession(m_sessionManager->defaultSession());
    if (type == ConfigDialog::GlobalConfigType)
        dialog.setGlobalConfig(m_globalConfig);

    connect(&dialog, &ConfigDialog::languageChanged, this, &MainWindow::onLanguageChanged);
    connect(&dialog, &ConfigDialog::fontSizeChanged, this, &MainWindow::onFontSizeChanged);
    connect(&dialog, &ConfigDialog::fontFamilyChanged, this, &MainWindow::onFontFamilyChanged);
    connect(&dialog, &ConfigDialog::commandSendKeyChanged, this, &MainWindow::onCommandSendKeyChanged);

    if (dialog.exec() != QDialog::Accepted)
        return;
    // Every page of the dialog carries the global tab, and every OK writes it.
    saveGlobalConfig(dialog.globalConfig());
    if (hasCurrent && (type == ConfigDialog::CurrentSession || dialog.currentSessionEdited()))
        m_sessionManager->updateCurrentSession(dialog.currentSession());
    if (dialog.defaultSessionEdited())
        m_sessionManager->setDefaultSession(dialog.defaultSession());
}

void MainWindow::keepSessionSecret(const SessionInfo &info)
{
    const QString file = SessionStore::sessionFilePath(info);
    if (!QFileInfo::exists(file))
        return;
    // Only the secret changes: the file may have been edited since the tab opened. A
    // connection never saved may share its name with a session for another place.
    SessionInfo stored = SessionStore::loadSession(file);
    if (stored.host.compare(info.host, Qt::CaseInsensitive) != 0 || stored.port != info.port
        || stored.username != info.username)
        return;
    stored.group = info.group;
    stored.password = info.password;
    stored.passphrase = info.passphrase;
    SessionStore::saveSession(stored);
    refreshSessionList();
}

void MainWindow::onRequestEditSession(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_sessionManager->setCurrentItem(item);
    editConfig(EditCurrentSession);
}

void MainWindow::loadGlobalConfig()
{
    ConfigDialog loader(ConfigDialog::GlobalConfigType);
    GlobalConfig stored;
    loader.loadGlobalConfig(stored);
    // The global settings dialog starts from this copy: it must hold the stored values, or
    // confirming the dialog unchanged would write the defaults over them.
    m_globalConfig = stored;
    onThemeChanged(stored.theme);
    // The font size is the terminals' own (TerminalView reads it); the interface keeps the desktop's font.
    onLanguageChanged(stored.language);
}

void MainWindow::saveGlobalConfig(const GlobalConfig &config)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                         + QStringLiteral("/global.ini");
    PrivateFiles::prepareFile(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("global"));
    settings.setValue(QStringLiteral("theme"), config.theme);
    settings.setValue(QStringLiteral("fontSize"), config.fontSize);
    settings.endGroup();
    m_globalConfig = config;
}

void MainWindow::onThemeChanged(QString theme)
{
    qCInfo(uiLog) << "MainWindow::onThemeChanged is called,theme=" << theme;
}

void MainWindow::onLanguageChanged(const QString &code)
{
    TranslationManager::instance()->loadLanguage(code);
}

void MainWindow::onFontSizeChanged(int size)
{
    qCInfo(uiLog) << "MainWindow::onFontSizeChanged is called,fontSize=" << size;
    if (size < 1)
        return;
    // Tiled terminals too, not only tab pages.
    for (TerminalWidget *terminal : std::as_const(m_terminals))
        terminal->setFontSize(size);
}

void MainWindow::onFontFamilyChanged(const QString &family)
{
    for (TerminalWidget *terminal : std::as_const(m_terminals))
        terminal->setFontFamily(family);
}

void MainWindow::onCommandSendKeyChanged(const QString &key)
{
    qCInfo(uiLog) << "Command send key changed:" << key;
}
