/*
 * Builds the page shown in the terminal area while no tab is open: a centred hint above three
 * buttons, held between two stretches. Each button only re-emits its clicked signal as one of the
 * page's own signals, so whoever connects them does the work. The texts are registered with
 * TranslationManager under the MainWindow and SessionManager contexts, reusing those keys.
 */
#include "StartPage.h"

#include "TranslationManager.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StartPage::StartPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StartPage"));
    auto *hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("StartHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    TranslationManager::registerLabel(
        hint, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "双击左侧的会话即可连接，或者：")), QStringLiteral("MainWindow"));

    // The keys are those of the menu entry and the session tree's own import entry.
    auto *newConnection = new QPushButton(this);
    newConnection->setObjectName(QStringLiteral("primaryButton"));
    TranslationManager::registerButton(newConnection, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "新建连接")),
                                       QStringLiteral("MainWindow"));
    auto *localShell = new QPushButton(this);
    localShell->setObjectName(QStringLiteral("StartLocalShellButton"));
    TranslationManager::registerButton(localShell, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "本地终端")),
                                       QStringLiteral("MainWindow"));
    auto *import = new QPushButton(this);
    import->setObjectName(QStringLiteral("StartImportButton"));
    TranslationManager::registerButton(import, QStringLiteral(QT_TRANSLATE_NOOP("SessionManager", "从 ~/.ssh/config 导入")),
                                       QStringLiteral("SessionManager"));
    // At least 240 pixels wide, so buttons with short labels still line up as one column.
    for (QPushButton *button : {newConnection, localShell, import})
        button->setMinimumWidth(240);

    auto *layout = new QVBoxLayout(this);
    // Stretch 2 above and 3 below sets the group a little above the middle: of 500 spare pixels,
    // 200 go above and 300 below.
    layout->addStretch(2);
    layout->addWidget(hint);
    layout->addSpacing(12);
    layout->addWidget(newConnection, 0, Qt::AlignHCenter);
    layout->addWidget(localShell, 0, Qt::AlignHCenter);
    layout->addWidget(import, 0, Qt::AlignHCenter);
    layout->addStretch(3);

    connect(newConnection, &QPushButton::clicked, this, &StartPage::newConnectionRequested);
    connect(localShell, &QPushButton::clicked, this, &StartPage::localShellRequested);
    connect(import, &QPushButton::clicked, this, &StartPage::importSshConfigRequested);
}
