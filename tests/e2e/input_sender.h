#pragma once

#include "x_session.h"

#include <string>

namespace quorble::xdrive {

// Pointer and keyboard input made by the X server's XTEST extension, as if
// a person moved the mouse and typed: the program sees ordinary events.
class InputSender {
public:
    explicit InputSender(const XSession& session) : session_(session) {}

    void moveTo(int screenX, int screenY) const;
    void click(int screenX, int screenY) const;
    // Printable ASCII only (what a US keyboard types, shifted or not).
    void typeText(const std::string& text) const;
    // Keys held together, named as X names them and joined by '+':
    // "ctrl+a", "BackSpace", "Return".
    void pressKeys(const std::string& combination) const;

private:
    void tapKeysym(unsigned long keysym) const;
    const XSession& session_;
};

} // namespace quorble::xdrive
