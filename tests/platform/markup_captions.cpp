/*
 * Makes a fresh temporary folder holding a 40 by 40 red PNG, with a table of captions whose markup
 * would show bold text, red text or that picture, and removes the folder with the object.
 * OpenWatch reports through inotify whether a file was opened, and DrawnAs draws a caption in a
 * copy of a label's look, either as plain characters or with Qt guessing the format. RedPixels
 * counts clearly red pixels. A test can draw each caption both ways and compare red counts, while
 * watching whether the picture file was opened.
 */
#include "markup_captions.h"

#include <QColor>

#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorble::test {

namespace fs = std::filesystem;

MarkupCaptions::MarkupCaptions()
{
    // mkdtemp rewrites the trailing XXXXXX in place, so after the call pattern holds the name of
    // the folder it made.
    std::string pattern = (fs::temp_directory_path() / "quorble-markup-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the picture");
    folder_ = pattern;
    picture_ = folder_ / "probe.png";
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    if (!red.save(QString::fromStdString(picture_.string())))
        throw std::runtime_error("cannot write the probe picture");
    captions_ = {
        {"bold", "<b>Ann</b>"},
        {"large red font", "<font color=red size=7>Red</font>"},
        {"picture from a file", "<img src=" + picture_.string() + ">"},
        {"character reference", "a &lt; b"},
        {"ampersand reference", "&amp;"},
        {"bold beside a reference", "<i>x</i> &amp; y"},
    };
}

MarkupCaptions::~MarkupCaptions()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// IN_NONBLOCK makes read in opened() return at once when no event is pending, rather than block.
OpenWatch::OpenWatch(const fs::path& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd_ < 0 || ::inotify_add_watch(fd_, file.c_str(), IN_OPEN) < 0)
        throw std::runtime_error("cannot watch " + file.string());
}

OpenWatch::~OpenWatch() { ::close(fd_); }

bool OpenWatch::opened() const
{
    alignas(inotify_event) char events[4096];
    // Each read drains the pending events, so a second call returns true only if the file was
    // opened again in between.
    return ::read(fd_, events, sizeof events) > 0;
}

namespace {
QImage DrawnAs(const QLabel& like, const QString& text, Qt::TextFormat format)
{
    // Only the text format differs from `like`; font, palette, fill, alignment and size are copied
    // so both drawings are comparable pixel for pixel.
    QLabel label;
    label.setTextFormat(format);
    label.setFont(like.font());
    label.setPalette(like.palette());
    label.setAutoFillBackground(like.autoFillBackground());
    label.setAlignment(like.alignment());
    label.setFixedSize(like.size());
    label.setText(text);
    return label.grab().toImage();
}
} // namespace

QImage DrawnAsCharacters(const QLabel& like, const QString& text)
{
    return DrawnAs(like, text, Qt::PlainText);
}

QImage DrawnAsGuessed(const QLabel& like, const QString& text)
{
    return DrawnAs(like, text, Qt::AutoText);
}

int RedPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pure red (255, 0, 0) counts, while white (255, 255, 255) and yellow (255, 255, 0)
            // fail the green test.
            red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    return red;
}

} // namespace quorble::test
