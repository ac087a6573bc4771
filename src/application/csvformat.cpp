/*
 * Builds a spreadsheet export piece by piece: start() once, then line() for each player of each
 * game. start() gives UTF-8 bytes but line() a QString, which the caller has to encode as UTF-8 to
 * match.
 */
#include "csvformat.h"

using namespace Qt::StringLiterals;

namespace CsvFormat {

QByteArray start()
{
    return QByteArrayLiteral("\xEF\xBB\xBF")
        + QByteArrayLiteral("date,game,holes,player,score,shots,rank,won,won_in_playoff,holes_in_one,water_shots\r\n");
}

QString textCell(const QString &text)
{
    // The single quote goes in first, so that it ends up inside the quoted cell: =A1,"x" becomes
    // '=A1,"x" and then "'=A1,""x""".
    QString cell = text;
    if (!cell.isEmpty()) {
        const QChar first = cell.front();
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r')
            cell.prepend(u'\'');
    }
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r')) {
        cell.replace(u"\""_s, u"\"\""_s);
        return u'"' + cell + u'"';
    }
    return cell;
}

QString isoDate(const QString &stored)
{
    // dd/MM/yyyy HH:mm
    static const auto digits = [](const QString &text, qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i)
            if (text.at(i) < u'0' || text.at(i) > u'9')
                return false;
        return true;
    };
    // The length is tested first, which keeps every at() below in range. Only the shape is
    // checked, not the calendar.
    if (stored.size() != 16 || stored.at(2) != u'/' || stored.at(5) != u'/' || stored.at(10) != u' '
        || stored.at(13) != u':' || !digits(stored, 0, 2) || !digits(stored, 3, 2) || !digits(stored, 6, 4)
        || !digits(stored, 11, 2) || !digits(stored, 14, 2))
        return stored;
    return stored.mid(6, 4) + u'-' + stored.mid(3, 2) + u'-' + stored.mid(0, 2) + u'T' + stored.mid(11, 5);
}

QString line(const CsvRows::Row &row, qint64 gameNumber, int rank)
{
    const auto number = [](qint64 value) { return QString::number(value); };
    // The order has to match the header in start(). The date goes through textCell() too, since
    // isoDate() returns unrecognised text as it was.
    return textCell(isoDate(row.date)) + u',' + number(gameNumber) + u',' + number(row.holes) + u','
        + textCell(row.name) + u',' + number(row.score) + u',' + number(row.shots) + u',' + number(rank) + u','
        + number(row.won ? 1 : 0) + u',' + number(row.wonInPlayoff ? 1 : 0) + u',' + number(row.holesInOne) + u','
        + number(row.waterShots) + u"\r\n"_s;
}

} // namespace CsvFormat
