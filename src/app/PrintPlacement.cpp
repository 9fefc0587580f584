/*
 * Works out where the window picture sits on the printed page, and how finely it is drawn.
 */
#include "app/PrintPlacement.h"

#include <algorithm>

QRectF placePrintedPicture(QSizeF page, QSizeF picture)
{
    if (picture.isEmpty())
        return {};
    // Never enlarges: a 400 by 300 picture on a 600 by 800 page keeps scale 1 and sits at x 100.
    const double scale = std::min({1.0, page.width() / picture.width(), page.height() / picture.height()});
    const QSizeF placed = picture * scale;
    return {(page.width() - placed.width()) / 2, 0, placed.width(), placed.height()};
}

double printedPictureScale(double placedWidth, double pictureWidth, double printerDpi)
{
    if (pictureWidth <= 0 || placedWidth <= 0 || printerDpi <= 0)
        return 1.0;
    return placedWidth / pictureWidth * std::min(printerDpi, kMaxPrintedPictureDpi) / 72.0;
}
