#include "assets/windows/window_pictures.h"

#include "assets/windows/button_pictures.h"
#include "assets/windows/hand_pointer.h"
#include "assets/windows/layout.h"
#include "assets/windows/main_window_picture.h"
#include "assets/windows/side_window_pictures.h"

namespace quorble::assets {

namespace {

// Adds the normal and the lit picture of a button, made by the function
// for each look.
template <typename MakeButton>
void AddButton(std::vector<NamedPicture>& out, const QString& name, MakeButton make)
{
    out.push_back({QStringLiteral("button_%1_normal.bmp").arg(name), make(ButtonLook::Normal)});
    out.push_back({QStringLiteral("button_%1_lit.bmp").arg(name), make(ButtonLook::Lit)});
}

// A lettered button of the main window, painted over the part of the
// background that it covers.
void AddMainButton(std::vector<NamedPicture>& out, const QImage& background, const QString& name, const QRect& place,
                   const QString& text)
{
    const QImage ground = background.copy(place);
    AddButton(out, name, [&](ButtonLook look) { return LetteredButton(ground, text, look); });
}

} // namespace

std::vector<NamedPicture> WindowPictures()
{
    const QImage main = MainWindowPicture();
    std::vector<NamedPicture> out{
        {QStringLiteral("window_main.bmp"), main},
        {QStringLiteral("window_hall_of_fame.bmp"), HallOfFamePicture()},
        {QStringLiteral("window_name_entry.bmp"), NameEntryPicture()},
        {QStringLiteral("window_game_over.bmp"), GameOverPicture()},
        {QStringLiteral("window_quit_confirm.bmp"), QuitConfirmPicture()},
        {QStringLiteral("window_instructions.bmp"), InstructionsPicture()},
    };
    AddMainButton(out, main, QStringLiteral("new_game"), layout::NewGameButton, QStringLiteral("New Game"));
    AddMainButton(out, main, QStringLiteral("hall_of_fame"), layout::HallOfFameButton, QStringLiteral("Scores"));
    AddMainButton(out, main, QStringLiteral("instructions"), layout::InstructionsButton, QStringLiteral("How to play"));
    AddButton(out, QStringLiteral("minimise"), [](ButtonLook look) { return RoundButton(RoundGlyph::Dash, look); });
    AddButton(out, QStringLiteral("close"), [](ButtonLook look) { return RoundButton(RoundGlyph::Cross, look); });
    AddButton(out, QStringLiteral("ok"), [](ButtonLook look) {
        return LetteredButton(SideWindowButtonGround(layout::OkButton), QStringLiteral("OK"), look);
    });
    AddButton(out, QStringLiteral("cancel"), [](ButtonLook look) {
        return LetteredButton(SideWindowButtonGround(layout::CancelButton), QStringLiteral("Cancel"), look);
    });
    // The link picture is the left end of the bottom bar, dots and address
    // included, so that it sits seamlessly on the background.
    out.push_back({QStringLiteral("link_picture.bmp"), main.copy(layout::LinkPicture)});
    out.push_back({QStringLiteral("cursor_hand.bmp"), HandPointer()});
    return out;
}

} // namespace quorble::assets
