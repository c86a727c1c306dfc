// A frame with a caption: the style draws the caption, the frame draws its own border, a single
// line in the caption's colour (flat) or etched. Styles draw a flat group box with no border at
// all, and an etched one in shades of the background that vanish on dark windows. Promoted
// from QGroupBox in the .ui files.
#pragma once

#include <QGroupBox>

namespace tolvenar {

class CaptionedFrame : public QGroupBox {
  public:
    explicit CaptionedFrame(QWidget* parent = nullptr) : QGroupBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvenar
