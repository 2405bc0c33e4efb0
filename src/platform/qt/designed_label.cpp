#include "designed_label.h"

#include "platform/qt/qt_conversions.h"

#include <QFontMetrics>

#include <algorithm>

namespace quorble {

namespace {
// Narrower than this and the digits would run into each other.
constexpr int MinStretch = 50;
constexpr int StretchStep = 5;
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
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedSize(design.width, design.height);
}

void DesignedLabel::setCaption(const QString& caption)
{
    setText(caption);
    fitToWidth();
}

void DesignedLabel::fitToWidth()
{
    QFont font = designFont_;
    // Font matching may pick a condensed face or round the stretch, so
    // measure again after each step.
    for (int stretch = 100 - StretchStep; stretch >= MinStretch && widestLine(font) > width(); stretch -= StretchStep)
        font.setStretch(stretch);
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
