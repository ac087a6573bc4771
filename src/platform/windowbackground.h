#pragma once

class QQuickWindow;

namespace WindowBackground {

// Has the window open in its own colour instead of black between being
// mapped and its first frame. Call before it is shown. Done through the X
// server where the platform plugin is xcb (and the build has X11); elsewhere
// nothing: Wayland shows nothing before the first frame, and the other
// systems offer no portable way.
void paintBeforeFirstFrame(QQuickWindow *window);

} // namespace WindowBackground
