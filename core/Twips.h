// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMouseEvent>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Layouts are given in twips; at 96 dpi there are 15 to a logical pixel.
namespace Twips
{

constexpr int PerPixel = 15;

// Halves round up on both sides of zero, so pixels -> twips -> pixels gives back every whole
// pixel, negative ones too (a clock dragged partly off the left edge stays where it was put).
inline int toPixels(double twips)
{
    return int(std::floor(twips / PerPixel + 0.5));
}
inline QSize toPixels(QSize twips)
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}
inline QRect toPixels(QRect twips)
{
    return {toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()),
            toPixels(twips.height())};
}

// Places a widget in its layout rectangle, widened about the same centre when its text needs
// more room than the layout gave it.
inline void recentre(QWidget *w)
{
    const QRect design = w->property("designRect").toRect();
    const int width = std::max(design.width(), w->sizeHint().width());
    w->setGeometry(design.x() + (design.width() - width) / 2, design.y(), width, design.height());
}
inline void placeCentred(QWidget *w, QRect twips)
{
    w->setProperty("designRect", toPixels(twips));
    recentre(w);
}

// Dragging a window by its background: the press records where the pointer took hold, in
// twips; each move with only the left button held keeps that point under the pointer.
inline void dragPress(const QMouseEvent *event, int &anchorX, int &anchorY)
{
    if (event->button() != Qt::LeftButton)
        return;
    anchorX = int(std::nearbyint(event->position().x() * PerPixel));
    anchorY = int(std::nearbyint(event->position().y() * PerPixel));
}
inline void dragMove(QWidget *w, const QMouseEvent *event, int anchorX, int anchorY)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    // Worked out from the pointer's screen position: on X11 a move lands after the events
    // already queued, so positions relative to the window would make it overshoot.
    const QPointF global = event->globalPosition();
    w->move(int(std::nearbyint(global.x() - double(anchorX) / PerPixel)),
            int(std::nearbyint(global.y() - double(anchorY) / PerPixel)));
}

} // namespace Twips
