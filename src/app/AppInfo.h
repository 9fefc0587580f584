#pragma once

#include <QString>

// Who and what this program is.
namespace AppInfo {
// The application name; it also names the preferences folder and file.
inline const QString kAppName = QStringLiteral("Zantor_QMX_Configurator");
// What the person reads: the window's title and the dialogs' titles.
inline const QString kDisplayName = QStringLiteral("Zantor Design QMX Configurator");
// Names the installed desktop entry, so that the desktop can tie the
// window to it (its name and icon) where it goes by the entry's name.
inline const QString kDesktopId = QStringLiteral("com.zantordesign.QmxConfigurator");
// The About box shows the version text and the rights notice.
inline const QString kVersionText = QStringLiteral(QMX_VERSION);
inline const QString kRightsNotice = QStringLiteral("Copyright \u00A9 Zantor Design. All rights reserved.");
inline const QString kLongVersion =
    QStringLiteral("QMX Configurator ") + kVersionText + QStringLiteral(" by Zantor Design");
// The maker's web site, offered by the About box.
inline const QString kMakerWebsite = QStringLiteral("https://www.zantordesign.com/");
} // namespace AppInfo
