#pragma once

#include <QIcon>

// The program's icon in every size it ships, for its windows.
QIcon appIcon();
