#pragma once

#include <QString>
#include <QUrl>

class UrlOpener;

// The two addresses of the about screen and how they are opened. Every value
// put into an address is percent-encoded (RFC 3986), so a setting can never
// add a recipient, a query key or another host.
namespace AboutLinks {

// mailto:<address>?subject=<subject>, space as %20; invalid for an empty address.
QUrl mailtoUrl(const QString &address, const QString &subject);
// https://<host>/donate/?hosted_button_id=<buttonId>; invalid unless `host` is a plain host name.
QUrl donationUrl(const QString &host, const QString &buttonId);

// Asks first whether a mail program exists; without one nothing happens.
void launchEmail(UrlOpener &opener, const QString &address);
// Opens the page in the browser; a failure is only logged.
void launchPayPal(UrlOpener &opener, const QString &host, const QString &buttonId);

} // namespace AboutLinks
