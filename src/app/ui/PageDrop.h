#pragma once

#include <QString>
#include <optional>

class QMimeData;
class QWidget;

// Every page takes a dropped configuration file the same way.
// A drag is offered when its first item is a local file, whatever its name.
bool dragCarriesLocalFile(const QMimeData *mime);
// The first local file of a drop, if any.
std::optional<QString> droppedFile(const QMimeData *mime);
// Opens an accepted file, beeps at a refused one, ignores a drop without a file.
void handleDroppedFile(const std::optional<QString> &file);

// Makes `page` accept file drops and hand them to handleDroppedFile.
void acceptCfgDrops(QWidget *page);
