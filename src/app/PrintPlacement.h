#pragma once

#include <QRectF>
#include <QSizeF>

// Where the window picture goes on the printed page, in the page's units
// (points): at its own size centred across the top when it fits, otherwise
// scaled down, keeping its proportions, to fit.
QRectF placePrintedPicture(QSizeF page, QSizeF picture);
