#include "ui/kit/captioned_frame.h"

#include "ui/kit/theme.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tolvenar {

void CaptionedFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect border =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    // Styles that run the top line through the caption's middle (Windows') leave the caption
    // a gap; the line stops either side of it.
    if (!title().isEmpty()) {
        const QRect caption =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
    }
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
