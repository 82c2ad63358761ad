#pragma once

#include <QString>

// Lets the settings dialog re-theme the program while it is open, and terminals follow the
// theme in force, without knowing the application layer: the theme manager registers itself
// here when it is created.
class ThemeApplier
{
public:
    virtual ~ThemeApplier() = default;
    virtual void applyTheme(const QString &name) = 0;
    // The theme in force, empty before the first one was applied.
    virtual QString currentTheme() const = 0;

    static ThemeApplier *instance();
    static void setInstance(ThemeApplier *applier);
};
