// Build tool: synthesises every sound clip and the background music of the
// game and writes them as plain WAV and MIDI files. The output depends on
// nothing but this code: noise comes from fixed seeds.
//
//   quorble-gen-sounds <output dir>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "assets/sounds/background_music.h"
#include "assets/sounds/clip_recipes.h"
#include "assets/sounds/sound_file_names.h"

namespace fs = std::filesystem;
using namespace quorble::assets;

namespace {

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quorble-gen-sounds <output dir>\n";
        return 2;
    }
    const fs::path dir = argv[1];
    try {
        fs::create_directories(dir);
        const auto recipes = sounds::ClipRecipes();
        for (const auto& recipe : recipes)
            if (!WriteFile(dir / recipe.fileName, sounds::BuildClip(recipe)))
                throw std::runtime_error("cannot write " + (dir / recipe.fileName).string());
        const fs::path music = dir / sound_files::Music;
        if (!WriteFile(music, sounds::ComposeBackgroundMusic()))
            throw std::runtime_error("cannot write " + music.string());
        std::cout << "Wrote " << recipes.size() << " clips and the background music to " << dir.string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "quorble-gen-sounds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
