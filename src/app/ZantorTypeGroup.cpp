#include "app/ZantorTypeGroup.h"

namespace ZantorTypeGroup {

namespace {
// An unregistered type takes a vendor x- name that no other program claims.
const QString kGroupTypeName = QStringLiteral("application/x-zantor-qmx-cfg");

QList<FileType> &types()
{
    static QList<FileType> all;
    return all;
}
} // namespace

void _Initialize()
{
    if (!types().isEmpty())
        return;
    FileType cfg;
    cfg.name = kGroupTypeName;
    cfg.extensions = {QStringLiteral(".cfg")};
    cfg.imported = true;
    cfg.conformsTo = QStringLiteral("public.data, public.composite-content");
    cfg.identifier = QStringLiteral("com.zantordesign.qmx.cfg");
    types().append(cfg);
}

const FileType *ZantorCfg() { return types().isEmpty() ? nullptr : &types().first(); }

const QList<FileType> &allFileTypes() { return types(); }

QString All() { return kGroupTypeName; }

} // namespace ZantorTypeGroup
