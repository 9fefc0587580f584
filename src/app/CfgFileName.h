#pragma once

#include <QString>

// A configuration file is "~QK_QMX.CFG" or any name ending in ".CFG"
// (letter case ignored). The name alone decides: the load refuses whatever
// is not a readable regular file with its own alert.
bool IsCfgFileName(const QString &path);
