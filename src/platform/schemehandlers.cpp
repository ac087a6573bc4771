/*
 * Looks through the desktop's association files for an application that opens a given scheme, and
 * stops at the first entry found. The files are searched in the configuration folders first, then
 * in the application folders, and those that cannot be opened are passed over.
 */
#include "schemehandlers.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace SchemeHandlers {

std::optional<bool> registered([[maybe_unused]] const QString &scheme)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without an entry for x-scheme-handler/<scheme>, xdg-open has nothing to start.
    const QString key = u"x-scheme-handler/"_s + scheme.toLower() + u'=';
    QStringList files;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << dir + u"/mimeapps.list"_s;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        files << dir + u"/mimeapps.list"_s << dir + u"/mimeinfo.cache"_s;
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // Starts afresh for each file, so that a removed section at the end of one does not hide
        // the entries of the next.
        bool removedSection = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'[')) {
                removedSection = line == "[Removed Associations]"_L1;
                continue;
            }
            // An entry must name at least one application: "x-scheme-handler/mailto=mail.desktop;"
            // counts, while "x-scheme-handler/mailto=;" has nothing left once the semicolons are
            // gone.
            if (!removedSection && line.startsWith(key) && !line.mid(key.size()).remove(u';').isEmpty())
                return true;
        }
    }
    return false;
#else
    return std::nullopt;
#endif
}

} // namespace SchemeHandlers
