#pragma once

#include <QWidget>

// The DAB station lists.
class Container_DAB : public QWidget {
    Q_OBJECT
public:
    explicit Container_DAB(QWidget *parent = nullptr);
};
