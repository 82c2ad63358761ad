/*
 * Builds a three-tab settings dialog for the current session, the default session and the global
 * settings, and hands the edited values back. At construction the stored global record is loaded
 * into m_config, the pages are built from it, and the setters later fill the session pages from
 * SessionInfo values. The getters read the widgets back over a copy of the record loaded last, so
 * fields the pages do not show pass through unchanged. Snapshots taken on each load let the dialog
 * tell whether a page was edited. OK runs onConfirmClicked, which validates, emits a signal per
 * changed global setting, writes the record and accepts; done records the window size on any
 * close.
 */
#include "ConfigDialog.h"

#include "ConfigManager.h"
#include "Logging.h"
#include "SessionAuthFields.h"
#include "SessionTunnelFields.h"
#include "TerminalFont.h"
#include "ThemeApplier.h"
#include "TranslationManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Translation context for every registration and lookup here; it must equal the context given to
// each QT_TRANSLATE_NOOP below, or extracted strings would not be found.
const QString kContext = QStringLiteral("configDialog");
// Settings key for the dialog size, stored as "<width>x<height>", e.g. "800x500".
const QString kSizeState = QStringLiteral("configDialogSize");

QLabel *registeredLabel(const QString &key, QWidget *parent)
{
    // Created without text and registered under key in kContext, so the label's text comes from
    // that registration.
    auto *label = new QLabel(parent);
    TranslationManager::registerLabel(label, key, kContext);
    return label;
}

QSpinBox *portSpin(QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    // Covers every valid TCP port; 0 is excluded, and setValue clamps out-of-range values into
    // 1..65535.
    spin->setRange(1, 65535);
    // A page the dialog was not opened for is never loaded: it shows SSH's port, not the minimum.
    spin->setValue(22);
    return spin;
}

QLineEdit *passwordEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Items carry their stored value under Qt::UserRole; values match exactly.
void selectValue(QComboBox *combo, const QString &value)
{
    // findData returns -1 when no item holds value; the selection is then left as it was, e.g. a
    // stored theme "solarized" keeps whatever item was already current.
    const int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QString currentValue(const QComboBox *combo)
{
    // With no current item (index -1) currentData is an invalid QVariant, so this returns an empty
    // string.
    return combo->currentData(Qt::UserRole).toString();
}

// The values the session pages show.
bool sameShownValues(const SessionInfo &a, const SessionInfo &b)
{
    // Only these fields count; any other SessionInfo field is carried over from the stored record
    // and never compared, so a difference there alone is not an edit.
    return a.name == b.name && a.host == b.host && a.port == b.port && a.username == b.username
        && a.password == b.password && a.auth == b.auth && a.keyfile == b.keyfile && a.passphrase == b.passphrase
        && a.autoReconnect == b.autoReconnect && a.jumpHosts == b.jumpHosts && a.forwards == b.forwards
        && a.x11 == b.x11 && a.forwardOnly == b.forwardOnly;
}

} // namespace

ConfigDialog::ConfigDialog(ConfigType type, QWidget *parent)
    : QDialog(parent)
    , m_type(type)
{
    // Set at once with tr; the registration below replaces it when the language changes.
    setWindowTitle(tr("配置管理"));
    // If the registered callback runs after the dialog is destroyed, self is null and the title
    // update is skipped.
    QPointer<ConfigDialog> self(this);
    const QString titleKey = QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "配置管理"));
    TranslationManager::registerText(this, titleKey, [self](QObject *, const QString &text) {
        if (self)
            self->setWindowTitle(text);
    }, kContext);

    // Must run before the pages are built: createGlobalPage reads m_config for every initial
    // value.
    loadGlobalConfig(m_config);

    auto *layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget(this);
    // Whole tab titles in every language: the dialog widens instead of eliding or scrolling them.
    m_tabWidget->tabBar()->setElideMode(Qt::ElideNone);
    m_tabWidget->tabBar()->setUsesScrollButtons(false);
    // The dialog's minimum size follows the layout's, so it cannot be shrunk below the contents.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(m_tabWidget);

    // The tab index is captured by value; it stays right because tabs are only ever appended here.
    const auto addTab = [this](QWidget *page, const QString &key) {
        const int index = m_tabWidget->addTab(page, key);
        QPointer<QTabWidget> tabs(m_tabWidget);
        TranslationManager::registerText(m_tabWidget, key, [tabs, index](QObject *, const QString &text) {
            if (tabs)
                tabs->setTabText(index, text);
        }, kContext);
    };
    // The order of these three calls must match ConfigType's values, since the current tab is
    // chosen below by casting the type to an index.
    addTab(createCurrentSessionPage(), QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "当前连接配置")));
    addTab(createDefaultSessionPage(), QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "默认连接配置")));
    addTab(createGlobalPage(), QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "全局配置")));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(buttons);
    // OK goes to onConfirmClicked instead of accept, so a failed check can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &ConfigDialog::onConfirmClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The enum values double as tab indexes: CurrentSession 0, DefaultSession 1, GlobalConfigType
    // 2.
    m_tabWidget->setCurrentIndex(static_cast<int>(type));
    // Without a session handed in there is nothing its page could be saved to.
    m_tabWidget->setTabEnabled(CurrentSession, type == CurrentSession);
    // Snapshots of the pages as built; setCurrentSession and setDefaultSession take them again
    // after loading.
    m_currentShown = currentSession();
    m_defaultShown = defaultSession();

    // The size the user left it at last time (the layout only ever grows it to fit).
    const QList<QByteArray> stored = ConfigManager::windowState(kSizeState).split('x');
    // "800x500" splits into two parts and gives 800x500; "abc" gives one part and an invalid size;
    // "axb" gives 0x0, since toInt yields 0 on non-numbers, which is empty. Invalid or empty sizes
    // fall back to 600x400.
    const QSize size = stored.size() == 2 ? QSize(stored.at(0).toInt(), stored.at(1).toInt()) : QSize();
    m_openingSize = size.isValid() && !size.isEmpty() ? size : QSize(600, 400);
    // Kept so done can tell whether the user resized the dialog.
    resize(m_openingSize);
}

// Runs for accept, reject and closing the window alike, so the size is recorded on every way out.
void ConfigDialog::done(int result)
{
    // Written only when it changed: a cancelled dialog otherwise leaves the settings file alone.
    if (size() != m_openingSize)
        ConfigManager::saveWindowState(kSizeState, QByteArray::number(width()) + 'x' + QByteArray::number(height()));
    QDialog::done(result);
}

QWidget *ConfigDialog::createCurrentSessionPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_nameEdit = new QLineEdit(page);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_hostEdit = new QLineEdit(page);
    m_portSpin = portSpin(page);
    m_userEdit = new QLineEdit(page);
    m_passwordEdit = passwordEdit(page);
    m_hostEdit->setObjectName(QStringLiteral("hostEdit"));
    m_portSpin->setObjectName(QStringLiteral("portSpin"));
    m_userEdit->setObjectName(QStringLiteral("userEdit"));
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "连接名称：")), page), m_nameEdit);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "主机：")), page), m_hostEdit);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "端口：")), page), m_portSpin);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "用户名：")), page), m_userEdit);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "密码：")), page), m_passwordEdit);
    // Reads and writes its own SessionInfo fields through load and save.
    m_authFields = new SessionAuthFields(page);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "登录方式：")), page), m_authFields);
    m_autoReconnectCheck = new QCheckBox(page);
    m_autoReconnectCheck->setObjectName(QStringLiteral("autoReconnectEdit"));
    TranslationManager::registerText(
        m_autoReconnectCheck, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "断线后自动重新连接")),
        [](QObject *target, const QString &text) { static_cast<QCheckBox *>(target)->setText(text); }, kContext);
    // An empty label puts the check box in the field column, aligned with the edits above.
    form->addRow(QString(), m_autoReconnectCheck);
    m_tunnelFields = new SessionTunnelFields(page);
    // A row with a single widget spans both columns of the form.
    form->addRow(m_tunnelFields);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &ConfigDialog::updateNameBorder);
    // Called once so that a page opened with an empty name shows the red border straight away.
    updateNameBorder();
    return page;
}

QWidget *ConfigDialog::createDefaultSessionPage()
{
    // Shows only host, port, user name and password; defaultSession takes every other field from
    // m_defaultSession.
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_defaultHostEdit = new QLineEdit(page);
    m_defaultPortSpin = portSpin(page);
    m_defaultUserEdit = new QLineEdit(page);
    m_defaultPasswordEdit = passwordEdit(page);
    m_defaultHostEdit->setObjectName(QStringLiteral("defaultHostEdit"));
    m_defaultPortSpin->setObjectName(QStringLiteral("defaultPortSpin"));
    m_defaultUserEdit->setObjectName(QStringLiteral("defaultUserEdit"));
    m_defaultPasswordEdit->setObjectName(QStringLiteral("defaultPasswordEdit"));
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "主机：")), page), m_defaultHostEdit);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "端口：")), page), m_defaultPortSpin);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "用户名：")), page), m_defaultUserEdit);
    form->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "密码：")), page), m_defaultPasswordEdit);
    return page;
}

QWidget *ConfigDialog::createGlobalPage()
{
    m_globalPage = new QWidget(this);
    m_globalForm = new QFormLayout(m_globalPage);

    m_themeCombo = new QComboBox(m_globalPage);
    m_themeCombo->setObjectName(QStringLiteral("themeCombo"));
    // The display text is the translation key; the stored value ("light" or "dark") sits under
    // Qt::UserRole, which selectValue and currentValue use.
    m_themeCombo->addItem(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "浅色")), QStringLiteral("light"));
    m_themeCombo->addItem(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "深色")), QStringLiteral("dark"));
    // Registered by item position, so these indexes must match the addItem order above.
    TranslationManager::registerCombo(m_themeCombo, 0, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "浅色")), kContext);
    TranslationManager::registerCombo(m_themeCombo, 1, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "深色")), kContext);
    selectValue(m_themeCombo, m_config.theme);

    m_fontFamilyCombo = new QComboBox(m_globalPage);
    m_fontFamilyCombo->setObjectName(QStringLiteral("fontFamilyEdit"));
    // Needs m_config already loaded and the combo already created.
    showFontFamilyInUse();

    m_fontSizeSpin = new QSpinBox(m_globalPage);
    m_fontSizeSpin->setObjectName(QStringLiteral("fontSizeSpin"));
    m_fontSizeSpin->setRange(6, 72);
    m_fontSizeSpin->setValue(m_config.fontSize);
    // Equal to the stored size until the spin box changes, so OK emits no change for an untouched
    // value; -1 remains only if this page was never built.
    m_pendingFontSize = m_config.fontSize;

    m_languageCombo = new QComboBox(m_globalPage);
    m_languageCombo->setObjectName(QStringLiteral("languageCombo"));
    // tr gives the first text; the registration keeps it current on language changes.
    m_languageCombo->addItem(tr("跟随系统"), QStringLiteral("system"));
    TranslationManager::registerCombo(m_languageCombo, 0,
                                      QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "跟随系统")), kContext);
    for (const auto &language : TranslationManager::instance()->supportedLanguages())
        m_languageCombo->addItem(language.name, language.code);
    // Index 0 ("system") stays shown when the stored code matches no item.
    m_languageCombo->setCurrentIndex(0);
    // An empty stored language maps to "system"; since the pending value below is then "system",
    // OK writes "system" into the record and emits languageChanged.
    selectValue(m_languageCombo, m_config.language.isEmpty() ? QStringLiteral("system") : m_config.language);
    m_pendingLanguage = currentValue(m_languageCombo);

    m_sendKeyCombo = new QComboBox(m_globalPage);
    m_sendKeyCombo->setObjectName(QStringLiteral("sendKeyCombo"));
    m_sendKeyCombo->addItem(QStringLiteral("Enter"), QStringLiteral("enter"));
    m_sendKeyCombo->addItem(QStringLiteral("Ctrl + Enter"), QStringLiteral("ctrl_enter"));
    selectValue(m_sendKeyCombo, m_config.commandSendKey);
    // Reread at confirmation anyway, since no signal tracks this combo.
    m_pendingSendKey = currentValue(m_sendKeyCombo);

    m_copyOnSelectCheck = new QCheckBox(m_globalPage);
    m_copyOnSelectCheck->setObjectName(QStringLiteral("copyOnSelectEdit"));
    TranslationManager::registerText(
        m_copyOnSelectCheck, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "选中即复制，鼠标中键粘贴")),
        [](QObject *target, const QString &text) { static_cast<QCheckBox *>(target)->setText(text); }, kContext);
    m_copyOnSelectCheck->setChecked(m_config.copyOnSelect);

    m_confirmCloseCheck = new QCheckBox(m_globalPage);
    m_confirmCloseCheck->setObjectName(QStringLiteral("confirmCloseEdit"));
    TranslationManager::registerText(
        m_confirmCloseCheck, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "关闭已连接的会话前询问")),
        [](QObject *target, const QString &text) { static_cast<QCheckBox *>(target)->setText(text); }, kContext);
    m_confirmCloseCheck->setChecked(m_config.confirmClose);

    m_keepaliveSpin = new QSpinBox(m_globalPage);
    m_keepaliveSpin->setObjectName(QStringLiteral("keepaliveIntervalEdit"));
    // Zero shows the registered special text instead of a number, because QSpinBox shows
    // specialValueText at its minimum.
    m_keepaliveSpin->setRange(0, 3600);
    TranslationManager::registerText(
        m_keepaliveSpin, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "关闭")),
        [](QObject *target, const QString &text) { static_cast<QSpinBox *>(target)->setSpecialValueText(text); },
        kContext);
    m_keepaliveSpin->setValue(m_config.keepaliveInterval);

    m_parallelTransfersSpin = new QSpinBox(m_globalPage);
    m_parallelTransfersSpin->setObjectName(QStringLiteral("parallelTransfersEdit"));
    // Between one and eight SFTP transfers at a time.
    m_parallelTransfersSpin->setRange(1, 8);
    m_parallelTransfersSpin->setValue(m_config.sftpParallelTransfers);

    // The placeholder is shown while the field is empty; the value is trimmed when read back.
    m_editorCommandEdit = new QLineEdit(m_config.sftpEditorCommand, m_globalPage);
    m_editorCommandEdit->setObjectName(QStringLiteral("sftpEditorCommandEdit"));
    m_editorCommandEdit->setPlaceholderText(QStringLiteral("xdg-open"));
    TranslationManager::registerText(
        m_editorCommandEdit,
        QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "传输窗口“用编辑器打开”远程文件时运行的命令，例如 gedit {file}。{file} 代表本地副本，命令中没有 {file} 时副本加在末尾；含空格的部分用双引号括起来。留空则用 xdg-open。")),
        [](QObject *target, const QString &text) {
            // As rich text, so that the long tip wraps instead of running off the screen.
            static_cast<QLineEdit *>(target)->setToolTip(QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped()));
        }, kContext);

    // Given text through tr at once and then registered, unlike registeredLabel, which starts
    // blank.
    auto *languageLabel = new QLabel(tr("语言:"), m_globalPage);
    TranslationManager::registerLabel(languageLabel, QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "语言:")),
                                      kContext);
    m_globalForm->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "主题:")), m_globalPage), m_themeCombo);
    auto *fontRow = new QHBoxLayout;
    // Stretch factor 1 lets the family combo take the spare width of the row.
    fontRow->addWidget(m_fontFamilyCombo, 1);
    fontRow->addWidget(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "字体大小:")), m_globalPage));
    fontRow->addWidget(m_fontSizeSpin);
    m_globalForm->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "字体:")), m_globalPage), fontRow);
    m_globalForm->addRow(languageLabel, m_languageCombo);
    m_globalForm->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "发送命令:")), m_globalPage), m_sendKeyCombo);
    m_globalForm->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "保活间隔（秒）:")), m_globalPage),
                         m_keepaliveSpin);
    m_globalForm->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "同时传输的文件数:")), m_globalPage),
                         m_parallelTransfersSpin);
    m_globalForm->addRow(registeredLabel(QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "编辑器命令:")), m_globalPage),
                         m_editorCommandEdit);
    m_globalForm->addRow(QString(), m_copyOnSelectCheck);
    m_globalForm->addRow(QString(), m_confirmCloseCheck);

    // Connected after the initial selection so that building the dialog applies nothing.
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Setting m_pendingTheme marks a user pick, which onConfirmClicked relies on. When
        // ThemeApplier has no instance the pick is still recorded, only not shown live.
        m_pendingTheme = m_themeCombo->itemData(index, Qt::UserRole).toString();
        if (ThemeApplier *applier = ThemeApplier::instance())
            applier->applyTheme(m_pendingTheme);
    });
    // setGlobalConfig's setValue also lands here, keeping the pending size in step.
    connect(m_fontSizeSpin, &QSpinBox::valueChanged, this, [this](int value) { m_pendingFontSize = value; });
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 arises when the combo has no current item; skipping it keeps the pending
        // language from becoming empty.
        if (index >= 0)
            m_pendingLanguage = m_languageCombo->itemData(index, Qt::UserRole).toString();
    });
    return m_globalPage;
}

void ConfigDialog::updateNameBorder()
{
    // Whitespace-only names such as "   " count as empty; an empty style sheet restores the
    // default border.
    m_nameEdit->setStyleSheet(m_nameEdit->text().trimmed().isEmpty()
                                  ? QStringLiteral("QLineEdit {border: 1px solid red;}")
                                  : QString());
}

void ConfigDialog::loadGlobalConfig(GlobalConfig &target)
{
    // Rereads the stored settings first, so target gets the latest saved state, not a cached one.
    ConfigManager *store = ConfigManager::instance();
    store->loadGlobalConfig();
    target = store->globalConfig();
}

// Updates m_config and the widgets for font size, close confirmation, keepalive, transfers, editor
// command, copy on select and font family; the theme, language and send-key combos keep their
// current selection.
void ConfigDialog::setGlobalConfig(const GlobalConfig &config)
{
    m_config = config;
    m_fontSizeSpin->setValue(config.fontSize);
    m_confirmCloseCheck->setChecked(config.confirmClose);
    m_keepaliveSpin->setValue(config.keepaliveInterval);
    m_parallelTransfersSpin->setValue(config.sftpParallelTransfers);
    m_editorCommandEdit->setText(config.sftpEditorCommand);
    m_copyOnSelectCheck->setChecked(config.copyOnSelect);
    // Rebuilt because the family in use is resolved from m_config, which has just changed.
    showFontFamilyInUse();
}

void ConfigDialog::showFontFamilyInUse()
{
    // Only fixed-pitch families keep the terminal's columns; the family in use is offered
    // whatever the font database says of it (Noto Sans Mono is not marked fixed-pitch).
    m_shownFontFamily = QFontInfo(TerminalFont::fromSettings(m_config)).family();
    QStringList families;
    const QStringList all = QFontDatabase::families();
    for (const QString &family : all) {
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    // Guarantees the family in use is in the list, so indexOf below never yields -1.
    if (!families.contains(m_shownFontFamily))
        families << m_shownFontFamily;
    families.sort(Qt::CaseInsensitive);
    // Blocks signals while the combo is cleared and refilled, so each intermediate selection
    // reaches no connected slot.
    const QSignalBlocker blocker(m_fontFamilyCombo);
    m_fontFamilyCombo->clear();
    for (const QString &family : std::as_const(families)) {
        m_fontFamilyCombo->addItem(family, family);
        // FontRole makes each item draw in its own typeface.
        m_fontFamilyCombo->setItemData(m_fontFamilyCombo->count() - 1, QFont(family), Qt::FontRole);
    }
    m_fontFamilyCombo->setCurrentIndex(families.indexOf(m_shownFontFamily));
}

GlobalConfig ConfigDialog::globalConfig() const
{
    // Theme, language and send key come from m_config as it stands, not from pending picks.
    GlobalConfig result = m_config;
    result.fontSize = m_fontSizeSpin->value();
    result.confirmClose = m_confirmCloseCheck->isChecked();
    result.keepaliveInterval = m_keepaliveSpin->value();
    result.sftpParallelTransfers = m_parallelTransfersSpin->value();
    result.sftpEditorCommand = m_editorCommandEdit->text().trimmed();
    result.copyOnSelect = m_copyOnSelectCheck->isChecked();
    result.fontFamily = chosenFontFamily();
    return result;
}

QString ConfigDialog::chosenFontFamily() const
{
    // Untouched, the setting stays as it was: "no choice" keeps following the desktop.
    const QString family = currentValue(m_fontFamilyCombo);
    // If the stored family is empty and resolves to "Mono A", leaving "Mono A" selected returns
    // the empty string, while picking "Mono B" returns "Mono B".
    return family == m_shownFontFamily ? m_config.fontFamily : family;
}

void ConfigDialog::saveGlobalConfig(const GlobalConfig &config)
{
    // Writes through the static ConfigManager call before the live record is reloaded.
    ConfigManager::saveGlobalConfig(config);
    // The live record is what new terminals and the next dialog start from.
    ConfigManager::instance()->loadGlobalConfig();
}

void ConfigDialog::setSession(const SessionInfo &session)
{
    // For GlobalConfigType neither page is loaded and the call does nothing.
    if (m_type == CurrentSession)
        setCurrentSession(session);
    else if (m_type == DefaultSession)
        setDefaultSession(session);
}

SessionInfo ConfigDialog::session() const
{
    // Every type other than DefaultSession, GlobalConfigType included, reads the current-session
    // page.
    return m_type == DefaultSession ? defaultSession() : currentSession();
}

void ConfigDialog::setCurrentSession(const SessionInfo &session)
{
    qCInfo(uiLog) << "loadSessionToUi,current session name:" << session.name;
    // Kept as the base for currentSession, so fields this page does not show survive a round trip.
    m_session = session;
    m_nameEdit->setText(session.name);
    m_hostEdit->setText(session.host);
    m_portSpin->setValue(session.port);
    m_userEdit->setText(session.username);
    m_passwordEdit->setText(session.password);
    m_authFields->load(session);
    m_autoReconnectCheck->setChecked(session.autoReconnect);
    m_tunnelFields->load(session);
    // The page becomes usable now that there is a session to save to.
    m_tabWidget->setTabEnabled(CurrentSession, true);
    // Taken from the widgets, not from session, so a value the widget adjusts does not count as an
    // edit: a port of 0 is clamped to 1 and the snapshot holds 1 too.
    m_currentShown = currentSession();
}

void ConfigDialog::setDefaultSession(const SessionInfo &defaults)
{
    m_defaultSession = defaults;
    m_defaultHostEdit->setText(defaults.host);
    m_defaultPortSpin->setValue(defaults.port);
    m_defaultUserEdit->setText(defaults.username);
    m_defaultPasswordEdit->setText(defaults.password);
    // Snapshot from the widgets, for the same reason as on the current-session page.
    m_defaultShown = defaultSession();
}

SessionInfo ConfigDialog::currentSession() const
{
    SessionInfo session = m_session;
    session.name = m_nameEdit->text();
    session.host = m_hostEdit->text();
    session.port = m_portSpin->value();
    session.username = m_userEdit->text();
    session.password = m_passwordEdit->text();
    // The auth and tunnel helpers write their own fields into the copy.
    m_authFields->save(session);
    session.autoReconnect = m_autoReconnectCheck->isChecked();
    m_tunnelFields->save(session);
    return session;
}

SessionInfo ConfigDialog::defaultSession() const
{
    SessionInfo defaults = m_defaultSession;
    defaults.host = m_defaultHostEdit->text();
    defaults.port = m_defaultPortSpin->value();
    defaults.username = m_defaultUserEdit->text();
    defaults.password = m_defaultPasswordEdit->text();
    return defaults;
}

bool ConfigDialog::currentSessionEdited() const
{
    // Compares the widgets' values now with the snapshot taken when the page was last loaded.
    return !sameShownValues(currentSession(), m_currentShown);
}

bool ConfigDialog::defaultSessionEdited() const
{
    return !sameShownValues(defaultSession(), m_defaultShown);
}

void ConfigDialog::onConfirmClicked()
{
    qCInfo(uiLog) << "ConfigDialog::onConfirmClicked is called";

    // Only an edited page is handed on, but every edited one is.
    if (m_type == CurrentSession || currentSessionEdited()) {
        // Uses the same rule as updateNameBorder: blank or whitespace-only names are refused.
        if (m_nameEdit->text().trimmed().isEmpty()) {
            // Switches to the current-session tab so the marked field is visible.
            m_tabWidget->setCurrentIndex(0);
            m_nameEdit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
            m_nameEdit->setFocus();
            const QString title = QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "提示"));
            const QString text = QStringLiteral(QT_TRANSLATE_NOOP("configDialog", "连接名称不能为空，请输入连接名称！"));
            // Title and text are translated when shown, in the language active at that moment.
            QMessageBox::warning(nullptr, TranslationManager::translate(kContext, title),
                                 TranslationManager::translate(kContext, text), QMessageBox::Ok);
            // Returning without accept keeps the dialog open with the user's input intact.
            return;
        }
        // The tunnel fields can veto with their own confirmation; the dialog then stays open.
        if (!m_tunnelFields->confirm(this))
            return;
    }

    // Emitted only for a user pick that differs from the record; the theme was already applied
    // live when picked.
    if (!m_pendingTheme.isEmpty() && m_pendingTheme != m_config.theme) {
        m_config.theme = m_pendingTheme;
        emit themeChanged(m_config.theme);
    }
    if (m_pendingFontSize != -1 && m_pendingFontSize != m_config.fontSize) {
        m_config.fontSize = m_pendingFontSize;
        emit fontSizeChanged(m_config.fontSize);
    }
    if (!m_pendingLanguage.isEmpty() && m_pendingLanguage != m_config.language) {
        m_config.language = m_pendingLanguage;
        emit languageChanged(m_config.language);
    }
    // Read here because the send-key combo has no change handler.
    m_pendingSendKey = currentValue(m_sendKeyCombo);
    if (!m_pendingSendKey.isEmpty() && m_pendingSendKey != m_config.commandSendKey) {
        m_config.commandSendKey = m_pendingSendKey;
        // The send key is given to the store directly as well as announced by signal.
        ConfigManager::instance()->setCommandSendKey(m_pendingSendKey);
        emit commandSendKeyChanged(m_pendingSendKey);
    }

    // These settings have no change signals; they are copied from the widgets on every
    // confirmation.
    m_config.confirmClose = m_confirmCloseCheck->isChecked();
    m_config.keepaliveInterval = m_keepaliveSpin->value();
    m_config.sftpParallelTransfers = m_parallelTransfersSpin->value();
    m_config.sftpEditorCommand = m_editorCommandEdit->text().trimmed();
    m_config.copyOnSelect = m_copyOnSelectCheck->isChecked();
    const QString family = chosenFontFamily();
    // Only a real change of the stored family emits; leaving the chooser untouched keeps the old
    // value.
    if (family != m_config.fontFamily) {
        m_config.fontFamily = family;
        emit fontFamilyChanged(family);
    }

    // Without a pick the stored theme stays: a record handed in through setGlobalConfig
    // may be older than the store, and confirming must not switch the theme behind the
    // user's back (the language already follows its combo box above).
    if (m_pendingTheme.isEmpty())
        m_config.theme = ConfigManager::instance()->globalConfig().theme;
    // Written on every confirmation, changed or not; accept then closes through done, which
    // records the size.
    saveGlobalConfig(m_config);
    accept();
}
