#pragma once

#include <QSize>

// Where the window opens, from the stored geometry and the main screen.
struct WindowPlacement {
    int top = -1;             // stored top after the clamp
    int left = -1;            // stored left after the clamp
    bool restore = false;     // move the window to (left, top)
    int dabPageHeight = 510;  // page-area height while the DAB page shows
};

// `minimumWindow` is the window's real minimum size (page area plus menu
// bar); `pageMinimum` the page area's minimum height. Stored DAB heights are
// page-area heights.
WindowPlacement placeOpeningWindow(int storedTop, int storedLeft, int storedDabHeight, QSize screen,
                                   QSize minimumWindow, int pageMinimum);
