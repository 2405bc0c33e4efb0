#pragma once
#include "platform/window_design.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringView>

class QFontMetrics;

namespace quorble {

// A label of a designed window: the design's font and colours, its ground
// colour or none (the window's picture shows through). A caption too wide
// for the label is narrowed (the font's stretch), never cut off or shrunk
// in height, so the pixel height of the design stays.
//
// The label lays out, measures and paints only the part of a caption that
// can show (text() is that part), so a caption of any length costs about as
// much as one that fills the label.
class DesignedLabel final : public QLabel {
    Q_OBJECT
public:
    DesignedLabel(const ControlDesign& design, QWidget* parent);

    // Shows the caption, or the part of its beginning that can show.
    void setCaption(const QString& caption);
    // True when the last line that shows runs to the caption's end and fits,
    // so text after the end could show too: a caller that set only the
    // beginning of a longer caption must set a longer beginning.
    bool reachesTheEnd() const { return reachesTheEnd_; }

private:
    struct Visible {
        QString text;
        bool cut = false;          // a line was cut: it is too wide at every stretch
        bool reachesTheEnd = true; // see reachesTheEnd()
    };
    Visible visiblePart(QStringView caption) const;
    QStringView visibleLine(QStringView line, const QFontMetrics& narrowest) const;
    void fitToWidth(bool tooWideAtEveryStretch);
    int widestLine(const QFont& font) const;

    QFont designFont_;
    bool reachesTheEnd_ = true;
};

} // namespace quorble
