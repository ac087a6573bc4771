/*
 * Keeps one unfinished game in a single-row table, identified by its start. save() and forget()
 * begin no transaction of their own, so FinishedGames can run them inside one that also changes
 * the games table. read() parses the stored text; one it cannot use is written to a file beside
 * the database, and only then does its row go.
 */
#include "gameinprogress.h"

#include "databasefile.h"
#include "debuglog.h"
#include "fileaside.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

GameInProgress::GameInProgress(DatabaseFile &file) : m_file(file) {}

bool GameInProgress::opened(QString *error) const
{
    if (m_file.isOpen())
        return true;
    if (error)
        *error = u"cannot open "_s + m_file.path();
    return false;
}

bool GameInProgress::forget(qint64 started, QString *error)
{
    // Does not check that the file is open: remove() does so first, and a caller holding a
    // transaction has it open already. A start that matches no row is no error.
    return m_file.connection().run(u"DELETE FROM unfinished_game WHERE started = ?"_s, {started}, error);
}

bool GameInProgress::save(qint64 started, const QString &text, QString *error)
{
    if (!opened(error))
        return false;
    // Another game's place is only ever taken after the user was asked; should
    // it happen all the same, the log tells.
    const QVariant kept = m_file.connection().value(u"SELECT started FROM unfinished_game WHERE started <> ?"_s, {started});
    // Saving the same game again matches no row in this query, so ordinary saves log nothing.
    if (kept.isValid())
        qCWarning(lcHistory).noquote() << u"Replacing the game in progress started at %1"_s.arg(
            QDateTime::fromMSecsSinceEpoch(kept.toLongLong()).toString(Qt::ISODate));
    // The constant id 1 makes a new row collide with the old one, which REPLACE then removes, so
    // there is never a second row.
    return m_file.connection().run(u"INSERT OR REPLACE INTO unfinished_game (id, started, text) VALUES (1, ?, ?)"_s,
                                   {started, text}, error);
}

bool GameInProgress::remove(qint64 started, QString *error)
{
    return opened(error) && forget(started, error);
}

std::optional<UnfinishedGame> GameInProgress::read()
{
    if (!opened(nullptr))
        return std::nullopt;
    QString error;
    bool found = false;
    qint64 started = 0;
    QString text;
    if (!m_file.connection().run(u"SELECT started, text FROM unfinished_game"_s, {}, &error,
                                 [&](const QSqlQuery &query) {
                                     found = true;
                                     started = query.value(0).toLongLong();
                                     text = query.value(1).toString();
                                 })) {
        qCWarning(lcHistory).noquote() << u"ERROR reading the game in progress: "_s + error;
        return std::nullopt;
    }
    if (!found)
        return std::nullopt;
    QString problem;
    std::optional<UnfinishedGame> game = UnfinishedGame::fromText(text, &problem);
    // The text must agree with its column. Rows are deleted by started, so a game handed out under
    // another key could not be removed by that key.
    if (game && game->key() != started) {
        game.reset();
        problem = u"startTime"_s;
    }
    if (game)
        return game;

    // Never offered, never deleted: the text goes beside the database first.
    const FileAside::Kept kept = FileAside::write(
        text.toUtf8(), FileAside::dated(QFileInfo(m_file.path()).absolutePath() + u"/game-in-progress.unreadable-"_s),
        u".json"_s);
    // When the file cannot be written the row stays as the only copy, and the next read() tries
    // again.
    if (!kept.ok) {
        qCWarning(lcHistory).noquote()
            << u"ERROR keeping the unreadable game in progress (%1) as %2: %3"_s.arg(problem, kept.target, kept.error);
        return std::nullopt;
    }
    // Uses the column's value, which matches the row even when the text has another start or none.
    // If the delete fails, row and file both exist, and the next read() writes a further file.
    if (!forget(started, &error)) {
        qCWarning(lcHistory).noquote() << u"ERROR removing the unreadable game in progress: "_s + error;
        return std::nullopt;
    }
    qCWarning(lcHistory).noquote() << u"Kept an unreadable game in progress (%1) as %2"_s.arg(problem, kept.target);
    return std::nullopt;
}
