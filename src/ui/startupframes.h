#pragma once

class QQuickWindow;

namespace StartupFrames {

// With MT_BENCH_FRAMES=<folder>: saves what the display shows of the window
// when it is mapped and after each of its first ten frames (the window is
// asked to redraw until there are ten), prints for each how many pixels are
// black and how many differ from the tenth, then quits. Shows that the first
// frame is already the whole first screen: no black, nothing popping in.
void recordIfAsked(QQuickWindow *window);

} // namespace StartupFrames
