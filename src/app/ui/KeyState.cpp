/*
 * Tracks which letter keys are held, across the whole application, through an event filter on the
 * application object, and reads the modifiers live from the system. keyState() hands out a
 * replacement when one is installed, otherwise the tracker, which is created on first use.
 * Tracking starts only once watchLetterKeys has run with the application in place.
 */
#include "app/ui/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>

#include <bitset>

namespace {

// Letter keys have no query of their own: an application-wide filter
// remembers which are held.
class KeyboardState final : public QObject, public KeyState {
public:
    Qt::KeyboardModifiers modifiers() const override { return QGuiApplication::queryKeyboardModifiers(); }

    bool letterDown(Qt::Key letter) const override
    {
        // Key_A to Key_Z are consecutive codes, so Key_C gives index 2; any other key reads as not
        // held.
        const int index = letter - Qt::Key_A;
        return index >= 0 && index < 26 && m_letters.test(index);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            const int index = key->key() - Qt::Key_A;
            if (index >= 0 && index < 26) {
                if (event->type() == QEvent::KeyPress)
                    m_letters.set(index);
                else if (!key->isAutoRepeat())
                    m_letters.reset(index);
            }
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Releases elsewhere are never seen.
            m_letters.reset();
            break;
        default:
            break;
        }
        // The filter only observes, so every event carries on to its target.
        return QObject::eventFilter(watched, event);
    }

private:
    std::bitset<26> m_letters;
};

KeyboardState *g_keyboard = nullptr;
KeyState *g_replacement = nullptr;

KeyboardState &keyboard()
{
    if (!g_keyboard)
        g_keyboard = new KeyboardState;
    return *g_keyboard;
}

} // namespace

KeyState &keyState() { return g_replacement ? *g_replacement : static_cast<KeyState &>(keyboard()); }

void setKeyState(KeyState *replacement) { g_replacement = replacement; }

void watchLetterKeys()
{
    KeyboardState &state = keyboard();
    // Having a parent shows that the filter is already installed, so repeated calls install it
    // once; the application object then owns it.
    if (!state.parent()) {
        state.setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(&state);
    }
}
