/*
 * Checks the list of shot choices as a view would read it: the texts and roles of its eight rows,
 * the lookups between row, points and category, and the line showing the current score. The tests
 * that compare text install a language first and then build a new model. The last test keeps one
 * model alive across language changes and watches its signals. The installed language carries over
 * from one test to the next, so a test that depends on it sets its own.
 */
#include "application/shotchoicemodel.h"
#include "l10n/translations.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestShotChoiceModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choices_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << u"en"_s
                            << QStringList{u"Hole in One  (-8)"_s,           u"Green – flag circle  (-4)"_s,
                                           u"Green – yellow circle  (-3)"_s, u"Green – orange circle  (-2)"_s,
                                           u"Green outside circle  (-1)"_s,  u"Fairway / Rough  (+0)"_s,
                                           u"Bunker  (+1)"_s,                u"Water / Out of bounds  (+2)"_s};
        // Choice texts have two spaces before the points, while the current score line further
        // down has one. Zero is written with a plus sign in both.
        QTest::newRow("fr") << u"fr"_s
                            << QStringList{u"Hole in One  (-8)"_s,          u"Green – cercle drapeau  (-4)"_s,
                                           u"Green – cercle jaune  (-3)"_s, u"Green – cercle orange  (-2)"_s,
                                           u"Green hors cercle  (-1)"_s,    u"Fairway / Rough  (+0)"_s,
                                           u"Bunker  (+1)"_s,               u"Eau / Hors limite  (+2)"_s};
    }
    void choices()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QVERIFY(Translations::install(language));
        ShotChoiceModel model;
        // Checks the model's general consistency while the test runs and reports any breach as a
        // test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Runs parallel to the categories and the expected texts, all indexed by row: row 0 is -8,
        // hole_in_one, and row 7 is 2, water. The values leave a gap between -8 and -4.
        const QList<int> points{-8, -4, -3, -2, -1, 0, 1, 2};
        const QStringList categories{u"hole_in_one"_s,  u"green_flag"_s, u"green_yellow"_s, u"green_orange"_s,
                                     u"green_out"_s, u"fairway"_s,    u"bunker"_s,       u"water"_s};
        QCOMPARE(model.rowCount(), 8);
        for (int row = 0; row < 8; ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data(ShotChoiceModel::ChoiceRole).toString(), texts[row]);
            QCOMPARE(index.data(ShotChoiceModel::PointsRole).toInt(), points[row]);
            QCOMPARE(index.data(ShotChoiceModel::LabelRole).toString(), Translations::shotLabel(points[row]));
            QCOMPARE(model.pointsAt(row), points[row]);
            // The reverse of the line above: points found for a row must lead back to that same
            // row.
            QCOMPARE(model.indexOfPoints(points[row]), row);
            QCOMPARE(model.categoryAt(row), categories[row]);
        }
    }

    void outsideTheTable()
    {
        const ShotChoiceModel model;
        // -5 falls in the gap inside the table and 3 lies just past its end; neither has a row, so
        // both give -1.
        QCOMPARE(model.indexOfPoints(-5), -1);
        QCOMPARE(model.indexOfPoints(3), -1);
        // 0 is also the genuine value of the fairway row, so it cannot by itself tell a caller
        // that the row was out of range. The empty category below can, since the eight real rows
        // have non-empty ones.
        QCOMPARE(model.pointsAt(-1), 0);
        QCOMPARE(model.pointsAt(8), 0);
        QCOMPARE(model.categoryAt(-1), QString());
        QCOMPARE(model.categoryAt(8), QString());
    }

    void currentValue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("bunker") << u"en"_s << 1 << u"Current score : Bunker (+1)"_s;
        QTest::newRow("flag") << u"en"_s << -4 << u"Current score : Green – flag circle (-4)"_s;
        QTest::newRow("fairway") << u"en"_s << 0 << u"Current score : Fairway / Rough (+0)"_s;
        QTest::newRow("de water") << u"de"_s << 2 << u"Aktueller Punktestand : Wasser / Aus (+2)"_s;
    }
    void currentValue()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(QString, text);
        QVERIFY(Translations::install(language));
        ShotChoiceModel model;
        // Attached before the points are set, so that the one change is counted.
        QSignalSpy changed(&model, &ShotChoiceModel::currentValueTextChanged);
        model.setPreviousPoints(points);
        QCOMPARE(model.currentValueText(), text);
        // 0 is where the model starts: nothing to tell.
        QCOMPARE(changed.count(), points != 0 ? 1 : 0);
    }

    // A language change redraws the open list and the current line at once.
    void languageChange()
    {
        // Starts from a known language, as an earlier test may have left another one installed;
        // the switch to French is then a real change.
        QVERIFY(Translations::install(u"en"_s));
        ShotChoiceModel model;
        // Both spies begin after English is in place, so the counts cover the French switch alone.
        // A single dataChanged is expected for the whole list, not one for each row.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy current(&model, &ShotChoiceModel::currentValueTextChanged);
        QVERIFY(Translations::install(u"fr"_s));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(model.index(7).data(ShotChoiceModel::LabelRole).toString(), u"Eau / Hors limite"_s);
        // The same model must follow a second switch too, and English is left installed at the
        // end.
        QVERIFY(Translations::install(u"en"_s));
        QCOMPARE(model.index(7).data(ShotChoiceModel::LabelRole).toString(), u"Water / Out of bounds"_s);
    }
};

// A core application without a GUI is enough, since the model is read directly and nothing is
// drawn.
QTEST_GUILESS_MAIN(TestShotChoiceModel)
#include "tst_shotchoicemodel.moc"
