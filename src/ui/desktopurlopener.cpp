#include "desktopurlopener.h"

#include "platform/schemehandlers.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

bool DesktopUrlOpener::canOpen(const QUrl &url)
{
    if (!url.isValid())
        return false;
    // Web pages fall back to whatever browser the desktop finds.
    if (url.scheme() == "https"_L1 || url.scheme() == "http"_L1)
        return true;
    // Where the system does not say, only opening the address tells.
    return SchemeHandlers::registered(url.scheme()).value_or(true);
}

UrlOpener::Result DesktopUrlOpener::open(const QUrl &url, bool external)
{
    // QDesktopServices always hands the address to an outside application.
    Q_UNUSED(external);
    if (QDesktopServices::openUrl(url))
        return {true, {}};
    return {false, u"no application could be started for "_s + url.toDisplayString()};
}
