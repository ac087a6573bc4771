#pragma once

#include <QString>

// One line on the debug console per event.
void debugLog(const QString &line);
