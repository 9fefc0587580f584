#pragma once

#include <QString>

// A configuration file is "~QK_QMX.CFG" or any name ending in ".CFG"
// (letter case ignored) that names a regular file.
bool IsCfgFileName(const QString &path);
