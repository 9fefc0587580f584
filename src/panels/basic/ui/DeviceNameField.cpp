#include "panels/basic/ui/DeviceNameField.h"

#include <algorithm>

bool isDeviceNameChar(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF);
}

QString insertedText(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

DeviceNameField::DeviceNameField(QWidget *parent) : GuardedField(parent) { setMaxLength(kMaxLength); }

// Only what an edit inserts is judged: a name from a file may hold bytes a
// person could not type.
bool DeviceNameField::admits(const QString &before, const QString &after) const
{
    const QString inserted = insertedText(before, after);
    return std::all_of(inserted.begin(), inserted.end(), isDeviceNameChar);
}
