// Click-to-painted timing: a click on the input window, then the display window's first paint,
// repeated with a way back in between.
#pragma once

#include <functional>

class QWidget;

namespace tolvenar::bench {

struct ClickLoopSteps {
    std::function<bool(const QWidget*)> isInput;    // the window the click comes from
    std::function<bool(const QWidget*)> isDisplay;  // the window the click opens
    std::function<void()> click;                    // the synthesised click
    std::function<void()> back;                     // from the display window to the input one
};

// Call once the input window is painted. Reports "first_click_to_painted_us" for the first
// click and "click_to_painted_us" for every later one, then quits the event loop after
// `repeat` clicks.
void RunClickLoop(ClickLoopSteps steps, int repeat);

// The "--repeat N" argument of a benchmark, 1 when absent.
int RepeatArgument();

}  // namespace tolvenar::bench
