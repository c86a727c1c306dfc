// The window icon and the two hand pointers of the link labels.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>

namespace tolvenar {

// Icon of every window; also the picture the About and refer-a-friend windows show.
QIcon WindowIcon();
QPixmap WindowIconPicture();

// The hand pointer's hot spot, at the tip of the raised index finger.
QPoint HandPointerHotSpot();

// Two-colour hand, for the links a form marks "mono".
QCursor HandPointerMono();
// Sixteen-colour hand, for the links a form marks "colour".
QCursor HandPointerColour();

}  // namespace tolvenar
