#pragma once

#include "csvrows.h"
#include "databasefile.h"
#include "finishedgames.h"
#include "gameinprogress.h"
#include "historybackups.h"
#include "statisticsqueries.h"

#include <QString>

#include <functional>

// What the store thread's chores are handed: the history's SQLite file, and
// its parts. Used on the store thread only (see Storage). The file opens on
// first use of a part (or prepare()): a file that is not a database, is cut
// short or fails SQLite's quick check is kept aside under a dated name and an
// empty history starts; its schema is brought up to date (Migrations); games
// still kept in the preference file are moved in (PreferenceImport).
//
// A part reached while the file cannot be opened answers with an error.
class HistoryDatabase
{
public:
    HistoryDatabase(const QString &path, const QString &preferencesPath);
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    // Opens the file now, so the first reader does not wait for it. True when
    // the history can be used.
    bool prepare() { return open(); }

    FinishedGames &games();
    StatisticsQueries &statistics();
    GameInProgress &gameInProgress();
    HistoryBackups &backups();
    CsvRows &csvRows();

    // Called once the file was found damaged and started anew.
    void setReplacedHandler(std::function<void()> handler) { m_file.setReplacedHandler(std::move(handler)); }
    // See DatabaseFile::setCheckRunner.
    void setCheckRunner(std::function<void(const QString &path)> runner) { m_file.setCheckRunner(std::move(runner)); }
    static QString quickCheck(const QString &path) { return DatabaseFile::quickCheck(path); }
    // The open file turned out damaged: keeps it aside and starts anew.
    void replaceDamaged(const QString &problem);

private:
    bool open();
    bool openSchema();

    QString m_preferencesPath;
    DatabaseFile m_file;
    GameInProgress m_gameInProgress;
    FinishedGames m_games;
    StatisticsQueries m_statistics;
    HistoryBackups m_backups;
    CsvRows m_csvRows;
};
