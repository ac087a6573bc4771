/*
 * Writes finished games through a shared DatabaseFile connection and pages them back out. read()
 * parses an incoming text, and add() stores its row and, if it parsed, its statistics lines. add()
 * begins no transaction of its own, so append() and replaceAll() wrap it in theirs. append() and
 * reopen() also change the game in progress within their transaction, and m_appended links the two
 * by the game's start. The counters in meta are only read here.
 */
#include "finishedgames.h"

#include "databasefile.h"
#include "debuglog.h"
#include "gameinprogress.h"
#include "playerlines.h"

#include "domain/gamerecord.h"

#include <QSqlQuery>

#include <exception>
#include <limits>

using namespace Qt::StringLiterals;

FinishedGames::FinishedGames(DatabaseFile &file, GameInProgress &inProgress) : m_file(file), m_inProgress(inProgress)
{
}

bool FinishedGames::opened(QString *error) const
{
    if (m_file.isOpen())
        return true;
    // Null is allowed, for callers that report no reason.
    if (error)
        *error = u"cannot open "_s + m_file.path();
    return false;
}

StoredGame FinishedGames::read(const QString &text)
{
    // Decided once, as the text comes in; the history never reads it again.
    StoredGame game;
    game.text = text;
    try {
        // A throw leaves the record empty, which add() stores as readable 0; the text is kept
        // either way.
        game.record = GameRecord::fromText(text);
    } catch (const std::exception &e) {
        const QString problem = QString::fromUtf8(e.what());
        qCWarning(lcHistory).noquote() << u"ERROR reading game: "_s + (problem.isEmpty() ? u"unreadable"_s : problem);
    }
    return game;
}

bool FinishedGames::add(const StoredGame &game, int *skipped, QString *error, qint64 *id)
{
    SqlConnection &sql = m_file.connection();
    if (!sql.run(u"INSERT INTO games (text, readable) VALUES (?, ?)"_s, {game.text, game.record ? 1 : 0}, error))
        return false;
    if (id)
        *id = sql.lastInsertId();
    // An unreadable game is done once its row is in. For a readable one, failing lines fail the
    // whole add, and the caller must then not commit.
    return !game.record || PlayerLines::write(sql, sql.lastInsertId(), *game.record, skipped, error);
}

FinishedGames::Saved FinishedGames::append(const QString &text, qint64 finished)
{
    return append(read(text), finished);
}

FinishedGames::Saved FinishedGames::append(const StoredGame &game, qint64 finished)
{
    Saved saved;
    if (!opened(&saved.error))
        return saved;
    SqlConnection &sql = m_file.connection();
    SqlTransaction transaction(sql, SqlTransaction::Kind::Write, &saved.error);
    if (!transaction.begun())
        return saved;
    qint64 id = 0;
    saved.ok = add(game, &saved.skippedEntries, &saved.error, &id);
    if (saved.ok) {
        // Read after the insert and inside the write transaction, so no other writer can come
        // between the two.
        const QVariant count = sql.value(u"SELECT value FROM meta WHERE key = 'stored_games'"_s, {}, &saved.error);
        saved.ok = count.isValid();
        saved.count = count.toLongLong();
    }
    if (saved.ok && finished != 0)
        saved.ok = m_inProgress.forget(finished, &saved.error);
    saved.ok = saved.ok && transaction.commit(&saved.error);
    // Remembered only after the commit, so reopen() never finds the id of a row that was not kept.
    if (saved.ok && finished != 0)
        m_appended.insert(finished, id);
    return saved;
}

bool FinishedGames::reopen(qint64 started, const QString &inProgress, QString *error)
{
    if (!opened(error))
        return false;
    SqlConnection &sql = m_file.connection();
    SqlTransaction transaction(sql, SqlTransaction::Kind::Write, error);
    // Never both, never neither: the finished row goes with the game in progress coming back.
    bool done = transaction.begun();
    // The map lives in memory, so a game appended through an earlier object has no entry and its
    // row stays.
    const auto appended = m_appended.constFind(started);
    if (done && appended != m_appended.cend())
        done = sql.run(u"DELETE FROM games WHERE id = ?"_s, {*appended}, error);
    done = done && m_inProgress.save(started, inProgress, error) && transaction.commit(error);
    if (!done)
        return false;
    // Dropped only after the commit; after a failure the entry is still there for another try.
    m_appended.remove(started);
    return true;
}

FinishedGames::Page FinishedGames::newest(qint64 beforeId, int limit, bool withCount)
{
    Page page;
    page.complete = true; // until rows say otherwise
    if (!opened(&page.error))
        return page;
    SqlConnection &sql = m_file.connection();
    // One read transaction: the count and the rows see the same history.
    SqlTransaction transaction(sql, SqlTransaction::Kind::Read, &page.error);
    if (!transaction.begun())
        return page;
    int rows = 0;
    // The bound is exclusive: passing the last id of one page starts the next just below it.
    page.ok = sql.run(u"SELECT id, text FROM games WHERE readable = 1 AND id < ? ORDER BY id DESC LIMIT ?"_s,
                      {beforeId > 0 ? beforeId : std::numeric_limits<qint64>::max(), limit}, &page.error,
                      [&page, &rows](const QSqlQuery &query) {
                          // Counts fetched rows, including those that fail to parse. With limit
                          // 50, 50 fetched and 2 failing, 48 are returned but the page is not
                          // taken for the last.
                          ++rows;
                          try {
                              page.rows.append({query.value(0).toLongLong(),
                                                 GameRecord::fromText(query.value(1).toString())});
                          } catch (const std::exception &e) {
                              page.unreadable.append(QString::fromUtf8(e.what()));
                          }
                      });
    // When exactly `limit` rows were left, this stays false and the next call returns an empty,
    // complete page.
    page.complete = !page.ok || rows < limit;
    if (page.ok && withCount) {
        const QVariant count = sql.value(u"SELECT value FROM meta WHERE key = 'readable_games'"_s, {}, &page.error);
        page.ok = count.isValid();
        page.readableCount = page.ok ? count.toLongLong() : -1;
    }
    transaction.commit();
    return page;
}

bool FinishedGames::remove(qint64 id, QString *error)
{
    if (!opened(error))
        return false;
    SqlConnection &sql = m_file.connection();
    // Deleting a missing id is no SQL error, so the affected row count tells whether it was there.
    return sql.run(u"DELETE FROM games WHERE id = ?"_s, {id}, error) && sql.rowsAffected() == 1;
}

QStringList FinishedGames::texts()
{
    // An empty list can also mean that the file is not open or the query failed.
    QStringList texts;
    if (opened(nullptr))
        m_file.connection().run(u"SELECT text FROM games ORDER BY id"_s, {}, nullptr,
                                [&texts](const QSqlQuery &query) { texts.append(query.value(0).toString()); });
    return texts;
}

bool FinishedGames::replaceAll(const QStringList &texts)
{
    if (!opened(nullptr))
        return false;
    SqlConnection &sql = m_file.connection();
    SqlTransaction transaction(sql, SqlTransaction::Kind::Write);
    bool done = transaction.begun() && sql.run(u"DELETE FROM games"_s);
    // Stops at the first text that cannot be stored, and then nothing is committed.
    for (qsizetype i = 0; done && i < texts.size(); ++i)
        done = add(read(texts.at(i)), nullptr, nullptr);
    return done && transaction.commit();
}

qint64 FinishedGames::unreadableCount()
{
    if (!opened(nullptr))
        return 0;
    // One statement reads both counters from the same state: 12 stored and 9 readable give 3. A
    // failed query gives an invalid value, which converts to 0.
    return m_file.connection()
        .value(u"SELECT (SELECT value FROM meta WHERE key = 'stored_games') - "
               "(SELECT value FROM meta WHERE key = 'readable_games')"_s)
        .toLongLong();
}
