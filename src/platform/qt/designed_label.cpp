#include "designed_label.h"

#include "platform/qt/qt_conversions.h"

#include <QFontMetrics>

#include <algorithm>

namespace quorble {

namespace {
// Narrower than this and the digits would run into each other.
constexpr int MinStretch = 50;
constexpr int StretchStep = 5;

// The first `count` characters of text, a surrogate pair never cut apart.
QStringView Head(QStringView text, qsizetype count)
{
    if (count >= text.size())
        return text;
    if (text[count - 1].isHighSurrogate())
        ++count;
    return text.first(count);
}

// How wide a line without line breaks is drawn: a label expands its tabs to
// tab stops, where the plain (and quicker) measure takes a fixed, wider step.
int DrawnWidth(const QFontMetrics& metrics, QStringView line)
{
    const QString text = line.toString();
    if (line.contains(u'\t'))
        return metrics.size(Qt::TextExpandTabs, text).width();
    return metrics.horizontalAdvance(text);
}
} // namespace

DesignedLabel::DesignedLabel(const ControlDesign& design, QWidget* parent)
    : QLabel(parent), designFont_(ToFont(design.font))
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(design.textColor));
    if (design.groundColor) {
        colours.setColor(QPalette::Window, ToQColor(*design.groundColor));
        setAutoFillBackground(true);
    }
    setPalette(colours);
    // A caption is data (a name from a shared score file, say): shown as
    // its characters, never read as markup that could restyle the label or
    // make it load a file.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedSize(design.width, design.height);
}

void DesignedLabel::setCaption(const QString& caption)
{
    const Visible visible = visiblePart(caption);
    reachesTheEnd_ = visible.reachesTheEnd;
    setText(visible.text);
    fitToWidth(visible.cut);
}

// The beginning of the caption that the label can show: as many lines as
// reach into its height (at least one; text taller than the label is drawn
// from its top), each cut where even the narrowest stretch would carry it
// past the right edge. Drawn from the left, that looks just as the whole
// caption would: the stretch comes out the same (a cut line is too wide at
// every stretch, as the whole line is) and what follows a cut would start
// beyond the edge. Lines below the label no longer narrow the ones shown.
DesignedLabel::Visible DesignedLabel::visiblePart(QStringView caption) const
{
    QFont narrowestFont = designFont_;
    narrowestFont.setStretch(MinStretch);
    const QFontMetrics narrowest(narrowestFont);
    const int lineSpacing = std::max(narrowest.lineSpacing(), 1);
    const int lines = std::max(1, (height() + lineSpacing - 1) / lineSpacing);

    Visible shown;
    qsizetype start = 0;
    for (int line = 0; line < lines; ++line) {
        const qsizetype end = caption.indexOf(u'\n', start);
        const QStringView whole = caption.sliced(start, (end < 0 ? caption.size() : end) - start);
        const QStringView part = visibleLine(whole, narrowest);
        if (line > 0)
            shown.text += u'\n';
        shown.text += part;
        shown.cut = shown.cut || part.size() < whole.size();
        shown.reachesTheEnd = end < 0 && part.size() == whole.size();
        if (end < 0)
            break;
        start = end + 1;
    }
    return shown;
}

QStringView DesignedLabel::visibleLine(QStringView line, const QFontMetrics& narrowest) const
{
    // Beginnings twice as long each time, until one runs past the right edge,
    // the first as many characters of the font's average width as fill the
    // label: measuring costs about what the label can show.
    const qsizetype firstLength = width() / std::max(narrowest.averageCharWidth(), 1) + 1;
    for (qsizetype keep = firstLength; keep < line.size(); keep *= 2) {
        const QStringView head = Head(line, keep);
        if (DrawnWidth(narrowest, head) > width())
            return head;
    }
    return line;
}

void DesignedLabel::fitToWidth(bool tooWideAtEveryStretch)
{
    QFont font = designFont_;
    if (tooWideAtEveryStretch) {
        font.setStretch(MinStretch);
    } else {
        // Font matching may pick a condensed face or round the stretch, so
        // measure again after each step.
        for (int stretch = 100 - StretchStep; stretch >= MinStretch && widestLine(font) > width();
             stretch -= StretchStep)
            font.setStretch(stretch);
    }
    setFont(font);
}

int DesignedLabel::widestLine(const QFont& font) const
{
    QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text().split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace quorble
