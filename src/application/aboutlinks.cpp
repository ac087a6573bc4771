#include "aboutlinks.h"

#include "applicationlog.h"
#include "urlopener.h"

using namespace Qt::StringLiterals;

namespace AboutLinks {

QUrl mailtoUrl(const QString &address, const QString &subject)
{
    if (address.isEmpty())
        return {};
    // '@' stays as it is; ',', '?', '&' and the rest are encoded so that the
    // address stays one recipient and the subject stays the only header.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject="
                               + QUrl::toPercentEncoding(subject);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl donationUrl(const QString &host, const QString &buttonId)
{
    if (host.isEmpty() || buttonId.isEmpty())
        return {};
    QUrl url;
    url.setScheme(u"https"_s);
    // Strict: '/', '@', ':' or '?' in the setting make the address invalid
    // rather than pointing it at another host or path.
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    url.setPath(u"/donate/"_s);
    url.setQuery(QString::fromLatin1("hosted_button_id=" + QUrl::toPercentEncoding(buttonId)), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

void launchEmail(UrlOpener &opener, const QString &address)
{
    const QUrl url = mailtoUrl(address, u"Marrowby Trevanto"_s);
    if (!url.isValid() || !opener.canOpen(url))
        return;
    opener.open(url, true);
}

void launchPayPal(UrlOpener &opener, const QString &host, const QString &buttonId)
{
    const QUrl url = donationUrl(host, buttonId);
    if (!url.isValid()) {
        qCWarning(lcAbout).noquote() << u"Could not launch PayPal: the donation host or button id is not usable in an address"_s;
        return;
    }
    const UrlOpener::Result result = opener.open(url, true);
    if (!result.error.isEmpty())
        qCWarning(lcAbout).noquote() << u"Could not launch PayPal: "_s + result.error;
}

} // namespace AboutLinks
