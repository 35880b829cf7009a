// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace mdlBorder
{

// The window-coordinate rectangle (left, top, right, bottom) that keeps only the client area,
// from the outer and client sizes in twips and the screen's twips per pixel.
struct Region {
    int left, top, right, bottom;
    bool operator==(const Region &) const = default;
};
Region clientRegion(double outerWidth, double outerHeight, double clientWidth, double clientHeight,
                    double twipsPerPixelX, double twipsPerPixelY);

// Clips the window to its client area with a mask.
void TrimBorder(QWidget *window);

} // namespace mdlBorder
