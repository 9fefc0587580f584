#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The configuration-file type the program opens. On Linux the desktop learns
// of it from the installed .desktop file and shared-mime-info package; this
// is the program's own record of it, and what the pages accept as drops.
namespace ZantorTypeGroup {

struct FileType {
    QString name;
    QStringList extensions;
    QString macType;
    QString macCreator;
    QString mimeType;
    bool imported = false;
    QString conformsTo;
    QString identifier;
};

// Registers the group's one type; safe to call more than once.
void _Initialize();
// The registered type, or null before registration.
const FileType *ZantorCfg();
// Every type of the group: empty before registration.
const QList<FileType> &allFileTypes();
// The name of the group's types, also before registration.
QString All();

} // namespace ZantorTypeGroup
