#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Box-drawing and block characters (U+2500 to U+259F) drawn as lines and blocks that fill their
// cell, so that borders of tmux, mc and tree join across rows and columns whatever the font.
namespace BoxDrawing {

bool covers(uint codePoint);
// Draws the character into `cell` in `colour`; only for characters it covers.
void draw(QPainter &painter, uint codePoint, const QRect &cell, const QColor &colour);

} // namespace BoxDrawing
