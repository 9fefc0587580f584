/*
 * Declares the DAB page widget, whose two check boxes are public pointers parented to the widget.
 */
#pragma once

#include <QWidget>

class QCheckBox;

// The DAB station lists.
class Container_DAB : public QWidget {
    Q_OBJECT
public:
    explicit Container_DAB(QWidget *parent = nullptr);

    QCheckBox *DABScanCheckBox = nullptr;
    QCheckBox *DABClearCheckBox = nullptr;
};
