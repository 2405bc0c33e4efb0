#pragma once
#include <QImage>

// The background pictures of the five side windows. They share one frame:
// a green title band with the game's name and a cloud for the close button,
// a flat blue middle with a flame ornament at the upper right, and a band
// from yellow to green along the bottom. The middle stays flat wherever a
// button sits, since the OK and cancel pictures are painted on that blue.
namespace quorble::assets {

QImage HallOfFamePicture();
QImage NameEntryPicture();
QImage GameOverPicture();
QImage QuitConfirmPicture();
QImage InstructionsPicture();

// The ground that the OK and cancel buttons are painted on.
QImage SideWindowButtonGround(QSize size);

} // namespace quorble::assets
