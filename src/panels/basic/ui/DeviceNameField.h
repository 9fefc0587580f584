#pragma once

#include "panels/ui/GuardedField.h"

// Characters a one-byte-per-character device name can carry.
bool isDeviceNameChar(QChar c);
// What an edit of `before` into `after` inserted (the part between their
// common start and common end).
QString insertedText(const QString &before, const QString &after);

// The WPX device-name field: the person may insert only characters that
// the name's record can carry, at most 32 in all. A name read from a file is
// kept exactly and stays editable.
class DeviceNameField : public GuardedField {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 32;

    explicit DeviceNameField(QWidget *parent = nullptr);

protected:
    bool admits(const QString &before, const QString &after) const override;
};
