#pragma once
#include "platform/window_design.h"

#include <QFont>
#include <QLabel>

namespace quorble {

// A label of a designed window: the design's font and colours, its ground
// colour or none (the window's picture shows through). A caption too wide
// for the label is narrowed (the font's stretch), never cut off or shrunk
// in height, so the pixel height of the design stays.
class DesignedLabel final : public QLabel {
    Q_OBJECT
public:
    DesignedLabel(const ControlDesign& design, QWidget* parent);

    void setCaption(const QString& caption);

private:
    void fitToWidth();
    int widestLine(const QFont& font) const;

    QFont designFont_;
};

} // namespace quorble
