/*
 * Checks when DesktopUrlOpener says it can open an address. Each row starts from an empty folder
 * that the XDG variables point into, writes at most one association file there and asks about one
 * address. Since all four variables lead into that folder, the mail programs set up for the user
 * running the tests should not decide the result.
 */
#include "platform/schemehandlers.h"
#include "ui/desktopurlopener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Whether a mail program exists is read from the freedesktop.org association
// files; these tests lay them out in a temporary folder.
class TestDesktopUrlOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // Creates the folders above the file as well, since init() leaves the root empty.
    void write(const QString &relativePath, const QByteArray &content)
    {
        const QString path = m_root.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_root.isValid());
        // QtTest calls init() before each row, so a file written for one row has to go before the
        // next. The root is made anew because the recursive removal takes it away too.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
        qputenv("XDG_CONFIG_HOME", m_root.filePath(u"config"_s).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", m_root.filePath(u"etc"_s).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_root.filePath(u"data"_s).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", m_root.filePath(u"usr"_s).toLocal8Bit());
    }

    void canOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("expected");
        const QString mail = u"mailto:contact@example.org?subject=Marrowby%20Trevanto"_s;
        QTest::newRow("no association files") << QString() << QByteArray() << mail << false;
        QTest::newRow("user default") << u"config/mimeapps.list"_s
                                      << QByteArray("[Default Applications]\nx-scheme-handler/mailto=mail.desktop\n")
                                      << mail << true;
        QTest::newRow("installed application") << u"usr/applications/mimeinfo.cache"_s
                                               << QByteArray("[MIME Cache]\nx-scheme-handler/mailto=mail.desktop;\n")
                                               << mail << true;
        QTest::newRow("only removed") << u"config/mimeapps.list"_s
                                      << QByteArray("[Removed Associations]\nx-scheme-handler/mailto=mail.desktop;\n")
                                      << mail << false;
        // The key is present but names no program, so finding the key alone is not enough.
        QTest::newRow("empty entry") << u"etc/mimeapps.list"_s
                                     << QByteArray("[Default Applications]\nx-scheme-handler/mailto=;\n") << mail
                                     << false;
        // mailtox begins with mailto, so the key must match as a whole and not by its beginning.
        QTest::newRow("other scheme only") << u"config/mimeapps.list"_s
                                           << QByteArray("[Default Applications]\nx-scheme-handler/mailtox=a.desktop\n")
                                           << mail << false;
        // xdg-open finds a browser by itself.
        QTest::newRow("web page") << QString() << QByteArray()
                                  << u"https://www.example.org/donate/?hosted_button_id=A"_s << true;
        // A QUrl made from an empty string is invalid and must be refused.
        QTest::newRow("invalid address") << QString() << QByteArray() << QString() << false;
    }
    void canOpen()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, url);
        QFETCH(bool, expected);
        // This asks whether the platform uses such files at all, not whether a mail program was
        // found: the rows without one must still run and expect false.
        if (!SchemeHandlers::registered(u"mailto"_s))
            QSKIP("this system keeps no freedesktop.org association files");
        if (!file.isEmpty())
            write(file, content);
        DesktopUrlOpener opener;
        QCOMPARE(opener.canOpen(QUrl(url)), expected);
    }
};

QTEST_GUILESS_MAIN(TestDesktopUrlOpener)
#include "tst_desktopurlopener.moc"
