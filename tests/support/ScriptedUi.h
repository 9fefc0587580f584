#pragma once

#include "app/Ui.h"

#include <QList>
#include <QStringList>
#include <functional>

// A Ui that records what was shown and answers as the test told it.
// Installs itself for its lifetime.
class ScriptedUi : public Ui {
public:
    struct Shown {
        Message message;
    };

    ScriptedUi();
    ~ScriptedUi() override;

    // Answers, consumed in order; when none is left a message gets its
    // default button and a chooser gets the empty (cancelled) answer.
    QList<int> buttonAnswers;
    QStringList openAnswers;
    QStringList saveAnswers;
    // Runs while a message is open, before it is answered.
    std::function<void(const Message &)> whileOpen;

    QList<Message> shown;
    int beeps = 0;
    QStringList openCaptions;
    QStringList openFilters;
    QStringList saveSuggestions;

    // Texts of the messages shown, in order.
    QStringList texts() const;

protected:
    int doAsk(const Message &message) override;
    void doBeep() override;
    QString doChooseOpenFile(const QString &caption, const QString &filter) override;
    QString doChooseSaveFile(const QString &caption, const QString &suggestedName,
                             const QString &filter) override;
};
