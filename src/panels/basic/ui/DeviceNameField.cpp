#include "panels/basic/ui/DeviceNameField.h"

#include <QValidator>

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

// Judges only what an edit inserts, against the text the field held before
// it: the line edit runs its validator on text set by code as well, and a
// name from a file may hold bytes a person could not type.
class DeviceNameField::InsertionValidator final : public QValidator {
public:
    explicit InsertionValidator(DeviceNameField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &) const override
    {
        if (m_field->m_heldTexts.contains(input))
            return Acceptable;
        const QString inserted = insertedText(m_field->m_lastText, input);
        return std::all_of(inserted.begin(), inserted.end(), isDeviceNameChar) ? Acceptable : Invalid;
    }

private:
    DeviceNameField *m_field;
};

DeviceNameField::DeviceNameField(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(kMaxLength);
    setAcceptDrops(false);
    setValidator(new InsertionValidator(this));
    // Connected before anyone else, so handlers that set the text again
    // leave the latest text here.
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_lastText = text();
        m_heldTexts.insert(m_lastText);
    });
}

void DeviceNameField::setText(const QString &text)
{
    m_lastText = text;
    m_heldTexts = {text};
    QLineEdit::setText(text);
}
