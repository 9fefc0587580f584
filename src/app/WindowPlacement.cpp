#include "app/WindowPlacement.h"

#include <algorithm>

WindowPlacement placeOpeningWindow(int storedTop, int storedLeft, int storedDabHeight, QSize screen,
                                   QSize minimumWindow, int pageMinimum)
{
    WindowPlacement placement;
    const int topLimit = screen.height() - minimumWindow.height();
    const int leftLimit = screen.width() - minimumWindow.width();
    placement.top = std::min(storedTop, topLimit);
    placement.left = std::min(storedLeft, leftLimit);
    // Only a top strictly inside the screen is restored; the left alone never stops it.
    placement.restore = 0 < placement.top && placement.top < topLimit;

    const int chrome = minimumWindow.height() - pageMinimum;
    if (pageMinimum <= storedDabHeight) {
        // In 64 bits: a hand-edited file may hold any int.
        if (static_cast<long long>(placement.top) + storedDabHeight + chrome <= screen.height())
            placement.dabPageHeight = storedDabHeight;
        else
            placement.dabPageHeight = screen.height() - placement.top - chrome;
    } else {
        placement.dabPageHeight = pageMinimum;
    }
    return placement;
}
