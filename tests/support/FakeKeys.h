#pragma once

#include "app/ui/KeyState.h"

#include <set>

// A keyboard the test holds keys on, installed for its lifetime.
class FakeKeys : public KeyState {
public:
    FakeKeys() { setKeyState(this); }
    ~FakeKeys() override { setKeyState(nullptr); }
    FakeKeys(const FakeKeys &) = delete;
    FakeKeys &operator=(const FakeKeys &) = delete;

    Qt::KeyboardModifiers modifiers() const override { return held; }
    bool letterDown(Qt::Key letter) const override { return letters.count(letter) > 0; }

    // Alt+Shift+K+W, the chord that brings up the Setup page.
    void holdChord()
    {
        held = Qt::AltModifier | Qt::ShiftModifier;
        letters = {Qt::Key_K, Qt::Key_W};
    }
    void releaseAll()
    {
        held = {};
        letters.clear();
    }

    Qt::KeyboardModifiers held;
    std::set<Qt::Key> letters;
};
