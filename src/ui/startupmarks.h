#pragma once

#include <QLoggingCategory>

class QQuickWindow;

// The steps of a start, timed from the first line of main():
//   QT_LOGGING_RULES="marrowby.startup.info=true" marrowby-trevanto
// Off unless asked for; a mark then costs one check of the category.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace StartupMarks {

// Starts the clock; writes the wall-clock time of main()'s start, so that the
// time before it (loading the libraries, static constructors) can be taken
// against a time stamp made before the program was started.
void begin();
// "<ms since begin()>  <step>", once the step is done.
void mark(const char *step);
// Marks the window's first frame once it is swapped to the screen.
void markFirstFrame(QQuickWindow *window);

} // namespace StartupMarks
