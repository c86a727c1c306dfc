// The window icon and the two hand pointers of the link labels.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>

namespace tolvenar {

// Icon of every window; also the picture of Picture1 on frmAbout and frmNagScreen2.
QIcon WindowIcon();
QPixmap WindowIconPicture();

// The hand pointer's hot spot, at the tip of the raised index finger.
QPoint HandPointerHotSpot();

// Two-colour hand: the pointer over Label61 and lblCobrand (input and display windows).
QCursor HandPointerMono();
// Sixteen-colour hand: the pointer over lblFullBrand (input and display windows), lblCoBrand
// and lblHomePage (About window), lblGoToHome and Check1 (refer-a-friend window).
QCursor HandPointerColour();

}  // namespace tolvenar
