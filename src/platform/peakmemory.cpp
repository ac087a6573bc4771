/*
 * Gets the process's peak resident memory from the operating system, by a route picked at compile
 * time, and gives each answer the same form, a count of kB.
 */
#include "peakmemory.h"

#if defined(Q_OS_LINUX)
#include <QFile>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#include <psapi.h>
#elif defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace PeakMemory {

QByteArray text()
{
#if defined(Q_OS_LINUX)
    // The kernel's high-water mark of the resident set.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // A line such as "VmHWM:    5120 kB" loses its six-character label and the padding, which
        // leaves "5120 kB" with the kernel's own unit.
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed();
    }
    return {};
#elif defined(Q_OS_WIN)
    PROCESS_MEMORY_COUNTERS counters = {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return {};
    return QByteArray::number(quint64(counters.PeakWorkingSetSize) / 1024) + " kB";
#elif defined(Q_OS_UNIX)
    struct rusage usage = {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return {};
#if defined(Q_OS_DARWIN)
    const quint64 bytes = quint64(usage.ru_maxrss); // bytes here, kilobytes elsewhere
#else
    // Scaled to bytes so that the division below serves both branches: 5120 becomes 5242880 and
    // then 5120 again.
    const quint64 bytes = quint64(usage.ru_maxrss) * 1024;
#endif
    return QByteArray::number(bytes / 1024) + " kB";
#else
    return {};
#endif
}

} // namespace PeakMemory
