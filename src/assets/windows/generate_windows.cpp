// Build tool: draws the game's window backgrounds, button pictures, link
// picture and hand pointer and writes them as 32-bit BMP files.
//
//   quorble-gen-windows <outdir>      (needs QT_QPA_PLATFORM=offscreen)

#include "assets/bmp_writer.h"
#include "assets/windows/paint_kit.h"
#include "assets/windows/window_pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts need an application
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorble-gen-windows <outdir>\n");
        return 2;
    }
    if (!quorble::assets::LetteringFontsInstalled()) {
        std::fprintf(stderr, "quorble-gen-windows: the fonts Comic Neue and DejaVu Sans must be installed\n");
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    for (const auto& [fileName, picture] : quorble::assets::WindowPictures()) {
        if (!quorble::assets::WriteBmp(outDir, fileName, picture)) {
            std::fprintf(stderr, "quorble-gen-windows: cannot write %s\n", qPrintable(QDir(outDir).filePath(fileName)));
            return 1;
        }
    }
    return 0;
}
