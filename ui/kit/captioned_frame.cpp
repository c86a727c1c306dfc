#include "ui/kit/captioned_frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tolvenar {

namespace {

// An etched border is a shadow line with a highlight line inside it, in these colours whatever
// the background, so it shows on dark windows as on light ones.
constexpr QRgb kEtchedShadow = qRgb(0x80, 0x80, 0x80);
constexpr QRgb kEtchedHighlight = qRgb(0xFF, 0xFF, 0xFF);

}  // namespace

void CaptionedFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect border =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    border.adjust(0, 0, -1, -1);
    if (isFlat()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(border);
        return;
    }
    painter.setPen(QColor::fromRgb(kEtchedHighlight));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    painter.setPen(QColor::fromRgb(kEtchedShadow));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
}

}  // namespace tolvenar
