#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The hidden Setup page, reached through the key chord.
class Container_Setup : public QWidget {
    Q_OBJECT
public:
    explicit Container_Setup(QWidget *parent = nullptr);

    QLineEdit *DummyTextFocus = nullptr;
    QPushButton *ExitButton = nullptr;

private:
    void ExitButton_Pressed();
};
