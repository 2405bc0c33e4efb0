#pragma once
#include <QApplication>

#include <functional>
#include <memory>

namespace quorble {

// Makes the application object, which connects to the window system. When
// that fails, Qt would abort with advice about reinstalling; instead the
// program says in one line of its own what failed and ends with exit code
// 1: the display, when Qt could not reach it (an X server that is gone, a
// Wayland socket that is not there), or else the platform plugin that
// could not be started (misspelt, missing a library, no descriptors left).
// Whatever was written to stderr while connecting (Qt's plugin messages,
// the display libraries' own) is held back until the outcome is known:
// passed on after a good start, dropped after a display that could not be
// reached, and passed on after a plugin that could not be started, as what
// Qt said about it, but for its advice to reinstall. `alongside` runs on a
// thread of its own while the object is made, and has ended when this
// returns.
std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv, const std::function<void()>& alongside);

} // namespace quorble
