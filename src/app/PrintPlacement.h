#pragma once

#include <QRectF>
#include <QSizeF>

// Where the window picture goes on the printed page, in the page's units
// (points): at its own size centred across the top when it fits, otherwise
// scaled down, keeping its proportions, to fit.
QRectF placePrintedPicture(QSizeF page, QSizeF picture);

// The printed picture's resolution at most, in dots per inch: sharp on any
// paper, and a picture of the tallest page fitted to the paper stays within
// about 100 MB.
inline constexpr double kMaxPrintedPictureDpi = 600;

// Picture pixels per window pixel for a window `pictureWidth` pixels wide
// printed `placedWidth` points wide on a printer of `printerDpi`: one
// picture pixel per printer dot, up to kMaxPrintedPictureDpi.
double printedPictureScale(double placedWidth, double pictureWidth, double printerDpi);
