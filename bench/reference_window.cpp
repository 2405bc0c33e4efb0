// quorble-reference-window: the least a program like the game must do, to
// measure the game against: a Qt window of the game's client size, painted
// in one flat colour and titled "Quorble reference", with SDL2_mixer audio
// opened as the game opens it but nothing played. The measuring script
// finds it by its title and tells that it is painted by its colour.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

const QColor Ground(40, 90, 160);

class ReferenceWindow : public QWidget {
public:
    ReferenceWindow()
    {
        setWindowTitle(QStringLiteral("Quorble reference"));
        setFixedSize(540, 485);
        move(50, 50);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Ground); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    ReferenceWindow window;
    window.show();
    const int code = QApplication::exec();
    if (audio)
        Mix_CloseAudio();
    SDL_Quit();
    return code;
}
