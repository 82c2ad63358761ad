#pragma once

#include "GlobalConfig.h"

#include <QFont>

// The font terminals paint with under the global settings: the desktop's fixed-pitch font
// unless a family is chosen, at the terminal font size. The settings dialog's chooser shows
// the family this resolves to, so the two cannot disagree.
namespace TerminalFont {

QFont fromSettings(const GlobalConfig &config);

} // namespace TerminalFont
