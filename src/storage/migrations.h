#pragma once

#include <QString>

#include <functional>

class SqlConnection;

// The history's schema, brought to `current` one numbered step at a time;
// PRAGMA user_version says how far a file has come. Each step is one
// transaction that ends by setting the version.
//
// Version 1 was written by several builds as its tables grew, so a file of
// version 1 (or of version 0 that already holds tables) is recognised by what
// it holds and completed with its rows.
class Migrations
{
public:
    static constexpr int current = 2;

    explicit Migrations(SqlConnection &connection);

    enum class Result { Ready, Failed, Damaged };
    // Brings a file of this or an older version up to `current`; a newer one
    // is never handed in (it is opened read-only).
    Result run();

private:
    // games, the counts in meta, player_games and player_totals with their triggers.
    bool migrateTo1(QString *error);
    // unfinished_game: the game in progress.
    bool migrateTo2(QString *error);

    // The steps inside version 1, each for what an earlier build left out.
    bool addCounts(QString *error);
    bool addPlayerTotals(bool fillFromLines, QString *error);
    bool addPlayerLines(QString *error);

    bool hasTable(const QString &name, QString *error);
    bool inTransaction(const std::function<bool(QString *)> &step, QString *error);

    SqlConnection &m_connection;
    bool m_damaged = false;
};
