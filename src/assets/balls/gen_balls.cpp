// Build tool: draws the 64 ball pictures, every face of every kind, and
// writes them as ball_k{kind}_f{face}.bmp into the given directory.
//
//   quorble-gen-balls <outdir>

#include "assets/balls/ball_file_name.h"
#include "ball_picture.h"

#include <QDir>

#include <iostream>

using namespace quorble::assets;
using namespace quorble::assets::balls;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quorble-gen-balls <outdir>\n";
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::cerr << "quorble-gen-balls: cannot create " << argv[1] << "\n";
        return 1;
    }
    for (int kind = FirstBallKind; kind <= LastBallKind; ++kind) {
        for (int f = 0; f < FaceCount; ++f) {
            const auto face = static_cast<FaceSet>(f);
            const QString name = QString::fromStdString(BallFileName(kind, face));
            if (!WriteBmp(dir, name, MakeBallPicture(kind, face), BallBmpOptions(kind, face))) {
                std::cerr << "quorble-gen-balls: cannot write " << QDir(dir).filePath(name).toStdString() << "\n";
                return 1;
            }
        }
    }
    return 0;
}
