// SPDX-License-Identifier: GPL-3.0-or-later
#include "mdlBorder.h"

#include "core/SettingText.h"
#include "core/Twips.h"

#include <QWidget>

namespace mdlBorder
{

using SettingText::roundHalfEven;

// Assumes the left, right and bottom borders share one width bx, which is half the width
// difference; the top takes the rest of the height difference. Example: outer 2000×3000, client
// 1880×2580 and 15 twips per pixel give bx 4, top 24, right 129 and bottom 196.
Region clientRegion(double outerWidth, double outerHeight, double clientWidth, double clientHeight,
                    double twipsPerPixelX, double twipsPerPixelY)
{
    const double tx = roundHalfEven(twipsPerPixelX);
    const double ty = roundHalfEven(twipsPerPixelY);
    const int bx = int(roundHalfEven(((outerWidth - clientWidth) / 2) / tx));
    const int by = int(roundHalfEven((outerHeight - clientHeight) / ty - bx));
    const int right = int(roundHalfEven(outerWidth / tx - bx));
    const int bottom = int(roundHalfEven(outerHeight / ty - bx));
    return {bx, by, right, bottom};
}

void TrimBorder(QWidget *window)
{
    // Sizes go into twips and come back through the same factor, so the region comes out in
    // pixels.
    constexpr double t = Twips::PerPixel;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const Region r = clientRegion(frame.width() * t, frame.height() * t, client.width() * t,
                                  client.height() * t, t, t);
    // The mask is in client coordinates, so the region moves by the client's offset.
    const QPoint offset = client.topLeft() - frame.topLeft();
    // QRect's corner form includes its bottom-right pixel, so right and bottom are taken one less.
    window->setMask(
        QRect(QPoint(r.left, r.top) - offset, QPoint(r.right, r.bottom) - offset - QPoint(1, 1)));
}

} // namespace mdlBorder
