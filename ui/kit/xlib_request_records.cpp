#include "ui/kit/xlib_request_records.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <dlfcn.h>
#endif

namespace tolvenar {

void ReleaseXlibRequestRecords() {
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    Display* const display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return;
    }
    // Xlib is loaded by Qt's xcb plugin and looked up here, so that the program does not link
    // it and load it at start-up on every platform.
    using SyncFunction = int (*)(Display*, int discard);
    static const auto sync = reinterpret_cast<SyncFunction>(dlsym(RTLD_DEFAULT, "XSync"));
    if (sync != nullptr) {
        sync(display, 0);
    }
#endif
}

}  // namespace tolvenar
