#pragma once

#include "app/ui/Ui.h"

#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <QUrl>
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
    // Page setup: each answer is the layout confirmed; none left = cancelled.
    QList<QPageLayout> pageSetupAnswers;
    // Print dialog: each answer is a PDF file the job is printed into; none
    // left = cancelled.
    QStringList printAnswers;
    // Runs while a message is open, before it is answered.
    std::function<void(const Message &)> whileOpen;

    QList<Message> shown;
    int beeps = 0;
    QStringList openCaptions;
    QStringList openFilters;
    QStringList openFolders;
    QStringList saveSuggestions;
    QStringList saveSuffixes;
    QList<QPageLayout> pageSetupStarts;  // the layout each page-setup dialog started from
    QList<QPageLayout> printStarts;      // the layout each print dialog started from
    QList<QUrl> openedUrls;

    // Texts of the messages shown, in order.
    QStringList texts() const;

protected:
    int doAsk(const Message &message) override;
    void doBeep() override;
    QString doChooseOpenFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString doChooseSaveFile(const QString &caption, const QString &suggestedName, const QString &filter,
                             const QString &defaultSuffix) override;
    bool doPageSetup(QPageLayout &layout) override;
    bool doChoosePrinter(QPrinter &printer) override;
    void doOpenUrl(const QUrl &url) override;
};
