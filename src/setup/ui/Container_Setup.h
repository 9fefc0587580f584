#pragma once

#include "panels/ui/PanelPage.h"

class QLineEdit;
class QPushButton;
struct ConfigState;

// The hidden Setup page, reached through the key chord. It is the one page
// that edits the shared state: the window hands it the configuration state,
// of which it writes only the setup block.
class Container_Setup : public PanelPage {
    Q_OBJECT
public:
    explicit Container_Setup(ConfigState &state, QWidget *parent = nullptr);

    // Gives the keyboard focus to the page's zero-size field.
    void parkFocus();

signals:
    // The person left the page with Exit.
    void exitRequested();

private:
    void ExitButton_Pressed();

    ConfigState &m_state;
    QLineEdit *DummyTextFocus = nullptr;
    QPushButton *ExitButton = nullptr;
};
