/*
 * Draws the result picture from a hand-built result map and the theme's palette, then judges it by
 * its size and by counting bright pixels where the winner's name belongs, not against a stored
 * image. The palette is read once through a short-lived QML engine and shared by every test.
 * initTestCase() prepares the toolkit first and stops the run if that palette is empty. The saving
 * test reads its file back from a temporary folder.
 */
#include "ui/appsetup.h"
#include "ui/sharepicture.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Static QML plugins have to be imported by name to be linked in and registered; palette() relies
// on this for its QML import.
Q_IMPORT_QML_PLUGIN(MarrowbyTrevantoPlugin)
Q_IMPORT_QML_PLUGIN(MarrowbyTrevanto_ApplicationPlugin)

using namespace Qt::StringLiterals;

namespace {

// The palette the screens hand over: the theme's own.
QVariantMap palette()
{
    // The lambda runs on the first call only, and whatever it returns is kept, even an empty map
    // after a failed load.
    static const QVariantMap colours = [] {
        QQmlEngine engine;
        AppSetup::prepareEngine(engine, nullptr);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport MarrowbyTrevanto\nQtObject { readonly property var colours: Theme.sharePicture }",
                          QUrl());
        // create() gives null when the QML has errors, which becomes an empty map. The colours are
        // turned into a plain map while the engine is still alive, and the holder, declared last,
        // is destroyed before the component and the engine.
        std::unique_ptr<QObject> holder(component.create());
        return holder ? holder->property("colours").toMap() : QVariantMap();
    }();
    return colours;
}

// The winner takes place 0 and the others are numbered from "Player 2". Scores climb from -6 by
// one per place, so eight players end on 7 - 6 = 1. An empty winner blanks both the headline and
// the first place and leaves all else the same.
QVariantMap result(const QString &winner, int players, bool playoff)
{
    QVariantList places;
    for (int i = 0; i < players; ++i)
        places << QVariantMap{{u"name"_s, i == 0 ? winner : u"Player %1 🏌️‍♀️"_s.arg(i + 1)},
                              {u"score"_s, QString::number(i - 6)}, {u"rank"_s, i}};
    return {{u"brand"_s, u"Marrowby Trevanto"_s}, {u"title"_s, u"WINNER"_s}, {u"winner"_s, winner},
            {u"scoreText"_s, u"Score : -6"_s}, {u"playoffTag"_s, playoff ? u"Won in the playoff"_s : QString()},
            {u"date"_s, u"12/14/2026 9:05 AM"_s}, {u"holes"_s, u"18 holes"_s}, {u"places"_s, places}};
}

// Pixels of the winner's name: bright ones, where the background is dark.
int brightPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 160)
                ++count;
    return count;
}

} // namespace

class TestSharePicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        AppSetup::prepareToolkit();
        // A failure in initTestCase() makes Qt Test skip the test functions, so none of them draws
        // with an empty palette.
        QVERIFY(!palette().isEmpty());
    }

    void drawsTheWinner_data()
    {
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("playoff");
        // The rows vary the script and length of the name, the number of places and the playoff
        // tag; the picture must keep one size for all of them.
        QTest::newRow("regular win") << u"Anna"_s << 2 << false;
        QTest::newRow("playoff win") << u"Zoë"_s << 3 << true;
        QTest::newRow("eight players") << u"Bartholomew-Alexandrine"_s << 8 << false;
        QTest::newRow("emoji only") << u"🏌️‍♀️🏆"_s << 4 << false;
        QTest::newRow("right to left") << u"שרה"_s << 2 << false;
    }
    void drawsTheWinner()
    {
        QFETCH(QString, winner);
        QFETCH(int, players);
        QFETCH(bool, playoff);
        const QImage image = SharePicture::render(result(winner, players, playoff), palette());
        QCOMPARE(image.size(), QSize(1080, 1350));
        const QRect area = SharePicture::winnerNameArea();
        // brightPixels() reads the area without bounds checks of its own, so the area must lie
        // within the image first.
        QVERIFY(image.rect().contains(area));
        // Drawn where the name stands, and nothing there without a name.
        QVERIFY2(brightPixels(image, area) > 400, qPrintable(QString::number(brightPixels(image, area))));
        // The same result without a name must give exactly 0, which shows that the pixels counted
        // above come from the name and not from the background or a neighbouring text.
        QCOMPARE(brightPixels(SharePicture::render(result(QString(), players, playoff), palette()), area), 0);
    }

    void savesAPng()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"result.png"_s);
        SharePicture picture;
        QVERIFY(picture.save(result(u"Anna"_s, 3, false), palette(), QUrl::fromLocalFile(path)));
        QImage saved(path);
        // An unreadable file would load as a null image of size 0 x 0 and fail here. The second
        // save aims at a folder that does not exist and must report false.
        QCOMPARE(saved.size(), QSize(1080, 1350));
        QVERIFY(!picture.save(result(u"Anna"_s, 3, false), palette(),
                              QUrl::fromLocalFile(dir.filePath(u"missing/folder/result.png"_s))));
    }
};

QTEST_MAIN(TestSharePicture)
#include "tst_sharepicture.moc"
