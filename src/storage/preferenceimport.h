#pragma once

#include <QString>

class DatabaseFile;
class FinishedGames;

// The one-off move of the games an earlier version kept in the preference
// file (under game_history) into the history database. The file as it was
// stays beside it; meta's imported_preferences holds a digest of the list
// moved in, so an import cut short after its commit never runs twice.
class PreferenceImport
{
public:
    PreferenceImport(DatabaseFile &file, FinishedGames &games, const QString &preferencesPath);

    void run();

private:
    DatabaseFile &m_file;
    FinishedGames &m_games;
    QString m_preferencesPath;
};
