#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>

// Layouts are given in twips; at 96 dpi there are 15 to a logical pixel.
namespace Twips {

constexpr int PerPixel = 15;

inline int toPixels(double twips) { return int(twips / PerPixel + 0.5); }
inline QSize toPixels(QSize twips) { return {toPixels(twips.width()), toPixels(twips.height())}; }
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

} // namespace Twips
