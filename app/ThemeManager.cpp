/*
 * Applies a named theme by building one application-wide style sheet, setting it on qApp and
 * emitting themeChanged. loadThemeStyle reads the theme's parts from resources, falls back to a
 * single file named after the theme when no part gives any text, replaces the @-variables with
 * colours and caches the result per name. For the light and dark names it also restyles the
 * session tree on every load. The single ThemeManager is a function-local static that registers
 * itself with ThemeApplier when built and unregisters when destroyed.
 */
#include "ThemeManager.h"

#include "SessionTreeView.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QtDebug>

namespace {

const QString kStyleRoot = QStringLiteral(":/VelmoShellStyle/qss/");

// Filled once per name, never cleared: switching back and forth costs no file reads.
QHash<QString, QString> &cache()
{
    static QHash<QString, QString> sheets;
    return sheets;
}

} // namespace

ThemeManager::ThemeManager()
{
    // instance() builds the object on first use, so the ThemeApplier registration happens at that
    // first call.
    ThemeApplier::setInstance(this);
}

ThemeManager::~ThemeManager()
{
    // Clears the registration only while it still points here, so an applier set since then is
    // kept.
    if (ThemeApplier::instance() == this)
        ThemeApplier::setInstance(nullptr);
}

ThemeManager *ThemeManager::instance()
{
    static ThemeManager manager;
    return &manager;
}

QString ThemeManager::currentTheme() const
{
    return m_currentTheme;
}

void ThemeManager::applyTheme(const QString &name)
{
    // Asking for the current theme again does nothing: no reload, no new sheet, no signal.
    if (name == m_currentTheme)
        return;

    QString css = loadThemeStyle(name);
    // An empty sheet counts as a failed load: the light sheet is tried instead, and if that is
    // empty too nothing changes. After a fallback m_currentTheme still records the requested name.
    if (css.isEmpty()) {
        qWarning() << "Theme load failed, fallback to light theme";
        css = loadThemeStyle(QStringLiteral("light"));
        if (css.isEmpty())
            return;
    }

    // Widgets that follow the theme ask for it while the new sheet reaches them.
    m_currentTheme = name;
    qApp->setStyleSheet(css);
    emit themeChanged(name);
}

QString ThemeManager::loadThemeStyle(const QString &name)
{
    // The session tree carries its own sheet; restyle it on every load, not only the first,
    // or switching back to a cached theme would leave the tree in the other theme's colours.
    if (name == QLatin1String("light"))
        applyLightThemeInQt(name);
    else if (name == QLatin1String("dark"))
        applyDarkThemeInQt(name);

    const auto cached = cache().constFind(name);
    if (cached != cache().constEnd())
        return cached.value();

    const QString dir = kStyleRoot + name + QLatin1Char('/');
    QString css;
    // Parts are joined in this order, each followed by a newline; a part that cannot be opened is
    // logged and skipped, so the sheet can come from fewer than three files.
    for (const char *part : {"base.qss", "sessionmanager.qss", "sshinit.qss"}) {
        QFile file(dir + QLatin1String(part));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning().noquote() << "Failed to load:" << file.fileName();
            continue;
        }
        css += QString::fromUtf8(file.readAll());
        css += QLatin1Char('\n');
    }

    // The single file is tried only when none of the parts gave any text.
    if (css.isEmpty()) {
        QFile single(kStyleRoot + name + QStringLiteral(".qss"));
        if (single.open(QIODevice::ReadOnly | QIODevice::Text))
            css = QString::fromUtf8(single.readAll());
    }

    // Variables are replaced before caching, so cached sheets are final. An empty result is cached
    // too, so that name is not read from resources again.
    applyVariables(css, name);
    cache().insert(name, css);
    return css;
}

void ThemeManager::applyVariables(QString &css, const QString &name)
{
    // Any name other than dark gets the light values.
    const bool dark = name == QLatin1String("dark");
    const QList<QPair<QString, QString>> variables = {
        {QStringLiteral("@bg-primary"), dark ? QStringLiteral("#1e1e1e") : QStringLiteral("#ffffff")},
        {QStringLiteral("@bg-secondary"), dark ? QStringLiteral("#2d2d30") : QStringLiteral("#f8f9fa")},
        {QStringLiteral("@text-primary"), dark ? QStringLiteral("#d4d4d4") : QStringLiteral("#333333")},
        {QStringLiteral("@border"), dark ? QStringLiteral("#3c3c3c") : QStringLiteral("#e5e7eb")},
        {QStringLiteral("@accent"), dark ? QStringLiteral("#007acc") : QStringLiteral("#3A8DFF")},
    };
    // Plain case-sensitive text replacement; no variable name here is the start of another, so the
    // order of replacement does not change the result.
    for (const auto &variable : variables)
        css.replace(variable.first, variable.second, Qt::CaseSensitive);
}

void ThemeManager::applyLightThemeInQt(const QString &)
{
    // Without a tree instance nothing is styled; the next theme load tries again. The theme name
    // argument is not used.
    SessionTreeView *tree = SessionTreeView::instance();
    if (!tree)
        return;
    tree->setStyleSheet(QStringLiteral(
        "QTreeView::item:hover, QTreeWidget::item:hover { background: #EAF3FF; }"
        "QTreeView::item:selected, QTreeWidget::item:selected { background: #D0E7FF; color: #2B2B2B; }"
        "QTreeView::item, QTreeWidget::item { padding: 5px 12px; border-radius: 0px; margin: 0px;"
        " background: #FFFFFF; }"
        "QTreeView { background: #FFFFFF; }"));
}

void ThemeManager::applyDarkThemeInQt(const QString &)
{
    SessionTreeView *tree = SessionTreeView::instance();
    if (!tree)
        return;
    tree->setStyleSheet(QStringLiteral(
        "QTreeView::item:hover, QTreeWidget::item:hover { background: #2A3A4A; }"
        "QTreeView::item:selected, QTreeWidget::item:selected { background: #3A556A; color: #E6E6E6; }"
        "QTreeView::item, QTreeWidget::item { padding: 5px 12px; background: #1E1E1E; color: #D0D0D0; }"
        "QTreeView { background: #1A1A1A; color: #D0D0D0; }"));
}
