#pragma once

#include "ThemeApplier.h"

#include <QObject>
#include <QString>

// Turns a theme name into one application style sheet assembled from the compiled-in
// sheets, installs it and remembers the name. Process-wide, created on first use, GUI
// thread only. Registers itself as the settings dialog's theme applier.
class ThemeManager : public QObject, public ThemeApplier
{
    Q_OBJECT
public:
    static ThemeManager *instance();

    QString currentTheme() const override;
    void applyTheme(const QString &name) override;
    // The assembled sheet for a theme, empty when nothing could be loaded; cached per name.
    QString loadThemeStyle(const QString &name);
    void applyVariables(QString &css, const QString &name);
    // Style the process-wide session tree; the argument is not used.
    void applyLightThemeInQt(const QString &);
    void applyDarkThemeInQt(const QString &);

signals:
    void themeChanged(QString theme);

private:
    ThemeManager();
    ~ThemeManager() override;

    QString m_currentTheme;
};
