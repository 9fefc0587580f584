/*
 * Stands in for the Ui while a test runs: the constructor installs it and the destructor removes
 * it. Each do- method records its arguments in the public lists. It then takes the next answer
 * from the front of the matching answer list. Once that list is empty it falls back to the default
 * button, an empty path or false.
 */
#include "ScriptedUi.h"

#include <QPrinter>

ScriptedUi::ScriptedUi() { setUi(this); }

ScriptedUi::~ScriptedUi() { setUi(nullptr); }

QStringList ScriptedUi::texts() const
{
    QStringList result;
    for (const Message &message : shown)
        result << message.text;
    return result;
}

int ScriptedUi::doAsk(const Message &message)
{
    shown.append(message);
    // whileOpen runs after the message is added to shown and before an answer is taken.
    if (whileOpen)
        whileOpen(message);
    return buttonAnswers.isEmpty() ? message.defaultButton : buttonAnswers.takeFirst();
}

void ScriptedUi::doBeep() { ++beeps; }

QString ScriptedUi::doChooseOpenFile(const QString &caption, const QString &folder, const QString &filter)
{
    openCaptions << caption;
    openFolders << folder;
    openFilters << filter;
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString ScriptedUi::doChooseSaveFile(const QString &caption, const QString &suggestedName, const QString &filter,
                                     const QString &defaultSuffix)
{
    Q_UNUSED(caption);
    Q_UNUSED(filter);
    saveSuggestions << suggestedName;
    saveSuffixes << defaultSuffix;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

bool ScriptedUi::doPageSetup(QPageLayout &layout)
{
    pageSetupStarts << layout;
    if (pageSetupAnswers.isEmpty())
        return false;
    layout = pageSetupAnswers.takeFirst();
    return true;
}

bool ScriptedUi::doChoosePrinter(QPrinter &printer)
{
    printStarts << printer.pageLayout();
    if (printAnswers.isEmpty())
        return false;
    // The answer names a PDF file, and the print job is written into it.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printAnswers.takeFirst());
    return true;
}

void ScriptedUi::doOpenUrl(const QUrl &url) { openedUrls << url; }
