#pragma once
#include <QApplication>

#include <memory>

namespace quorble {

// Makes the application object, which connects to the window system. When
// that fails (an X server that is gone, a Wayland socket that is not
// there), Qt would abort with advice about reinstalling; instead the
// program says in one line of its own which display it could not open and
// ends with exit code 1. Whatever was written to stderr while connecting
// (Qt's plugin messages, the display libraries' own) is held back until the
// outcome is known: passed on after a good start, dropped after a failed
// one.
std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv);

} // namespace quorble
