/*
 * Checks two things that depend on the real window system and fonts: how a window is set up for
 * showing, and which font draws an emoji. The first test spoils a window's state and size, lets
 * prepareWindow() correct it and compares the result once it is on screen. The second lays out
 * text without a window and looks at the glyphs and font families chosen.
 */
#include "ui/appsetup.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QGlyphRun>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <QTest>

using namespace Qt::StringLiterals;

// The window is brought back to a normal, centred, on-top 424 x 960 window
// whatever state it was in when it became ready to show.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppSetup::prepareToolkit(); }

    void prepareWindow_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void prepareWindow()
    {
        QFETCH(int, state);
        QQuickWindow window;
        window.setWindowStates(Qt::WindowStates(state));
        // A wrong size on purpose: 424 x 960 below can then only come from prepareWindow(), which
        // also has to show the window.
        window.resize(200, 100);
        AppSetup::prepareWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(window.title(), u"Marrowby Trevanto"_s);
        QCOMPARE(window.size(), QSize(424, 960));
        QCOMPARE(window.minimumSize(), QSize(424, 960));
        QVERIFY(window.flags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect area = window.screen()->availableGeometry();
        // Whole-number centres can differ by one. On an area 1921 wide the centre is 960, while a
        // window placed at 748 has its centre at 748 + 211 = 959.
        const QPoint centre = QRect(window.position(), window.size()).center();
        QVERIFY2(qAbs(centre.x() - area.center().x()) <= 1, qPrintable(QString::number(centre.x())));
        // On a screen lower than the window, centring would push the top edge out of sight, so the
        // top edges have to meet instead.
        if (area.height() >= 960)
            QVERIFY(qAbs(centre.y() - area.center().y()) <= 1);
        else
            QCOMPARE(window.position().y(), area.top());
    }

    // A joined emoji sequence in a name is drawn by the colour emoji font as
    // one picture, not as a colour golfer beside a plain sign from another font.
    void joinedEmojiInOneFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("woman golfing") << u"Zoë \U0001F3CC\uFE0F\u200D\u2640\uFE0F"_s;
        QTest::newRow("sign alone") << u"Ann \u2640\uFE0F"_s;
    }
    void joinedEmojiInOneFont()
    {
        QFETCH(QString, text);
        if (!QFontDatabase::families().contains(u"Marrowby Emoji"_s))
            QSKIP("built without its own emoji font: the system's draws them");
        QTextLayout layout(text, QGuiApplication::font());
        // Glyph runs exist only for lines that have been laid out; without createLine() the list
        // below would be empty.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        int emojiGlyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            families << family;
            if (family == u"Marrowby Emoji"_s)
                emojiGlyphs += int(run.glyphIndexes().size());
        }
        QVERIFY2(families.contains(u"Roboto"_s), qPrintable(families.join(u", "_s)));
        for (const QString &family : std::as_const(families))
            QVERIFY2(family == u"Roboto"_s || family == u"Marrowby Emoji"_s, qPrintable(families.join(u", "_s)));
        // The golfer, joiner, sign and two variation selectors are five code points but must give
        // one glyph. Two would mean that the sequence fell apart.
        QCOMPARE(emojiGlyphs, 1);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
