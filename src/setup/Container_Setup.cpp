/*
 * Builds the Setup page's fixed widgets: a frameless, zero-size line edit named DummyTextFocus and
 * an Exit button whose click runs ExitButton_Pressed. The page is then handed to acceptCfgDrops.
 */
#include "setup/Container_Setup.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/PageDrop.h"

#include <QLineEdit>
#include <QPushButton>

Container_Setup::Container_Setup(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(566, 510);
    setToolTip(QStringLiteral("Setup parameters for QMX board"));

    DummyTextFocus = new QLineEdit(this);
    DummyTextFocus->setObjectName(QStringLiteral("DummyTextFocus"));
    DummyTextFocus->setFrame(false);
    DummyTextFocus->setGeometry(4, 10, 0, 0);

    ExitButton = new QPushButton(QStringLiteral("Exit"), this);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    ExitButton->setGeometry(245, 10, 75, 20);
    ExitButton->setToolTip(QStringLiteral("Return to last Panel"));
    connect(ExitButton, &QPushButton::clicked, this, &Container_Setup::ExitButton_Pressed);

    acceptCfgDrops(this);
}

void Container_Setup::ExitButton_Pressed()
{
    // gLastPanel is read at click time, so the panel recorded most recently is the one shown.
    MainWindow::instance().SetPagePanel(app().gLastPanel);
}
