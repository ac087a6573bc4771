#include "windowbackground.h"

#include <QQuickWindow>

#ifdef MT_WITH_X11
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace WindowBackground {

void paintBeforeFirstFrame([[maybe_unused]] QQuickWindow *window)
{
#ifdef MT_WITH_X11
    // Null unless the platform plugin is xcb (Wayland, offscreen, ...).
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // The X server fills the window with this pixel until the first frame is swapped.
    const uint32_t pixel = window->color().rgba();
    xcb_change_window_attributes(x11->connection(), xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
#endif
}

} // namespace WindowBackground
