#include "desktopurlopener.h"

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// Whether the freedesktop.org association files name an application for
// x-scheme-handler/<scheme>: without one, xdg-open has nothing to start.
bool hasSchemeHandler(const QString &scheme)
{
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
        bool removedSection = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'[')) {
                removedSection = line == "[Removed Associations]"_L1;
                continue;
            }
            if (!removedSection && line.startsWith(key) && !line.mid(key.size()).remove(u';').isEmpty())
                return true;
        }
    }
    return false;
}
#endif

} // namespace

bool DesktopUrlOpener::canOpen(const QUrl &url)
{
    if (!url.isValid())
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Web pages fall back to whatever browser xdg-open finds.
    if (url.scheme() == "https"_L1 || url.scheme() == "http"_L1)
        return true;
    return hasSchemeHandler(url.scheme());
#else
    return true;
#endif
}

UrlOpener::Result DesktopUrlOpener::open(const QUrl &url, bool external)
{
    // QDesktopServices always hands the address to an outside application.
    Q_UNUSED(external);
    if (QDesktopServices::openUrl(url))
        return {true, {}};
    return {false, u"no application could be started for "_s + url.toDisplayString()};
}
