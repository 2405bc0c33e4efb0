/*
 * Turns pointer and key requests into XTEST fake events on the session's display, syncing after
 * each burst and pausing 15 ms. Text is typed key by key, with Shift added where a character sits
 * on a key's shifted level. Combinations are pressed in order and released in reverse.
 */
#include "input_sender.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quorble::xdrive {

namespace {

// A short breath between events, so that the program sees the pointer
// arrive before the button goes down, as with a real hand.
void Breathe() { std::this_thread::sleep_for(std::chrono::milliseconds(15)); }

// Accepts the short names ctrl, shift and alt as the left-hand keys. Any other name must be one X
// knows, or this throws.
KeySym KeysymNamed(std::string name)
{
    if (name == "ctrl")
        name = "Control_L";
    else if (name == "shift")
        name = "Shift_L";
    else if (name == "alt")
        name = "Alt_L";
    const KeySym keysym = XStringToKeysym(name.c_str());
    if (keysym == NoSymbol)
        throw std::invalid_argument("no such key: " + name);
    return keysym;
}

} // namespace

void InputSender::moveTo(int screenX, int screenY) const
{
    // The last argument is a delay, and CurrentTime (0) sends the event at once. Button 1 below is
    // the left button.
    XTestFakeMotionEvent(session_.display(), DefaultScreen(session_.display()), screenX, screenY, CurrentTime);
    session_.sync();
}

void InputSender::click(int screenX, int screenY) const
{
    moveTo(screenX, screenY);
    Breathe();
    XTestFakeButtonEvent(session_.display(), 1, True, CurrentTime);
    session_.sync();
    Breathe();
    XTestFakeButtonEvent(session_.display(), 1, False, CurrentTime);
    session_.sync();
}

void InputSender::tapKeysym(unsigned long keysym) const
{
    Display* display = session_.display();
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code == 0)
        throw std::invalid_argument("the keyboard has no key for keysym " + std::to_string(keysym));
    // Shift is needed only when the keysym is on level 1 but not level 0 of its key. 'A' is on
    // level 1 of the key whose level 0 is 'a', so Shift goes down first.
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(display, code, 0, 1) == keysym;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    session_.sync();
    Breathe();
}

void InputSender::typeText(const std::string& text) const
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Characters before a rejected one have already been typed when this throws.
        if (byte < 0x20 || byte > 0x7E)
            throw std::invalid_argument("only printable ASCII can be typed");
        // Latin-1 characters are their own keysyms.
        tapKeysym(byte);
    }
}

void InputSender::pressKeys(const std::string& combination) const
{
    std::vector<KeyCode> held;
    size_t start = 0;
    // Splitting on '+' with start <= size keeps the last name: "ctrl+a" yields ctrl, then a, and
    // start ends at 7, past its 6 characters.
    while (start <= combination.size()) {
        size_t plus = combination.find('+', start);
        if (plus == std::string::npos)
            plus = combination.size();
        const KeyCode code = XKeysymToKeycode(session_.display(), KeysymNamed(combination.substr(start, plus - start)));
        if (code == 0)
            throw std::invalid_argument("the keyboard lacks a key of " + combination);
        held.push_back(code);
        start = plus + 1;
    }
    // Every name is resolved before any key goes down, so a bad name throws with no key held.
    for (KeyCode code : held)
        XTestFakeKeyEvent(session_.display(), code, True, CurrentTime);
    for (auto code = held.rbegin(); code != held.rend(); ++code)
        XTestFakeKeyEvent(session_.display(), *code, False, CurrentTime);
    session_.sync();
    Breathe();
}

} // namespace quorble::xdrive
