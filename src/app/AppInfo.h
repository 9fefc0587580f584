#pragma once

#include <QString>

// Who and what this program is: shown by the About box.
namespace AppInfo {
inline const QString kVersionText = QStringLiteral("1.4.0");
inline const QString kRightsNotice = QStringLiteral("Copyright \u00A9 Zantor Design. All rights reserved.");
inline const QString kLongVersion = QStringLiteral("QMX Configurator 1.4.0 by Zantor Design");
// The maker's web site, offered by the About box.
inline const QString kMakerWebsite = QStringLiteral("https://www.zantordesign.com/");
} // namespace AppInfo
