/*
 * Hands out the parts that share one SQLite file and brings that file into use on the way. Each
 * accessor goes through open(), which does nothing on an open file and otherwise runs
 * openSchema(), then the import, then starts the quick check. The accessors ignore its result, so
 * they return their part even when the file stayed closed.
 */
#include "historydatabase.h"

#include "migrations.h"
#include "preferenceimport.h"

using namespace Qt::StringLiterals;

// The members are built in the order the header declares them, which matters here: m_file,
// m_gameInProgress and m_games are passed to members after them.
HistoryDatabase::HistoryDatabase(const QString &path, const QString &preferencesPath)
    : m_preferencesPath(preferencesPath),
      m_file(path),
      m_gameInProgress(m_file),
      m_games(m_file, m_gameInProgress),
      m_statistics(m_file),
      m_backups(m_file, m_games),
      m_csvRows(m_file)
{
}

FinishedGames &HistoryDatabase::games()
{
    open();
    return m_games;
}

StatisticsQueries &HistoryDatabase::statistics()
{
    open();
    return m_statistics;
}

GameInProgress &HistoryDatabase::gameInProgress()
{
    open();
    return m_gameInProgress;
}

HistoryBackups &HistoryDatabase::backups()
{
    open();
    return m_backups;
}

CsvRows &HistoryDatabase::csvRows()
{
    open();
    return m_csvRows;
}

// The connection and a schema this build can use; a newer file is only read.
bool HistoryDatabase::openSchema()
{
    if (!m_file.open())
        return false;
    if (m_file.isReadOnly())
        return true;
    switch (Migrations(m_file.connection()).run()) {
    case Migrations::Result::Ready:
        return true;
    case Migrations::Result::Failed:
        // open() takes an open file as ready, so one left open here would be used without its
        // tables.
        m_file.close();
        return false;
    case Migrations::Result::Damaged:
        break;
    }
    // Too damaged even to hold the tables: the same as a failed check.
    m_file.close();
    m_file.keepAside(u"cannot make its tables"_s);
    // One more try, on the new file; if that fails too, the history stays closed.
    if (m_file.open() && (m_file.isReadOnly() || Migrations(m_file.connection()).run() == Migrations::Result::Ready))
        return true;
    m_file.close();
    return false;
}

bool HistoryDatabase::open()
{
    if (m_file.isOpen())
        return true;
    if (!openSchema())
        return false;
    if (!m_file.isReadOnly())
        PreferenceImport(m_file, m_games, m_preferencesPath).run();
    m_file.startQuickCheck();
    return true;
}

void HistoryDatabase::replaceDamaged(const QString &problem)
{
    m_file.close();
    m_file.keepAside(problem);
    open();
}
