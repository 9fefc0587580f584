/*
 * A validator lets through any text the field has held since the program last set one, and sends
 * any other text to the subclass's admits, judged against the last text held.
 */
#include "panels/ui/GuardedField.h"

#include <QValidator>

class GuardedField::Validator final : public QValidator {
public:
    explicit Validator(GuardedField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        if (m_field->m_heldTexts.contains(input))
            return Acceptable;
        return m_field->admits(m_field->m_lastText, input) ? Acceptable : Invalid;
    }

private:
    GuardedField *m_field;
};

GuardedField::GuardedField(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setValidator(new Validator(this));
    // Connected before anyone else, so handlers that set the text again
    // leave the latest text here.
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_lastText = text();
        m_heldTexts.insert(m_lastText);
    });
}

void GuardedField::setText(const QString &text)
{
    // Set before the base call, so the validation that the call runs finds the text already held;
    // older texts drop out, so undo back to them is judged again.
    m_lastText = text;
    m_heldTexts = {text};
    QLineEdit::setText(text);
}
