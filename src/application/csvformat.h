#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "storage/csvrows.h"

// The history's lines as a spreadsheet file: RFC 4180 (commas, quotes and
// line breaks quoted, CRLF between lines), UTF-8 with a byte-order mark.
//
// Text cells (the date, the player's name) that a spreadsheet would take for
// a formula (starting with = + - @, a tab or a carriage return) get a leading
// single quote. Number cells are written by the program from integers, so
// they are never touched: -3 stays the number -3.
namespace CsvFormat {

// The byte-order mark and the header line.
QByteArray start();
// A text cell: made inert, then quoted when it needs to be.
QString textCell(const QString &text);
// "dd/MM/yyyy HH:mm" as ISO 8601 ("yyyy-MM-ddTHH:mm"); another text unchanged.
QString isoDate(const QString &stored);
// One line for one player of one game (`gameNumber` counts from 1, oldest
// first; `rank` from 1 in the stored order), ending with CRLF.
QString line(const CsvRows::Row &row, qint64 gameNumber, int rank);

} // namespace CsvFormat
