/*
 * Gives QML the texts fixed by build macros and passes the mail and donation links to AboutLinks,
 * together with whichever URL opener is current.
 */
#include "aboutinfo.h"

#include "buildconfig.h"
#include "desktopurlopener.h"
#include "application/aboutlinks.h"

#include <QVersionNumber>

AboutInfo::AboutInfo(QObject *parent)
    : QObject(parent)
    , m_desktopOpener(new DesktopUrlOpener(this))
{
}

QString AboutInfo::authorName() const { return QStringLiteral(MT_AUTHOR_NAME); }
QString AboutInfo::copyright() const { return QStringLiteral(MT_COPYRIGHT); }

QString AboutInfo::version() const
{
    // Only two parts are shown: 1.4.2 gives "v1.4", and a bare 2 gives "v2.0" because a missing
    // minor part reads as 0.
    const QVersionNumber number = QVersionNumber::fromString(QStringLiteral(MT_VERSION));
    return QStringLiteral("v%1.%2").arg(number.majorVersion()).arg(number.minorVersion());
}
QString AboutInfo::authorInitials() const { return QStringLiteral(MT_AUTHOR_INITIALS); }
QString AboutInfo::contactAddress() const { return QStringLiteral(MT_CONTACT_EMAIL); }
QString AboutInfo::donationHost() const { return QStringLiteral(MT_DONATION_HOST); }
QString AboutInfo::donationButtonId() const { return QStringLiteral(MT_DONATION_BUTTON_ID); }

UrlOpener *AboutInfo::urlOpener() const
{
    // The replacement is held by a QPointer, which turns null when that object is destroyed, so
    // the desktop opener takes over again.
    return m_opener ? m_opener.data() : m_desktopOpener;
}

void AboutInfo::setUrlOpener(UrlOpener *opener)
{
    if (opener == m_opener)
        return;
    m_opener = opener;
    emit urlOpenerChanged();
}

void AboutInfo::launchEmail()
{
    AboutLinks::launchEmail(*urlOpener(), contactAddress());
}

void AboutInfo::launchPayPal()
{
    AboutLinks::launchPayPal(*urlOpener(), donationHost(), donationButtonId());
}
