/*
 * Checks translated texts, shot labels and stored dates against expected values, taken from
 * tab-separated data files or written out in the row functions. Each _data function fills a table,
 * and Qt Test then runs the function of the same name once per row, which fetches its columns by
 * name. The installed language is state shared by the whole process, so every test installs the
 * one it needs before it looks up a text.
 */
#include "l10n/translations.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows of a tab-separated file under tests/data; '#' starts a comment line.
QList<QStringList> readRows(const QString &name)
{
    QFile file(QStringLiteral(MT_TEST_DATA_DIR) + u'/' + name);
    // Ends the whole run, since a missing data file would leave a test with no rows to compare.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<QStringList> rows;
    // A file that ends in a line break yields an empty last piece here, which the check below
    // drops.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Empty fields are kept, so a blank third column still counts and the expected text stays
        // at index 3.
        QStringList fields = QString::fromUtf8(line).split(u'\t');
        for (QString &field : fields)
            field.replace(u"\\n"_s, u"\n"_s).replace(u"\\t"_s, u"\t"_s).replace(u"\\\\"_s, u"\\"_s);
        rows << fields;
    }
    return rows;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every text of every language, byte for byte; counted texts at several n.
    void text_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // A blank count becomes -1, which qtTrId takes as "no count"; a "2" is passed on as the
        // number 2. Code, id and count together name the row in a failure report.
        for (const QStringList &row : readRows(u"texts.tsv"_s))
            QTest::addRow("%s %s %s", qPrintable(row[0]), qPrintable(row[1]), qPrintable(row[2]))
                << row[0] << row[1] << (row[2].isEmpty() ? -1 : row[2].toInt()) << row[3];
        // A code the program does not ship reads English; an unknown id shows itself.
        QTest::newRow("unknown language") << u"xx"_s << u"start"_s << -1 << u"START"_s;
        QTest::newRow("unknown id en") << u"en"_s << u"no_such_key"_s << -1 << u"no_such_key"_s;
        QTest::newRow("unknown id de") << u"de"_s << u"no_such_key"_s << -1 << u"no_such_key"_s;
    }
    void text()
    {
        QFETCH(QString, code);
        QFETCH(QString, id);
        QFETCH(int, n);
        QFETCH(QString, expected);
        // Holds for the unknown code "xx" too: install() has to succeed there and leave the
        // English texts in use.
        QVERIFY(Translations::install(code));
        const QByteArray key = id.toUtf8();
        QCOMPARE(key == "games_count" ? Translations::gamesCount(n) : qtTrId(key.constData(), n), expected);
    }

    void switchingReplacesTheTranslator()
    {
        // Two installs without a reset between them: the French text below must win over the
        // German one put in before it.
        QVERIFY(Translations::install(u"de"_s));
        QVERIFY(Translations::install(u"fr"_s));
        QCOMPARE(Translations::languageCode(), u"fr"_s);
        QCOMPARE(qtTrId("start"), u"COMMENCER"_s);
        QVERIFY(Translations::install(u"en"_s));
        QCOMPARE(qtTrId("start"), u"START"_s);
    }

    // Qt's own texts (a dialog's standard buttons) follow the language too, and
    // leave with it.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("fr") << u"fr"_s << u"Enregistrer"_s << u"Annuler"_s;
        QTest::newRow("de") << u"de"_s << u"Speichern"_s << u"Abbrechen"_s;
        QTest::newRow("en") << u"en"_s << u"Save"_s << u"Cancel"_s;
    }
    void qtTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, save);
        QFETCH(QString, cancel);
        // German goes in first so that the "en" row proves something: Save and Cancel come back
        // only if Qt's German texts have been taken out again.
        QVERIFY(Translations::install(u"de"_s));
        QVERIFY(Translations::install(code));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), save);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void shotLabel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("expected");
        for (const QStringList &row : readRows(u"labels.tsv"_s))
            QTest::addRow("%s %s", qPrintable(row[0]), qPrintable(row[1])) << row[0] << row[1].toInt() << row[2];
    }
    void shotLabel()
    {
        QFETCH(QString, code);
        QFETCH(int, points);
        QFETCH(QString, expected);
        QVERIFY(Translations::install(code));
        QCOMPARE(Translations::shotLabel(points), expected);
    }

    void formatStoredDate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        for (const QStringList &row : readRows(u"dates.tsv"_s))
            QTest::addRow("%s '%s'", qPrintable(row[0]), qPrintable(row[1])) << row[0] << row[1] << row[2];
    }
    void formatStoredDate()
    {
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QVERIFY(Translations::install(code));
        QCOMPARE(Translations::formatStoredDate(stored), expected);
    }
};

// Translators need a QCoreApplication but no window system, so this test runs without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
