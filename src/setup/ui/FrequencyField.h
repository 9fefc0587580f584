#pragma once

#include "panels/ui/GuardedField.h"

// A calibration frequency field: an edit may leave at most four decimal
// digits, while a value the program shows (65535 before any load) stands
// as it is.
class FrequencyField : public GuardedField {
    Q_OBJECT
public:
    static constexpr int kMaxDigits = 4;

    explicit FrequencyField(QWidget *parent = nullptr) : GuardedField(parent) {}

protected:
    bool admits(const QString &before, const QString &after) const override;
};
