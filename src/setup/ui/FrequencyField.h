#pragma once

#include <QLineEdit>

// A calibration frequency field: the person may leave at most four decimal
// digits, while a value the program shows (65535 before any load) stands as
// it is. Typed, pasted or undone, every edit is judged the same way.
class FrequencyField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxDigits = 4;

    explicit FrequencyField(QWidget *parent = nullptr);

    // Shows a value set by the program, exactly as given. (Hides
    // QLineEdit::setText: the page reaches the field through this type.)
    void setText(const QString &text);

private:
    class Validator;
    QString m_programText;
};
