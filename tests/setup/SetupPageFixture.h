#pragma once

// A Setup page on a configuration state of its own, and the person's hand
// on it: keys, clicks and menu choices as real input events.
#include "Controls.h"

#include "app/ConfigState.h"
#include "setup/ByteEntry.h"
#include "setup/SetupView.h"
#include "setup/ui/Container_Setup.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>

// "major.minor.patch" as gFver holds it: patch first.
inline VersionBytes firmwareBytes(const QString &text)
{
    const QStringList parts = text.split(u'.');
    return {std::uint8_t(parts[2].toInt()), std::uint8_t(parts[1].toInt()), std::uint8_t(parts[0].toInt()), 0};
}

struct SetupPageFixture {
    ConfigState state;
    Container_Setup page{state};
    QSignalSpy commits{&page, &Container_Setup::setupCommitted};

    // As before any load: block and image all 0xFF, firmware 0.0.0.
    SetupPageFixture()
    {
        state.gSetupLocal.fill(0xFF);
        state.gRawFileData.fill(0xFF);
        state.gFreqConversion = 167;
        page.show();
    }

    void firmware(int major, int minor, int patch)
    {
        state.gFver = {std::uint8_t(patch), std::uint8_t(minor), std::uint8_t(major), 0};
    }
    void setBlock(std::initializer_list<int> bytes)
    {
        int i = 0;
        for (int byte : bytes)
            state.gSetupLocal[i++] = std::uint8_t(byte);
    }
    // Sets every control from the state, as the refresh does.
    void draw()
    {
        page.showView(setup::setupPanelView(state.gSetupLocal, state.gSetupVersion, state.gFver,
                                            state.gRawFileData));
    }

    template <typename T = QWidget>
    T *get(const char *name) const
    {
        return control<T>(page, name);
    }
    QLineEdit *byteField(int n) const
    {
        return get<QLineEdit>(qPrintable(QStringLiteral("Byte%1TextField").arg(n)));
    }
};

// One key as the person presses it: a character ("A", "-", " ") or a named
// key ("Return", "Enter", "Backspace", "Delete", "Tab", "Left", ...), after
// modifiers ("Ctrl+C", "Meta+V", "Shift+Return"). A Ctrl+letter key carries
// the control code the platform gives it ("\x03" for Ctrl+C), not QTest's
// letter.
inline void press(QWidget *target, const QString &key)
{
    static const std::map<QString, Qt::Key> named{
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete}, {"Tab", Qt::Key_Tab},     {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
        {"Home", Qt::Key_Home},     {"End", Qt::Key_End},     {"PageUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown}, {"Space", Qt::Key_Space}};
    static const std::map<QString, Qt::KeyboardModifier> modifierNames{
        {"Ctrl", Qt::ControlModifier}, {"Meta", Qt::MetaModifier}, {"Shift", Qt::ShiftModifier}};
    Qt::KeyboardModifiers modifiers;
    QStringList parts = key.size() > 1 ? key.split(u'+') : QStringList{key};
    const QString name = parts.takeLast();
    for (const QString &part : parts)
        modifiers |= modifierNames.at(part);
    if (const auto it = named.find(name); it != named.end()) {
        QTest::keyClick(target, it->second, modifiers);
    } else if (modifiers & Qt::ControlModifier) {
        const char16_t letter = name.at(0).toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter), QString(QChar(letter - u'@')), modifiers);
    } else {
        QTest::keyClick(target, name.at(0).toLatin1(), modifiers);
    }
}

// Types `text` into an emptied field and presses `key`.
inline void enter(QLineEdit *field, const QString &text, const QString &key = QStringLiteral("Return"))
{
    field->selectAll();
    press(field, QStringLiteral("Backspace"));
    QTest::keyClicks(field, text);
    press(field, key);
}

// A click on a check box or radio button, on its indicator.
inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
}
