/*
 * Tests how the mail and donation addresses are built and what is then handed to the opener. The
 * address tests compare the encoded URL with an expected text, where an empty text stands for an
 * invalid URL. The launch tests pass in a FakeOpener, which records its calls and gives a preset
 * answer, and read the log through a message handler that is installed before each test row and
 * taken out after it.
 */
#include "application/aboutlinks.h"
#include "application/urlopener.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// canOpen() and open() keep separate lists, so a test can tell an address that was only asked
// about from one that was opened. open() records only calls with external set: a launch without it
// leaves the list empty and fails where an address is expected.
class FakeOpener : public UrlOpener
{
public:
    bool handlerExists = true;
    Result answer{true, {}};
    QStringList asked;
    QStringList opened;

    bool canOpen(const QUrl &url) override
    {
        asked << QString::fromLatin1(url.toEncoded());
        return handlerExists;
    }
    Result open(const QUrl &url, bool external) override
    {
        if (external)
            opened << QString::fromLatin1(url.toEncoded());
        return answer;
    }
};

// File-wide because a Qt message handler is a plain function and cannot carry its own state.
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLines << message;
    previousHandler(type, context, message);
}

} // namespace

class TestAboutLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        capturedLines.clear();
        previousHandler = qInstallMessageHandler(capture);
    }
    // Runs even when a row fails, so the earlier handler is back before the next init() reads it.
    void cleanup() { qInstallMessageHandler(previousHandler); }

    void mailtoUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"contact@example.org"_s << u"Marrowby Trevanto"_s
                               << u"mailto:contact@example.org?subject=Marrowby%20Trevanto"_s;
        QTest::newRow("plus in the address") << u"a+golf@example.org"_s << u"Marrowby Trevanto"_s
                                             << u"mailto:a%2Bgolf@example.org?subject=Marrowby%20Trevanto"_s;
        // The comma, question mark, equals sign and ampersand must come out as %2C, %3F, %3D and
        // %26; left bare, they would add a second recipient and a cc header.
        QTest::newRow("extra recipient and header stay one address")
            << u"a@example.org,b@example.net?cc=c@example.com&"_s << u"Marrowby Trevanto"_s
            << u"mailto:a@example.org%2Cb@example.net%3Fcc%3Dc@example.com%26?subject=Marrowby%20Trevanto"_s;
        QTest::newRow("subject with reserved and non-ASCII characters")
            << u"contact@example.org"_s << u"Golf & Co+ #1 é"_s
            << u"mailto:contact@example.org?subject=Golf%20%26%20Co%2B%20%231%20%C3%A9"_s;
        QTest::newRow("no address") << QString() << u"Marrowby Trevanto"_s << QString();
    }
    void mailtoUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, subject);
        QFETCH(QString, expected);
        const QUrl url = AboutLinks::mailtoUrl(address, subject);
        // An invalid QUrl encodes to nothing, so the empty expected text also holds in the next
        // comparison.
        QCOMPARE(url.isValid(), !expected.isEmpty());
        QCOMPARE(QString::fromLatin1(url.toEncoded()), expected);
        if (url.isValid())
            QCOMPARE(url.scheme(), u"mailto"_s);
    }

    void donationUrl_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("buttonId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"www.example.org"_s << u"ABC123"_s
                               << u"https://www.example.org/donate/?hosted_button_id=ABC123"_s;
        QTest::newRow("id cannot add query keys") << u"www.example.org"_s << u"A&b=c #d"_s
                                                  << u"https://www.example.org/donate/?hosted_button_id=A%26b%3Dc%20%23d"_s;
        // The host must be a bare name: these rows would otherwise put a path, user info or a port
        // in the address, and the one with user info would lead to evil.example.
        QTest::newRow("host with a path") << u"www.example.org/evil?"_s << u"ABC"_s << QString();
        QTest::newRow("host with user info") << u"www.example.org@evil.example"_s << u"ABC"_s << QString();
        QTest::newRow("host with a port") << u"www.example.org:8443"_s << u"ABC"_s << QString();
        QTest::newRow("no host") << QString() << u"ABC"_s << QString();
        QTest::newRow("no id") << u"www.example.org"_s << QString() << QString();
    }
    void donationUrl()
    {
        QFETCH(QString, host);
        QFETCH(QString, buttonId);
        QFETCH(QString, expected);
        const QUrl url = AboutLinks::donationUrl(host, buttonId);
        QCOMPARE(url.isValid(), !expected.isEmpty());
        QCOMPARE(QString::fromLatin1(url.toEncoded()), expected);
        if (url.isValid())
            QCOMPARE(url.host(), host);
    }

    void launchEmail_data()
    {
        QTest::addColumn<bool>("handlerExists");
        QTest::newRow("mail program") << true;
        QTest::newRow("no mail program") << false;
    }
    void launchEmail()
    {
        QFETCH(bool, handlerExists);
        FakeOpener opener;
        opener.handlerExists = handlerExists;
        AboutLinks::launchEmail(opener, u"contact@example.org"_s);
        const QString address = u"mailto:contact@example.org?subject=Marrowby%20Trevanto"_s;
        // The question is asked once in both rows; opening follows only when the answer is yes.
        QCOMPARE(opener.asked, QStringList{address});
        QCOMPARE(opener.opened, handlerExists ? QStringList{address} : QStringList());
        QVERIFY(capturedLines.isEmpty());
    }

    void launchPayPal_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("opened") << u"www.example.org"_s << true << QString() << QString();
        // The opener's plain "no" is not looked at.
        QTest::newRow("not opened, no error") << u"www.example.org"_s << false << QString() << QString();
        QTest::newRow("error") << u"www.example.org"_s << false << u"no browser"_s
                               << u"Could not launch PayPal: no browser"_s;
        // The opener would answer yes here, but the address is refused before it gets that far, so
        // the log line is the function's own.
        QTest::newRow("unusable host")
            << u"evil.example/x"_s << true << QString()
            << u"Could not launch PayPal: the donation host or button id is not usable in an address"_s;
    }
    void launchPayPal()
    {
        QFETCH(QString, host);
        QFETCH(bool, opened);
        QFETCH(QString, error);
        QFETCH(QString, logLine);
        FakeOpener opener;
        opener.answer = {opened, error};
        AboutLinks::launchPayPal(opener, host, u"ABC"_s);
        QVERIFY(opener.asked.isEmpty());
        // Derived from the expected log line: the one for "no browser" begins alike but does not
        // go on with "the donation", so an opening is still expected there.
        const bool usable = !logLine.startsWith("Could not launch PayPal: the donation"_L1);
        QCOMPARE(opener.opened, usable ? QStringList{u"https://"_s + host + u"/donate/?hosted_button_id=ABC"_s}
                                       : QStringList());
        QCOMPARE(capturedLines, logLine.isEmpty() ? QStringList() : QStringList{logLine});
    }
};

QTEST_GUILESS_MAIN(TestAboutLinks)
#include "tst_aboutlinks.moc"
