/*
 * Brings a history file's tables, indexes and triggers up to the current version, filling new
 * tables from the rows already there. Each step runs in its own write transaction and sets
 * user_version as its last statement, so a step that fails leaves both schema and version as they
 * were. Triggers carry the derived data from then on: a stored game changes the counts in meta,
 * and a player's line changes that player's totals. The order inside the first step matters,
 * because a table filled before or after its triggers exist is summed differently.
 */
#include "migrations.h"

#include "debuglog.h"
#include "playerlines.h"
#include "sqlconnection.h"

#include "domain/gamerecord.h"

#include <QSqlQuery>

#include <exception>

using namespace Qt::StringLiterals;

Migrations::Migrations(SqlConnection &connection) : m_connection(connection) {}

Migrations::Result Migrations::run()
{
    QString error;
    const QVariant version = m_connection.value(u"PRAGMA user_version"_s, {}, &error);
    // A version that cannot be read is not taken for 0: it skips both steps and goes straight to
    // the choice between damaged and failed.
    bool done = version.isValid();
    // A file already made holds the tables: opening it writes nothing.
    if (done && version.toInt() >= current)
        return Result::Ready;
    // Version 1 is completed by what the file holds, so a file of that
    // version goes through its step again.
    if (done && version.toInt() <= 1)
        done = inTransaction([this](QString *e) { return migrateTo1(e); }, &error);
    // Runs for a new file (0) and for version 1 alike. If the first step commits and this one
    // fails, the file stays at version 1, and the next opening goes through both again.
    if (done)
        done = inTransaction([this](QString *e) { return migrateTo2(e); }, &error);
    if (done)
        return Result::Ready;
    // The steps note damage in m_damaged; the version is read outside them, so there the
    // connection is asked directly.
    if (m_damaged || (!version.isValid() && m_connection.lastErrorWasDamage()))
        return Result::Damaged;
    qCWarning(lcHistory).noquote() << u"ERROR opening history: "_s + error;
    return Result::Failed;
}

// Runs `step` and commits only if it succeeds. SQLite keeps user_version in the database itself,
// so it is rolled back together with the tables.
bool Migrations::inTransaction(const std::function<bool(QString *)> &step, QString *error)
{
    SqlTransaction transaction(m_connection, SqlTransaction::Kind::Write, error);
    if (!transaction.begun())
        return false;
    if (step(error) && transaction.commit(error))
        return true;
    m_damaged = m_connection.lastErrorWasDamage(); // before the rollback's own answer
    return false;
}

// A failed query gives an invalid value, which reads as 0 and so as "no such table". Callers have
// to look at `error` before they trust a false.
bool Migrations::hasTable(const QString &name, QString *error)
{
    return m_connection.value(u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {name}, error)
               .toInt()
        > 0;
}

// Completes whatever is there: IF NOT EXISTS passes over what an earlier build made. A `meta`
// declared TEXT is rebuilt, since SQLite would store its numbers as text; a count copied over as
// '5' becomes the integer 6 at the next added game. Deleting a game sets off a chain:
// games_lines_out deletes its lines, and player_lines_out then takes each line off the totals.
bool Migrations::migrateTo1(QString *error)
{
    // The first builds declared the counts' column as TEXT.
    const bool oldMeta = m_connection
                             .value(u"SELECT count(*) FROM pragma_table_info('meta') "
                                    "WHERE name = 'value' AND type = 'TEXT'"_s,
                                    {}, error)
                             .toInt()
        > 0;
    // Looked up before anything is created, as afterwards both tables exist in any case. With
    // neither table, the lines are written from the games and the triggers sum them. With lines
    // only, the totals are summed from them in one query. With both, nothing is filled.
    const bool hadLines = hasTable(u"player_games"_s, error);
    const bool hadTotals = hasTable(u"player_totals"_s, error);
    const auto run = [this, error](const QString &statement) { return m_connection.run(statement, {}, error); };
    // `error` must come in empty: it is the only sign that one of the look-ups above failed rather
    // than found nothing.
    return error->isEmpty()
        && run(u"CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, text TEXT NOT NULL, "
               "readable INTEGER NOT NULL)"_s)
        && run(u"CREATE INDEX IF NOT EXISTS games_readable ON games (readable, id)"_s)
        && (!oldMeta
            || (run(u"CREATE TABLE meta_next (key TEXT PRIMARY KEY, value NOT NULL)"_s)
                && run(u"INSERT INTO meta_next (key, value) SELECT key, value FROM meta"_s)
                && run(u"DROP TABLE meta"_s) && run(u"ALTER TABLE meta_next RENAME TO meta"_s)))
        && run(u"CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value NOT NULL)"_s)
        && addCounts(error)
        && run(u"CREATE TABLE IF NOT EXISTS player_games (game_id INTEGER NOT NULL, date TEXT NOT NULL, "
               "name TEXT NOT NULL, score INTEGER NOT NULL, holes INTEGER NOT NULL, won INTEGER NOT NULL, "
               "won_in_playoff INTEGER NOT NULL, played_playoff INTEGER NOT NULL, s0 INTEGER NOT NULL, "
               "s1 INTEGER NOT NULL, s2 INTEGER NOT NULL, s3 INTEGER NOT NULL, s4 INTEGER NOT NULL, "
               "s5 INTEGER NOT NULL, s6 INTEGER NOT NULL, s7 INTEGER NOT NULL)"_s)
        // The best game is found through this one; the first statistics build had another.
        && run(u"DROP INDEX IF EXISTS player_games_name"_s)
        && run(u"CREATE INDEX IF NOT EXISTS player_games_best ON player_games (name, score, game_id)"_s)
        && run(u"CREATE INDEX IF NOT EXISTS player_games_game ON player_games (game_id)"_s)
        && run(u"CREATE TRIGGER IF NOT EXISTS games_lines_out AFTER DELETE ON games BEGIN "
               "DELETE FROM player_games WHERE game_id = OLD.id; END"_s)
        && addPlayerTotals(hadLines && !hadTotals, error)
        // Lines added after the totals' triggers: they sum them as they go in.
        && (hadLines || addPlayerLines(error))
        && run(u"PRAGMA user_version = 1"_s);
}

// Needs `games` and `meta`. Rows with readable 1, 0, 1 give stored_games 3 and readable_games 2;
// counts already present are kept by OR IGNORE. Without the coalesce an empty table would sum to
// NULL, OR IGNORE would drop that row, and the triggers' UPDATEs would find nothing to count on.
// No trigger follows an UPDATE of `games`, so changing `readable` in place leaves the counts
// alone.
bool Migrations::addCounts(QString *error)
{
    const auto run = [this, error](const QString &statement) { return m_connection.run(statement, {}, error); };
    // Counted as rows come and go: counting a large history takes a while.
    // A file from before the counts gets them from its rows.
    return run(u"INSERT OR IGNORE INTO meta (key, value) VALUES "
               "('stored_games', (SELECT count(*) FROM games)), "
               "('readable_games', (SELECT coalesce(sum(readable), 0) FROM games))"_s)
        && run(u"CREATE TRIGGER IF NOT EXISTS games_counted_in AFTER INSERT ON games BEGIN "
               "UPDATE meta SET value = value + 1 WHERE key = 'stored_games'; "
               "UPDATE meta SET value = value + NEW.readable WHERE key = 'readable_games'; END"_s)
        && run(u"CREATE TRIGGER IF NOT EXISTS games_counted_out AFTER DELETE ON games BEGIN "
               "UPDATE meta SET value = value - 1 WHERE key = 'stored_games'; "
               "UPDATE meta SET value = value - OLD.readable WHERE key = 'readable_games'; END"_s);
}

// Two lines with scores 50 and 54 make games 2 and score 104; deleting the first leaves 1 and 54,
// and deleting the other removes the player's row. `fillFromLines` may be true only when the table
// is new, as a name already in it would break the primary key. Lines stored earlier do not fire
// the new trigger, so that one sum counts them once.
bool Migrations::addPlayerTotals(bool fillFromLines, QString *error)
{
    const auto run = [this, error](const QString &statement) { return m_connection.run(statement, {}, error); };
    // Each player's sums, kept as lines come and go: summing every line of
    // a large history each time the statistics open takes too long.
    return run(u"CREATE TABLE IF NOT EXISTS player_totals (name TEXT PRIMARY KEY, first_game INTEGER NOT NULL, "
               "games INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0, "
               "won_in_playoff INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0, "
               "holes INTEGER NOT NULL DEFAULT 0, played_playoff INTEGER NOT NULL DEFAULT 0, "
               "s0 INTEGER NOT NULL DEFAULT 0, s1 INTEGER NOT NULL DEFAULT 0, s2 INTEGER NOT NULL DEFAULT 0, "
               "s3 INTEGER NOT NULL DEFAULT 0, s4 INTEGER NOT NULL DEFAULT 0, s5 INTEGER NOT NULL DEFAULT 0, "
               "s6 INTEGER NOT NULL DEFAULT 0, s7 INTEGER NOT NULL DEFAULT 0)"_s)
        && run(u"CREATE TRIGGER IF NOT EXISTS player_lines_in AFTER INSERT ON player_games BEGIN "
               "INSERT INTO player_totals (name, first_game) VALUES (NEW.name, NEW.game_id) "
               "ON CONFLICT (name) DO NOTHING; "
               "UPDATE player_totals SET games = games + 1, won = won + NEW.won, "
               "won_in_playoff = won_in_playoff + NEW.won_in_playoff, score = score + NEW.score, "
               "holes = holes + NEW.holes, played_playoff = played_playoff + NEW.played_playoff, "
               "s0 = s0 + NEW.s0, s1 = s1 + NEW.s1, s2 = s2 + NEW.s2, s3 = s3 + NEW.s3, s4 = s4 + NEW.s4, "
               "s5 = s5 + NEW.s5, s6 = s6 + NEW.s6, s7 = s7 + NEW.s7 WHERE name = NEW.name; END"_s)
        && run(u"CREATE TRIGGER IF NOT EXISTS player_lines_out AFTER DELETE ON player_games BEGIN "
               "UPDATE player_totals SET games = games - 1, won = won - OLD.won, "
               "won_in_playoff = won_in_playoff - OLD.won_in_playoff, score = score - OLD.score, "
               "holes = holes - OLD.holes, played_playoff = played_playoff - OLD.played_playoff, "
               "s0 = s0 - OLD.s0, s1 = s1 - OLD.s1, s2 = s2 - OLD.s2, s3 = s3 - OLD.s3, s4 = s4 - OLD.s4, "
               "s5 = s5 - OLD.s5, s6 = s6 - OLD.s6, s7 = s7 - OLD.s7 WHERE name = OLD.name; "
               "DELETE FROM player_totals WHERE name = OLD.name AND games = 0; END"_s)
        // Lines kept before their totals were: summed once here.
        && (!fillFromLines
            || run(u"INSERT INTO player_totals (name, first_game, games, won, won_in_playoff, score, holes, "
                   "played_playoff, s0, s1, s2, s3, s4, s5, s6, s7) "
                   "SELECT name, min(game_id), count(*), sum(won), sum(won_in_playoff), sum(score), sum(holes), "
                   "sum(played_playoff), sum(s0), sum(s1), sum(s2), sum(s3), sum(s4), sum(s5), sum(s6), sum(s7) "
                   "FROM player_games GROUP BY name"_s));
}

// Writes the lines of all readable games already stored, for a file that had no player_games. The
// totals come from the insert trigger, which must exist by now.
bool Migrations::addPlayerLines(QString *error)
{
    // Read a batch at a time: a large history does not fit in memory at once.
    constexpr int batch = 500;
    // The last id read marks the place, so gaps between ids do no harm and no batch has to step
    // over the rows before it.
    qint64 after = 0;
    while (true) {
        // The batch is collected before any line is written, so the query is finished by then. The
        // games_readable index serves both its filter and its order.
        QList<std::pair<qint64, QString>> games;
        if (!m_connection.run(u"SELECT id, text FROM games WHERE readable = 1 AND id > ? ORDER BY id LIMIT ?"_s,
                              {after, batch}, error, [&games](const QSqlQuery &query) {
                                  games.append({query.value(0).toLongLong(), query.value(1).toString()});
                              }))
            return false;
        for (const auto &[id, text] : std::as_const(games)) {
            std::optional<GameRecord> record;
            try {
                record = GameRecord::fromText(text);
            } catch (const std::exception &) {
                continue; // counted as readable when stored; no lines without a record
            }
            if (!PlayerLines::write(m_connection, id, *record, nullptr, error))
                return false;
        }
        // Counts the rows read, including games skipped above, so a text that does not parse
        // cannot end the loop early. 1200 games come as 500, 500 and 200; 1000 come as 500, 500
        // and 0, and the empty batch returns here before last() is called on it.
        if (games.size() < batch)
            return true;
        after = games.last().first;
    }
}

// The CHECK lets the table hold a single row, with id 1.
bool Migrations::migrateTo2(QString *error)
{
    return m_connection.run(u"CREATE TABLE IF NOT EXISTS unfinished_game (id INTEGER PRIMARY KEY CHECK (id = 1), "
                            "started INTEGER NOT NULL, text TEXT NOT NULL)"_s,
                            {}, error)
        && m_connection.run(u"PRAGMA user_version = 2"_s, {}, error);
}
