/*
 * Checks that a Player keeps score, shot count and history in step as shots are added and
 * corrected, that playoff holes stay apart from the game, and that PointsTable finds its entries
 * by points and by key. Label texts come from Translations, so initTestCase() has to install
 * English before the tests run.
 */
#include "domain/player.h"
#include "domain/pointstable.h"
#include "l10n/translations.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPlayer : public QObject
{
    Q_OBJECT

    static QString label(int points) { return Translations::shotLabel(points); }

private Q_SLOTS:
    // Stored labels are the English texts.
    void initTestCase() { QVERIFY(Translations::install(u"en"_s)); }

    void newPlayer()
    {
        const Player player(u"Anna"_s);
        QCOMPARE(player.name(), u"Anna"_s);
        QCOMPARE(player.score(), 0);
        QCOMPARE(player.shots(), 0);
        QVERIFY(player.history().isEmpty());
        QCOMPARE(player.playoffScore(), 0);
        QCOMPARE(player.playoffShots(), 0);
        QVERIFY(player.playoffHistory().isEmpty());
    }

    void shotsAndCorrection()
    {
        Player player(u"Anna"_s);
        QSignalSpy changed(&player, &Player::changed);
        for (int points : {-4, 0, 2})
            player.addShot(points, label(points));
        QCOMPARE(player.score(), -2);
        QCOMPARE(player.shots(), 3);
        // New entries go to the front while shot numbers count from 1, so the third shot stands
        // first. The score is -4 + 0 + 2 = -2.
        const QList<ShotEntry> expected{{label(2), 2, 3}, {label(0), 0, 2}, {label(-4), -4, 1}};
        QCOMPARE(player.history(), expected);
        QCOMPARE(changed.count(), 3);

        // Shot 2 is at(1) of three. Its 0 becomes -8, so the score goes from -2 to -10; shot 4
        // does not exist and is refused without a change.
        QVERIFY(player.correctShot(2, -8, label(-8)));
        QCOMPARE(player.shots(), 3);
        QCOMPARE(player.score(), -10);
        QCOMPARE(player.history().at(1), (ShotEntry{u"Hole in One"_s, -8, 2}));
        QVERIFY(!player.correctShot(4, -8, label(-8)));
        QCOMPARE(player.score(), -10);
    }

    void onlyLatestPlayoffHoleKept()
    {
        Player player(u"Ben"_s);
        player.addShot(-3, label(-3));
        player.resetPlayoff();
        player.addPlayoffShot(-2, label(-2));
        // This reset drops the -2, so the playoff score ends at -4 and not at -6.
        player.resetPlayoff();
        player.addPlayoffShot(-4, label(-4));
        QCOMPARE(player.playoffScore(), -4);
        QCOMPARE(player.playoffShots(), 1);
        QCOMPARE(player.playoffHistory(), (QList<ShotEntry>{{label(-4), -4, 1}}));
        // The game fields are untouched by playoff holes.
        QCOMPARE(player.score(), -3);
        QCOMPARE(player.shots(), 1);
    }

    void historyForQml()
    {
        Player player(u"Ben"_s);
        player.addShot(1, label(1));
        // Read through the property system, as QML does, so history has to arrive as a list of
        // maps.
        const QVariantMap entry = player.property("history").toList().value(0).toMap();
        QCOMPARE(entry.value(u"label"_s).toString(), u"Bunker"_s);
        QCOMPARE(entry.value(u"points"_s).toInt(), 1);
        QCOMPARE(entry.value(u"shot"_s).toInt(), 1);
    }

    void pointsTable()
    {
        const QStringList keys{u"hole_in_one"_s, u"green_flag"_s, u"green_yellow"_s, u"green_orange"_s,
                               u"green_out"_s,   u"fairway"_s,    u"bunker"_s,       u"water"_s};
        const QList<int> points{-8, -4, -3, -2, -1, 0, 1, 2};
        const auto &table = PointsTable::categories();
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(table.at(i).key, keys.at(i));
            QCOMPARE(table.at(i).points, points.at(i));
            // The lookups have to give the address of the entry in the table, not of a copy. No
            // category lies between -8 and -4, so -5 gives a null pointer.
            QCOMPARE(PointsTable::byPoints(points.at(i)), &table.at(i));
            QCOMPARE(PointsTable::byKey(keys.at(i)), &table.at(i));
        }
        QCOMPARE(PointsTable::byPoints(-5), nullptr);
        QCOMPARE(PointsTable::byKey(u"rough"_s), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestPlayer)
#include "tst_player.moc"
