/*
 * Turns a language setting into one of the supported codes, swaps the application's and Qt's
 * translators for files in that language, and re-applies every registered widget text. Each
 * registration helper wraps its widget in a setter closure stored with a key and context; addItem
 * applies it at once and keeps it in m_items. loadLanguage ends with retranslateAll, which drops
 * items whose widget is destroyed and runs each remaining setter against the new translators. The
 * singleton also filters application events, so a system locale change reloads the language when
 * the setting is empty or "system".
 */
#include "TranslationManager.h"

#include "Logging.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Returned by resolveLanguage when the code has neither an exact nor a language-only match in
// supportedLanguages.
const QString kFallbackLanguage = QStringLiteral("zh_CN");

// First existing "<folder>/<prefix>_<candidate>.qm", candidates before folders.
QString findTranslationFile(const QString &prefix, const QStringList &candidates, const QStringList &folders)
{
    for (const QString &candidate : candidates) {
        for (const QString &folder : folders) {
            const QString path = folder + QLatin1Char('/')
                + QStringLiteral("%1_%2.qm").arg(prefix, candidate);
            // Every folder is tried for one candidate before the next candidate: with {"fr_FR",
            // "fr"}, a regional file in any folder beats a language-only file in an earlier
            // folder.
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    // Empty means no candidate exists in any folder; callers treat that as not found rather than
    // as a load failure.
    return QString();
}

} // namespace

TranslationManager *TranslationManager::instance()
{
    // Created on the first call and never deleted.
    static TranslationManager *manager = new TranslationManager;
    return manager;
}

TranslationManager::TranslationManager()
{
    // If instance() is first called before the application object exists, no filter is installed
    // and locale changes are never seen.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

const QList<TranslationManager::LanguageInfo> &TranslationManager::supportedLanguages() const
{
    // Order matters: the fuzzy pass in resolveLanguage takes the first entry with the same
    // language part, so "zh_HK" resolves to zh_CN, not zh_TW.
    static const QList<LanguageInfo> list = {
        {QStringLiteral("简体中文"), QStringLiteral("zh_CN")},
        {QStringLiteral("English"), QStringLiteral("en_US")},
        {QStringLiteral("繁體中文"), QStringLiteral("zh_TW")},
        {QStringLiteral("日本語"), QStringLiteral("ja_JP")},
        {QStringLiteral("한국어"), QStringLiteral("ko_KR")},
        {QStringLiteral("Français"), QStringLiteral("fr_FR")},
        {QStringLiteral("Deutsch"), QStringLiteral("de_DE")},
        {QStringLiteral("Español"), QStringLiteral("es_ES")},
        {QStringLiteral("Português (Brasil)"), QStringLiteral("pt_BR")},
        {QStringLiteral("Русский"), QStringLiteral("ru_RU")},
        {QStringLiteral("العربية"), QStringLiteral("ar_SA")},
        {QStringLiteral("ไทย"), QStringLiteral("th_TH")},
        {QStringLiteral("Kreol Seselwa"), QStringLiteral("cr_SC")},
    };
    return list;
}

QString TranslationManager::currentLanguage() const
{
    // Gives the raw system locale name, which may have no translation; otherwise the setting as
    // stored, empty before any loadLanguage.
    if (m_language == QLatin1String("system"))
        return QLocale::system().name().replace(QLatin1Char('-'), QLatin1Char('_'));
    return m_language;
}

QString TranslationManager::resolveLanguage(const QString &code) const
{
    QString s = code.trimmed();
    // An empty or "system" code takes the system's first UI language, e.g. "en-GB", or the locale
    // name when that list is empty.
    if (s.isEmpty() || s.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0) {
        const QStringList uiLanguages = QLocale::system().uiLanguages();
        s = uiLanguages.isEmpty() ? QLocale::system().name() : uiLanguages.first();
    }
    // Dashes become underscores so "pt-BR" matches "pt_BR"; lang is the lower-cased part before
    // the first underscore, e.g. "pt".
    s.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString lang = s.section(QLatin1Char('_'), 0, 0).toLower();

    // Any English variant and the C and POSIX locales become en_US before the table is searched,
    // so "en_GB" never reaches the fuzzy pass.
    if (lang == QLatin1String("en") || s.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0
        || s.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0) {
        qCInfo(uiLog()).noquote() << QStringLiteral("English locale detected (%1), forcing resolution to en_US").arg(s);
        return QStringLiteral("en_US");
    }

    const QList<LanguageInfo> &languages = supportedLanguages();
    for (const LanguageInfo &info : languages) {
        if (info.code.compare(s, Qt::CaseInsensitive) == 0)
            return info.code;
    }
    for (const LanguageInfo &info : languages) {
        // For example, "de_AT" has no exact entry, so its language part "de" selects de_DE.
        if (info.code.section(QLatin1Char('_'), 0, 0).compare(lang, Qt::CaseInsensitive) == 0) {
            qCInfo(uiLog()).noquote() << "Language fuzzy matched from" << s << "to" << info.code;
            return info.code;
        }
    }
    qCWarning(uiLog()).noquote() << "System language" << s
                                 << "is not in the supported list. Falling back to default:" << kFallbackLanguage;
    return kFallbackLanguage;
}

bool TranslationManager::loadLanguage(const QString &code)
{
    qCInfo(uiLog()).noquote() << "Switch language requested:" << code;
    const QString resolved = resolveLanguage(code);
    qCInfo(uiLog()).noquote() << "Resolved language code:" << resolved;

    // Both translators are removed first, so a missing or unloadable file leaves no strings from
    // the previous language installed.
    QCoreApplication::removeTranslator(&m_appTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);

    QStringList folders;
    // Searched in this order: a translations folder beside the executable, the embedded resource,
    // then Qt's installed translations; duplicates are dropped so no folder is probed twice.
    for (const QString &folder : {QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/translations")),
                                  QStringLiteral(":/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (!folders.contains(folder))
            folders << folder;
    }
    // For example, resolved "pt_BR" gives candidates {"pt_BR", "pt"}.
    QStringList candidates{resolved};
    if (resolved.contains(QLatin1Char('_')))
        candidates << resolved.section(QLatin1Char('_'), 0, 0);

    // Only an app file that exists but fails to load makes the result false; a missing file keeps
    // the source strings, and the Qt translation never affects the result.
    bool ok = true;
    const QString appFile = findTranslationFile(QStringLiteral("VelmoShell"), candidates, folders);
    if (appFile.isEmpty()) {
        qCInfo(uiLog()).noquote() << QStringLiteral("App translation not found for: %1 (Using source code default strings)").arg(resolved);
    } else if (m_appTranslator.load(appFile)) {
        QCoreApplication::installTranslator(&m_appTranslator);
        qCInfo(uiLog()).noquote() << "App translation loaded successfully:" << appFile;
    } else {
        qCWarning(uiLog()).noquote() << "Failed to load App translation file:" << appFile;
        ok = false;
    }

    // A qt_* file is tried only when no qtbase_* file is found.
    QString qtFile = findTranslationFile(QStringLiteral("qtbase"), candidates, folders);
    if (qtFile.isEmpty())
        qtFile = findTranslationFile(QStringLiteral("qt"), candidates, folders);
    if (qtFile.isEmpty()) {
        qCWarning(uiLog()).noquote() << "Qt base translation not found for:" << resolved;
    } else if (m_qtTranslator.load(qtFile)) {
        QCoreApplication::installTranslator(&m_qtTranslator);
        qCInfo(uiLog()).noquote() << "Qt base translation loaded:" << qtFile;
    } else {
        qCWarning(uiLog()).noquote() << "Failed to load Qt base translation file:" << qtFile;
    }

    // The setting is stored as requested, possibly "system", so eventFilter can tell following the
    // system from an explicit choice.
    m_language = code;
    m_resolvedLanguage = resolved;
    // Set explicitly, so Qt's own guess from the installed translators does not override it.
    QGuiApplication::setLayoutDirection(resolved.startsWith(QLatin1String("ar_")) ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
    // Runs after the new translators are installed, so every setter receives text in the new
    // language.
    retranslateAll();
    return ok;
}

QString TranslationManager::translate(const QString &context, const QString &key)
{
    // Goes through every installed translator; a key with no translation comes back unchanged.
    return QCoreApplication::translate(context.toUtf8().constData(), key.toUtf8().constData());
}

void TranslationManager::addItem(QObject *target, const QString &key, Setter setter, const QString &context)
{
    // Applied at once, then kept; registering the same target twice keeps both items and both are
    // reapplied.
    TranslationItem item{target, key, std::move(setter), context};
    apply(item);
    m_items.append(std::move(item));
}

void TranslationManager::apply(const TranslationItem &item)
{
    // A setter cannot do anything useful once its widget is gone.
    if (!item.target || !item.setter)
        return;
    item.setter(item.target.data(), translate(item.context, item.key));
}

void TranslationManager::registerText(QObject *target, const QString &key, Setter setter, const QString &context)
{
    instance()->addItem(target, key, std::move(setter), context);
}

void TranslationManager::registerButton(QPushButton *button, const QString &key, const QString &context)
{
    registerText(button, key, [](QObject *target, const QString &text) {
        if (auto *b = qobject_cast<QPushButton *>(target))
            b->setText(text);
    }, context);
}

void TranslationManager::registerLabel(QLabel *label, const QString &key, const QString &context)
{
    // This and the window, tab, combo and placeholder setters capture their own QPointer and skip
    // text that is already equal.
    QPointer<QLabel> guard(label);
    registerText(label, key, [guard](QObject *, const QString &text) {
        if (!guard || guard->text() == text)
            return;
        // Signals are blocked so listeners on the label do not react to a language switch.
        const QSignalBlocker blocker(guard.data());
        guard->setText(text);
    }, context);
}

void TranslationManager::registerLabelFormat(QLabel *label, const QString &key, const QString &context,
                                             std::function<QString()> argument)
{
    QPointer<QLabel> guard(label);
    // The translation is used as a format string: "Hosts: %1" with argument returning "3" gives
    // "Hosts: 3"; with no argument, %1 becomes empty.
    registerText(label, key, [guard, argument = std::move(argument)](QObject *, const QString &text) {
        if (guard)
            guard->setText(text.arg(argument ? argument() : QString()));
    }, context);
}

void TranslationManager::registerWindow(QWidget *window, const QString &key, const QString &context)
{
    QPointer<QWidget> guard(window);
    registerText(window, key, [guard](QObject *, const QString &text) {
        if (guard && guard->windowTitle() != text)
            guard->setWindowTitle(text);
    }, context);
}

void TranslationManager::registerTab(QTabWidget *tabs, int index, const QString &key, const QString &context)
{
    QPointer<QTabWidget> guard(tabs);
    registerText(tabs, key, [guard, index](QObject *, const QString &text) {
        // The index is checked against the current count on each apply, so a tab removed later is
        // skipped rather than indexed out of range.
        if (guard && index >= 0 && index < guard->count() && guard->tabText(index) != text)
            guard->setTabText(index, text);
    }, context);
}

void TranslationManager::registerCombo(QComboBox *combo, int index, const QString &key, const QString &context)
{
    QPointer<QComboBox> guard(combo);
    registerText(combo, key, [guard, index](QObject *, const QString &text) {
        if (guard && index >= 0 && index < guard->count() && guard->itemText(index) != text)
            guard->setItemText(index, text);
    }, context);
}

void TranslationManager::registerPlaceholder(QLineEdit *edit, const QString &key, const QString &context)
{
    QPointer<QLineEdit> guard(edit);
    registerText(edit, key, [guard](QObject *, const QString &text) {
        if (guard && guard->placeholderText() != text)
            guard->setPlaceholderText(text);
    }, context);
}

void TranslationManager::retranslateAll()
{
    // Pruning first keeps the list from growing with widgets that no longer exist.
    cleanup();
    // Copy: a setter may register further texts while we walk the list.
    const QList<TranslationItem> items = m_items;
    for (const TranslationItem &item : items)
        apply(item);
}

void TranslationManager::cleanup()
{
    m_items.removeIf([](const TranslationItem &item) { return item.target.isNull(); });
}

bool TranslationManager::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees every object's events; QApplication passes a locale
    // change on to each widget, but the language is reloaded once, for the application's own.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
        qCInfo(uiLog()) << "OS System locale change detected!";
        // An empty setting counts as following the system, like "system" in any case; any other
        // code pins the language.
        if (!m_language.isEmpty() && m_language.compare(QLatin1String("system"), Qt::CaseInsensitive) != 0) {
            qCInfo(uiLog()).noquote() << QStringLiteral("User overridden language set (%1), ignoring OS locale change.").arg(m_language);
        } else {
            qCInfo(uiLog()) << "User set to 'system', auto re-loading OS language...";
            loadLanguage(QStringLiteral("system"));
        }
    }
    // The event is never consumed, so widgets still receive their locale change.
    return QObject::eventFilter(watched, event);
}
