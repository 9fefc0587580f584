#include "app/PrintPlacement.h"

QRectF placePrintedPicture(QSizeF page, QSizeF picture)
{
    if (picture.isEmpty())
        return {};
    const double sx = page.width() / picture.width();
    const double sy = page.height() / picture.height();
    if (sx >= 1 && sy >= 1)
        return {(page.width() - picture.width()) / 2, 0, picture.width(), picture.height()};
    if (sx > sy) {
        const QSizeF scaled = picture * sy;
        return {(page.width() - scaled.width()) / 2, 0, scaled.width(), scaled.height()};
    }
    return {0, 0, picture.width() * sx, picture.height() * sx};
}
