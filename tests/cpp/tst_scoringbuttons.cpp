/*
 * Eight rows of expected values go through ScoringButtons::button(), and each run compares six
 * entries of the map it returns. Qt Test feeds button() from button_data() because of the shared
 * name. Every lookup uses a fresh ScoringButtons, so no run depends on another.
 */
#include "application/scoringbuttons.h"
#include "application/tone.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What each scoring button shows follows from the points table.
class TestScoringButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void button_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("flagTone");
        QTest::addColumn<int>("flagSize");
        QTest::newRow("fairway") << u"fairway"_s << 0 << u"0"_s << u"0 point"_s << int(Tone::Neutral)
                                 << int(Tone::None) << 16;
        QTest::newRow("bunker") << u"bunker"_s << 1 << u"+1"_s << u"+1 point"_s << int(Tone::Warning)
                                << int(Tone::None) << 16;
        // The subtitle keeps the singular for 0 and +1 and turns plural at +2; -2, -3, -4 and -8
        // below are plural too.
        QTest::newRow("water") << u"water"_s << 2 << u"+2"_s << u"+2 points"_s << int(Tone::Bad) << int(Tone::None) << 16;
        QTest::newRow("flag circle") << u"green_flag"_s << -4 << u"-4"_s << u"-4 points"_s << int(Tone::Good)
                                     << int(Tone::InnerCircle) << 16;
        // From the inner circle outwards the flag grows 16, 24, 32; rows without a circle keep 16
        // and Tone::None.
        QTest::newRow("yellow circle") << u"green_yellow"_s << -3 << u"-3"_s << u"-3 points"_s << int(Tone::Best)
                                       << int(Tone::MiddleCircle) << 24;
        QTest::newRow("orange circle") << u"green_orange"_s << -2 << u"-2"_s << u"-2 points"_s << int(Tone::Warning)
                                       << int(Tone::OuterCircle) << 32;
        // The one subtitle that is not the badge plus a unit: it has its own wording and an en
        // dash for the minus, while the badge keeps the plain hyphen.
        QTest::newRow("on the green") << u"green_out"_s << -1 << u"-1"_s << u"outside the circles  \u20131 pt"_s
                                      << int(Tone::Muted) << int(Tone::None) << 16;
        QTest::newRow("hole in one") << u"hole_in_one"_s << -8 << u"-8"_s << u"-8 points"_s << int(Tone::Best)
                                     << int(Tone::None) << 16;
    }
    void button()
    {
        QFETCH(QString, key);
        const QVariantMap shown = ScoringButtons().button(key);
        QTEST(shown.value(u"points"_s).toInt(), "points");
        // An absent entry would read as 0 through toInt(), which fairway expects for its points,
        // so there it is the text "0" that proves the entry exists.
        QTEST(shown.value(u"badge"_s).toString(), "badge");
        QTEST(shown.value(u"subtitle"_s).toString(), "subtitle");
        QTEST(shown.value(u"tone"_s).toInt(), "tone");
        QTEST(shown.value(u"flagTone"_s).toInt(), "flagTone");
        QTEST(shown.value(u"flagSize"_s).toInt(), "flagSize");
    }

    void unknownKeyShowsNothing()
    {
        // "green" is only the common start of four real keys, so this holds the lookup to whole
        // keys.
        QVERIFY(ScoringButtons().button(u"green"_s).isEmpty());
        QVERIFY(ScoringButtons().button(QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestScoringButtons)
#include "tst_scoringbuttons.moc"
