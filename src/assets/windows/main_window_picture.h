#pragma once
#include <QImage>

// The main window's background: the title band with the game's name and a
// cloud for the minimise and close buttons, the board exactly as the empty
// play area is drawn, the preview and score boxes with their captions, a
// panel behind the three menu buttons, and the bottom bar with the maker's
// address and the best record's boxes.
namespace quorble::assets {

QImage MainWindowPicture();

} // namespace quorble::assets
