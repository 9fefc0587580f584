#include "setup/ui/FrequencyField.h"

#include <QValidator>

#include <algorithm>

// The line edit judges text set by code too, and stops judging after a
// refused one; so the program's text is accepted as it stands.
class FrequencyField::Validator final : public QValidator {
public:
    explicit Validator(FrequencyField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        if (input == m_field->m_programText)
            return Acceptable;
        const bool digits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
        return digits && input.size() <= kMaxDigits ? Acceptable : Invalid;
    }

private:
    FrequencyField *m_field;
};

FrequencyField::FrequencyField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new Validator(this));
}

void FrequencyField::setText(const QString &text)
{
    m_programText = text;
    QLineEdit::setText(text);
}
