#include "storefolder.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace StoreFolder {

QString path()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    if (const QString chosen = qEnvironmentVariable("XDG_CONFIG_HOME"); QDir::isAbsolutePath(chosen))
        return QDir::fromNativeSeparators(chosen) + u"/marrowby-trevanto"_s;
    // The per-user application data folder. On Windows the local one: the
    // history is a live database that should not travel with a roaming profile.
    const auto base = QStandardPaths::GenericDataLocation;
#else
    const auto base = QStandardPaths::GenericConfigLocation;
#endif
    return QStandardPaths::writableLocation(base) + u"/marrowby-trevanto"_s;
}

} // namespace StoreFolder
