#pragma once
// Толмик, the owl who reads: the program's mascot on the title and about screens.

#include <QPainter>
#include <QRectF>

namespace artwork {

// Draws the owl standing on a stack of books, fitted into `box` (its drawing
// is 300 × 420 units).
void drawOwl(QPainter& p, const QRectF& box);

} // namespace artwork
