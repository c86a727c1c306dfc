// The display window's layout: window chrome, the tabbed container with its three pages, every
// control of the pages and of the bottom frame, and the menu bar.
#pragma once

#include "ui/kit/control_table.h"
#include "ui/kit/menu_table.h"
#include "ui/kit/window_chrome.h"

#include <array>
#include <span>

namespace tolvenar::display_layout {

extern const WindowSpec kWindow;

// The tabbed container SSTab1, in twips relative to the client area.
struct TabContainerSpec {
    const char* name;
    int left, top, width, height;
    int tabIndex;
    QRgb captionColour;
    int selectedPage;
    int tabRowHeight;  // room for the one row of tabs above the page frames
};
extern const TabContainerSpec kTabContainer;

// One page of SSTab1 and the frame that fills it; the frame's place in the controls table is
// relative to the container, not to the page.
struct TabPageSpec {
    const char* name;  // objectName of the page widget
    const char* caption;
    const char* frame;
};
extern const std::array<TabPageSpec, 3> kTabPages;

// Every control, containers before their contents. Page frames name their page as parent.
std::span<const ControlSpec> Controls();

std::span<const MenuSpec> Menu();

}  // namespace tolvenar::display_layout
