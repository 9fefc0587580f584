#pragma once

#include <QLineEdit>
#include <QSet>
#include <QString>

// A one-line field whose edits are judged while a text the program sets
// stands exactly as given. The line edit judges text set by code, undo and
// redo too, without taking back a refused change; a refused verdict there
// would let the person's next edit through unjudged. So a text the program
// sets becomes the base of the judgement first, and every text the field
// has held since (where undo and redo return) stands as well. The field
// takes no drops, so a file dropped on it reaches the page.
class GuardedField : public QLineEdit {
    Q_OBJECT
public:
    // Shows a text set by the program. (Hides QLineEdit::setText: the program
    // reaches its fields through their own types.)
    void setText(const QString &text);

protected:
    explicit GuardedField(QWidget *parent = nullptr);
    // Whether an edit of `before` into `after` may stand.
    virtual bool admits(const QString &before, const QString &after) const = 0;

private:
    class Validator;
    QString m_lastText;
    QSet<QString> m_heldTexts;
};
