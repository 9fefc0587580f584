#pragma once

#include <Qt>

// The keyboard as the key chord reads it, at any moment, whatever has the
// focus. Tests install their own.
class KeyState {
public:
    virtual ~KeyState() = default;
    virtual Qt::KeyboardModifiers modifiers() const = 0;
    // `letter` is one of Qt::Key_A .. Qt::Key_Z.
    virtual bool letterDown(Qt::Key letter) const = 0;
};

// The state in use: the real keyboard unless a test installed another.
KeyState &keyState();
// Installs `replacement` (not owned); nullptr restores the keyboard.
void setKeyState(KeyState *replacement);
// Starts remembering which letter keys are held; the application must exist.
void watchLetterKeys();
