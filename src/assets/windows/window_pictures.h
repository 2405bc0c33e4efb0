#pragma once
#include <QImage>
#include <QString>

#include <vector>

namespace quorble::assets {

// One generated picture and the file name the game embeds it under.
struct NamedPicture {
    QString fileName;
    QImage picture;
};

// Every window background, button picture, the link picture and the hand
// pointer, in a fixed order.
std::vector<NamedPicture> WindowPictures();

} // namespace quorble::assets
