/*
 * Sets up a fixed-size Basic page as a plain widget. It holds a frameless, zero-size line edit for
 * parking the focus and a centred path line, and it lets the page accept dropped configuration
 * files.
 */
#include "panels/basic/Container_Basic.h"

#include "app/PageDrop.h"

#include <QLabel>
#include <QLineEdit>

Container_Basic::Container_Basic(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(566, 510);

    // A zero-size field that takes the keyboard focus after every page change.
    DummyTextFocus = new QLineEdit(this);
    DummyTextFocus->setObjectName(QStringLiteral("DummyTextFocus"));
    DummyTextFocus->setFrame(false);
    DummyTextFocus->setGeometry(10, 10, 0, 0);

    PathLabel = new QLabel(QStringLiteral("No .CFG file loaded"), this);
    PathLabel->setObjectName(QStringLiteral("PathLabel"));
    PathLabel->setGeometry(20, 481, 526, 18);
    PathLabel->setAlignment(Qt::AlignCenter);

    acceptCfgDrops(this);
}
