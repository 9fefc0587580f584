#pragma once

#include <QLineEdit>
#include <QSet>
#include <QString>

// Characters a one-byte-per-character device name can carry.
bool isDeviceNameChar(QChar c);
// What an edit of `before` into `after` inserted (the part between their
// common start and common end).
QString insertedText(const QString &before, const QString &after);

// The WPX device-name field: the person may insert only characters that
// the name's record can carry, at most 32 in all. Text set by the program
// (a name read from a file) is kept exactly and stays editable, and the
// field takes no drops, so a file dropped on it reaches the page.
class DeviceNameField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 32;

    explicit DeviceNameField(QWidget *parent = nullptr);

    // Shows a name set by the program exactly as given. The line edit judges
    // text set by code, undo and redo too, without taking back a refused
    // change; a refused verdict there would let the person's next insertion
    // through unjudged. So the new text becomes the base of that judgement
    // first. (Hides QLineEdit::setText: the reader and the restore reach the
    // field through this type.)
    void setText(const QString &text);

private:
    class InsertionValidator;
    QString m_lastText;
    // Every text the field has held since the program last set it: undo and
    // redo return to one of them, inserting nothing new.
    QSet<QString> m_heldTexts;
};
