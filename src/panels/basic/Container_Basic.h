#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The Basic page: the controls are themselves the store of the basic settings.
class Container_Basic : public QWidget {
    Q_OBJECT
public:
    explicit Container_Basic(QWidget *parent = nullptr);

    QLineEdit *DummyTextFocus = nullptr;
    QLabel *PathLabel = nullptr;
};
