#pragma once

#include "app/ConfigState.h"

#include <QApplication>
#include <optional>

// The application object: owns the configuration state for the whole run.
class App : public QApplication, public ConfigState {
    Q_OBJECT
public:
    App(int &argc, char **argv);

    // The desktop (or the command line) hands over a document.
    void Event_DocumentOpened(const std::optional<QString> &item);
    // Paths given on the command line, made absolute and handed over one by
    // one, in order.
    void openDocuments(const QStringList &paths);

protected:
    bool event(QEvent *event) override;

private:
    // A document handed over at start-up replaces no edits, so its load
    // never asks to save first.
    void handOver(const std::optional<QString> &item, bool atStartUp);
};

// The single application object.
App &app();
