/*
 * Admits an edit only if its result is ASCII digits alone, at most four of them; an emptied field
 * passes.
 */
#include "setup/ui/FrequencyField.h"

#include <algorithm>

bool FrequencyField::admits(const QString &, const QString &after) const
{
    const bool digits =
        std::all_of(after.cbegin(), after.cend(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
    return digits && after.size() <= kMaxDigits;
}
