#pragma once
#include <QImage>
#include <QLabel>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace quorble::test {

// A caption that a rich-text label would read as markup: bold, a large red
// font, a picture from a file, character references. Shown as plain text,
// each is just its characters.
struct MarkupCaption {
    const char* description;
    std::string text; // UTF-8; GBK holds every character used
};

// A red picture in its own fresh folder, and the captions of the table, the
// picture caption naming that file. The folder goes with the object.
class MarkupCaptions {
public:
    MarkupCaptions();
    ~MarkupCaptions();
    MarkupCaptions(const MarkupCaptions&) = delete;
    MarkupCaptions& operator=(const MarkupCaptions&) = delete;

    const std::vector<MarkupCaption>& all() const { return captions_; }
    const std::filesystem::path& picture() const { return picture_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path picture_;
    std::vector<MarkupCaption> captions_;
};

// Notices every open of one file from the moment it is made (inotify).
class OpenWatch {
public:
    explicit OpenWatch(const std::filesystem::path& file);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened() const;

private:
    int fd_;
};

// How `like` (its font, colours, alignment and size) draws text as plain
// characters, and as a label left to guess the format draws it.
QImage DrawnAsCharacters(const QLabel& like, const QString& text);
QImage DrawnAsGuessed(const QLabel& like, const QString& text);

// How many pixels of an image are clearly red.
int RedPixels(const QImage& image);

} // namespace quorble::test
