#pragma once

#include <QByteArray>

namespace PeakMemory {

// The most memory this process has held resident so far, as "<n> kB"; empty
// where the system does not tell.
QByteArray text();

} // namespace PeakMemory
