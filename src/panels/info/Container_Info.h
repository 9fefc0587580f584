#pragma once

#include <QWidget>

class QLabel;

// The read-only summary of the radio.
class Container_Info : public QWidget {
    Q_OBJECT
public:
    explicit Container_Info(QWidget *parent = nullptr);

    QLabel *PathLabel = nullptr;
};
