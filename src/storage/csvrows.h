#pragma once

#include <QList>
#include <QString>

class DatabaseFile;

// The history as one line per player per readable game, oldest game first,
// players in their stored (ranking) order. Read from the statistics lines,
// so the counts are the ones the statistics show.
class CsvRows
{
public:
    explicit CsvRows(DatabaseFile &file);

    struct Row
    {
        qint64 gameId = 0;
        QString date;         // as stored
        int holes = 0;        // the game's regular holes
        QString name;
        int score = 0;
        int shots = 0;        // recorded shots, playoff shots included
        bool won = false;
        bool wonInPlayoff = false;
        int holesInOne = 0;
        int waterShots = 0;
    };
    struct Batch
    {
        QList<Row> rows;
        qint64 lastGameId = 0; // where the next batch starts
        bool complete = false; // no readable game after this batch
        bool ok = false;
        QString error;
    };

    // The lines of at most `games` readable games stored after `afterGameId`.
    Batch after(qint64 afterGameId, int games);
    // Readable games stored, for the progress of a whole export.
    qint64 readableCount();

private:
    DatabaseFile &m_file;
};
