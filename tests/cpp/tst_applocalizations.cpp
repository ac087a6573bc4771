/*
 * Pins down the texts of the three languages: the table itself, lookups by key, the labels for
 * points, the game count and the date format. The data-driven tests build an AppLocalizations for
 * a language code and compare its result with a fixed text. Several rows fix what comes out for
 * input that the table or the formatter does not know.
 */
#include "l10n/applocalizations.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAppLocalizations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableIsComplete()
    {
        const QStringList keys = AppLocalizations::keys();
        // A key added to or taken from the table needs this number changed with it.
        QCOMPARE(keys.size(), 127);
        QCOMPARE(AppLocalizations::languages(), (QStringList{u"en"_s, u"fr"_s, u"de"_s}));
        // Every language holds its own text for every key: none falls back.
        for (const QString &key : keys)
            for (const QString &code : AppLocalizations::languages())
                QVERIFY2(AppLocalizations::text(code, key) != key, qPrintable(code + u':' + key));
    }

    void t_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en add_player") << u"en"_s << u"add_player"_s << u"Add a player"_s;
        QTest::newRow("fr add_player") << u"fr"_s << u"add_player"_s << u"joueur"_s;
        QTest::newRow("de add_player") << u"de"_s << u"add_player"_s << u"Spieler"_s;
        // A code that is not among the languages still gives a real text, START, and not the bare
        // key.
        QTest::newRow("unknown language") << u"xx"_s << u"start"_s << u"START"_s;
        QTest::newRow("empty language") << QString() << u"start"_s << u"START"_s;
        QTest::newRow("fr start") << u"fr"_s << u"start"_s << u"COMMENCER"_s;
        // An unknown key comes back unchanged, whatever the language; tableIsComplete() relies on
        // this when it takes a text equal to its key as missing.
        QTest::newRow("unknown key en") << u"en"_s << u"no_such_key"_s << u"no_such_key"_s;
        QTest::newRow("unknown key de") << u"de"_s << u"no_such_key"_s << u"no_such_key"_s;
        QTest::newRow("unknown key xx") << u"xx"_s << u"no_such_key"_s << u"no_such_key"_s;
        // The expected text holds real newline characters, so the text must come back with its
        // three lines intact.
        QTest::newRow("line breaks kept") << u"de"_s << u"btn_green_flag"_s << u"Green\nFahnenkreis\n-4 Punkte"_s;
        QTest::newRow("long text") << u"fr"_s << u"wood_border_rule"_s
                                   << u"Règle locale – Bordures en bois\nLorsqu'une balle est immobile et repose sur une "
                                      "bordure en bois délimitant le fairway et l'eau, la balle est considérée comme "
                                      "étant sur le fairway."_s;
        QTest::newRow("fair play en") << u"en"_s << u"fair_play_body"_s
                                      << u"The last hole must be played with full commitment. Every player must genuinely "
                                         "attempt to reach the green. Playing safe on the fairway to protect a lead is "
                                         "against the spirit of the game.\n\nPlay your best shot — may the best player win!"_s;
    }
    void t()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations(code).t(key), expected);
    }

    void labelFromPoints_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de -8") << u"de"_s << -8 << u"Hole in One"_s;
        QTest::newRow("en -4") << u"en"_s << -4 << u"Green – flag circle"_s;
        QTest::newRow("de -3") << u"de"_s << -3 << u"Green – gelber Kreis"_s;
        QTest::newRow("fr -2") << u"fr"_s << -2 << u"Green – cercle orange"_s;
        QTest::newRow("de -1") << u"de"_s << -1 << u"Green außerhalb Kreis"_s;
        QTest::newRow("en 0") << u"en"_s << 0 << u"Fairway / Rough"_s;
        QTest::newRow("en 1") << u"en"_s << 1 << u"Bunker"_s;
        QTest::newRow("fr 2") << u"fr"_s << 2 << u"Eau / Hors limite"_s;
        // Values without a label fall back to the number and "pts". -5 lies in the gap between -8
        // and -4, while 3 and -9 lie just outside the labelled values, so a lookup by range
        // instead of by exact value would fail here.
        QTest::newRow("en -5") << u"en"_s << -5 << u"-5 pts"_s;
        QTest::newRow("fr -5") << u"fr"_s << -5 << u"-5 pts"_s;
        QTest::newRow("de 3") << u"de"_s << 3 << u"3 pts"_s;
        QTest::newRow("en -9") << u"en"_s << -9 << u"-9 pts"_s;
    }
    void labelFromPoints()
    {
        QFETCH(QString, code);
        QFETCH(int, points);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations(code).labelFromPoints(points), expected);
    }

    void gamesCount_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Zero takes the plural in English, so the singular cannot be chosen by "less than two".
        QTest::newRow("en 0") << u"en"_s << 0 << u"0 games"_s;
        QTest::newRow("en 1") << u"en"_s << 1 << u"1 game"_s;
        QTest::newRow("fr 1") << u"fr"_s << 1 << u"1 partie"_s;
        QTest::newRow("de 2") << u"de"_s << 2 << u"2 Partien"_s;
        QTest::newRow("fr 10000") << u"fr"_s << 10000 << u"10000 parties"_s;
    }
    void gamesCount()
    {
        QFETCH(QString, code);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations(code).gamesCount(n), expected);
    }

    void formatDate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("other");
        // English swaps day and month, drops the hour's leading zero and adds AM or PM: 14/12/2026
        // 09:05 becomes 12/14/2026 9:05 AM. French and German keep the order and the 24-hour
        // clock.
        QTest::newRow("morning") << u"14/12/2026 09:05"_s << u"12/14/2026 9:05 AM"_s << u"14/12/2026 09:05"_s;
        // Hour 0 has to become 12 AM and hour 12 stay 12 PM; a plain hour modulo 12 would give 0
        // for both.
        QTest::newRow("after midnight") << u"14/12/2026 00:30"_s << u"12/14/2026 12:30 AM"_s << u"14/12/2026 00:30"_s;
        QTest::newRow("noon") << u"14/12/2026 12:00"_s << u"12/14/2026 12:00 PM"_s << u"14/12/2026 12:00"_s;
        QTest::newRow("late") << u"14/12/2026 23:59"_s << u"12/14/2026 11:59 PM"_s << u"14/12/2026 23:59"_s;
        QTest::newRow("no slash") << u"yesterday"_s << u"yesterday"_s << u"yesterday"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("no time") << u"14/12/2026"_s << u"12/14/2026"_s << u"14/12/2026"_s;
        // A time with seconds is left out in English, though the date is still reordered; the
        // other languages return the input as it is.
        QTest::newRow("seconds") << u"14/12/2026 10:00:00"_s << u"12/14/2026"_s << u"14/12/2026 10:00:00"_s;
        // An hour that cannot be read leaves the whole input untouched, so day and month are not
        // swapped either.
        QTest::newRow("hour not a number") << u"14/12/2026 ab:05"_s << u"14/12/2026 ab:05"_s << u"14/12/2026 ab:05"_s;
        // Here the other languages change the input too: the piece after the time is cut off.
        QTest::newRow("extra pieces dropped") << u"14/12/2026 09:05 x"_s << u"12/14/2026 9:05 AM"_s << u"14/12/2026 09:05"_s;
        // The date has two parts instead of three, so the input comes back without any reordering.
        QTest::newRow("two slashes only") << u"14/12 09:05"_s << u"14/12 09:05"_s << u"14/12 09:05"_s;
    }
    void formatDate()
    {
        QFETCH(QString, input);
        QFETCH(QString, english);
        QFETCH(QString, other);
        QCOMPARE(AppLocalizations(u"en"_s).formatDate(input), english);
        QCOMPARE(AppLocalizations(u"fr"_s).formatDate(input), other);
        QCOMPARE(AppLocalizations(u"de"_s).formatDate(input), other);
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_applocalizations.moc"
