/*
 * Builds the terminal font from the global settings, falling back to the system fixed-pitch font.
 */
#include "TerminalFont.h"

#include <QFontDatabase>

QFont TerminalFont::fromSettings(const GlobalConfig &config)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!config.fontFamily.isEmpty())
        font.setFamily(config.fontFamily);
    // Sizes below 1 become 1.
    font.setPointSize(qMax(1, config.fontSize));
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    return font;
}
