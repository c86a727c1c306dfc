// What the display window's .ui file cannot say: a tab container whose one row of tabs fits
// in the room above the page frames, in its own caption colours, and page frames kept at
// their place relative to the container whatever the height of that row.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTabWidget>

namespace tolvenar {

// SSTab1: tabs the height of the room left above the page frames, captions in navy on the
// system's button face. Promoted from QTabWidget in ui/display_window.ui.
class TabContainer : public QTabWidget {
  public:
    explicit TabContainer(QWidget* parent = nullptr);
};

// Keeps `frame`, whose place the .ui gives relative to `container`, at that place: the page
// starts below the tabs, the frame 24 pixels below the container's top.
void AnchorPageFrame(QWidget* container, QWidget* page, QWidget* frame);

}  // namespace tolvenar
