// Frees the records Xlib keeps of the requests it has sent.
//
// While Qt's XCB connection owns the X event queue, Xlib records every request sent through it
// so that it can pick up their errors later, and frees the records only when it next waits for
// a reply itself. Qt sends such requests for each window it makes (the title, three times,
// through XSetWMName) and never waits through Xlib, so the records pile up: 72 bytes for each
// window made. Waiting once (XSync) frees them all.
#pragma once

namespace tolvenar {

// Makes Xlib wait for one reply from the X server, which frees its records. A round trip of
// the X connection; nothing on other platforms.
void ReleaseXlibRequestRecords();

}  // namespace tolvenar
