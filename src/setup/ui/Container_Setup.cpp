#include "setup/ui/Container_Setup.h"

#include "app/ConfigState.h"
#include "panels/ui/PanelControls.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

Container_Setup::Container_Setup(ConfigState &state, QWidget *parent) : PanelPage(parent), m_state(state)
{
    setMinimumSize(pages::kPageWidth, pages::kPageHeight);
    setToolTip(QStringLiteral("Setup parameters for QMX board"));

    std::vector<TabPlace> tabs;
    PageBuilder b(this, tabs);
    DummyTextFocus = b.place(new QLineEdit(this), "DummyTextFocus", 4, 10, 0, 0, 78);
    DummyTextFocus->setFrame(false);
    // An ordinary button: the Setup page has no default button.
    ExitButton = b.place(new QPushButton(QStringLiteral("Exit"), this), "ExitButton", 245, 10, 75, 20, 55,
                         nullptr, "Return to last Panel");
    applyTabOrder(tabs);
    connect(ExitButton, &QPushButton::clicked, this, &Container_Setup::ExitButton_Pressed);

    acceptCfgDrops();
}

void Container_Setup::parkFocus() { DummyTextFocus->setFocus(); }

void Container_Setup::ExitButton_Pressed() { emit exitRequested(); }
