/*
 * Copies the live history to a file the user picks, and takes games back from a stream of game
 * texts. The copy goes from SQLite into a temporary file and from there through a QSaveFile, so
 * the target changes only at the final commit. The way back compares digests of the texts and adds
 * those not held yet through FinishedGames, inside one write transaction on the database's own
 * connection.
 */
#include "historybackups.h"

#include "databasefile.h"
#include "debuglog.h"
#include "finishedgames.h"
#include "sqlconnection.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// 32 bytes a game instead of its whole text keep the set of held games small.
QByteArray digest(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

HistoryBackups::HistoryBackups(DatabaseFile &file, FinishedGames &games) : m_file(file), m_games(games) {}

HistoryBackups::Written HistoryBackups::writeTo(const QString &path)
{
    Written written;
    if (!m_file.isOpen()) {
        written.error = u"cannot open "_s + m_file.path();
        return written;
    }
    // SQLite writes its copy into an empty file beside the chosen one, unsynced;
    // QSaveFile then puts it in place, synced, in one step over whatever was
    // there, under any name on every system. An interrupted copy never leaves
    // half a backup at `path`.
    const QFileInfo target(path);
    QTemporaryFile part(target.absoluteDir().filePath(target.fileName() + u".XXXXXX"_s));
    if (!part.open()) {
        written.error = part.errorString();
        return written;
    }
    // Only the name is needed from here on: SQLite opens the file itself, and VACUUM INTO takes an
    // existing file only while it is empty.
    part.close();
    if (!m_file.connection().run(u"VACUUM INTO ?"_s, {part.fileName()}, &written.error))
        return written;
    QFile copy(part.fileName());
    QSaveFile backup(path);
    if (!copy.open(QIODevice::ReadOnly) || !backup.open(QIODevice::WriteOnly)) {
        written.error = u"cannot write "_s + path;
        return written;
    }
    constexpr qint64 block = 1 << 20;
    QByteArray bytes;
    while (!(bytes = copy.read(block)).isEmpty()) {
        if (backup.write(bytes) != bytes.size())
            break;
    }
    // A failed read also gives an empty block, so atEnd() tells it from the real end. If the last
    // block is the one that cannot be written, atEnd() is true, yet commit() refuses after a write
    // error.
    if (!copy.atEnd() || !backup.commit()) {
        written.error = u"cannot write "_s + path;
        return written;
    }
    written.ok = true;
    return written;
}

HistoryBackups::Restored HistoryBackups::addFrom(const QString &gamesFile)
{
    Restored restored;
    // The count goes back to 0 because games added before the failure are not committed.
    const auto fail = [&restored](const QString &error) {
        restored.problem = Problem::Failed;
        restored.error = error;
        restored.added = 0;
        qCWarning(lcHistory).noquote() << u"ERROR restoring history: "_s + error;
        return restored;
    };
    if (!m_file.isOpen() || m_file.isReadOnly())
        return fail(u"the history cannot be written"_s);
    QFile file(gamesFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QDataStream in(&file);

    // The same stored text is the same game.
    QSet<QByteArray> held;
    QString error;
    SqlConnection &live = m_file.connection();
    SqlTransaction transaction(live, SqlTransaction::Kind::Write, &error);
    if (!transaction.begun())
        return fail(error);
    bool ok = live.run(u"SELECT text FROM games"_s, {}, &error,
                       [&held](const QSqlQuery &query) { held.insert(digest(query.value(0).toString())); });
    while (ok && !in.atEnd()) {
        QString text;
        in >> text;
        // A text cut short sets the status and fails the whole restore; an empty file never gets
        // here and restores 0 games.
        ok = in.status() == QDataStream::Ok;
        if (!ok) {
            error = u"cannot read "_s + gamesFile;
            break;
        }
        if (held.contains(digest(text)))
            continue;
        ok = m_games.add(FinishedGames::read(text), nullptr, &error);
        // Catches repeats within the file too: with A held and A, B, B read, only the first B goes
        // in and `added` ends at 1.
        held.insert(digest(text));
        ++restored.added;
    }
    if (!ok || !transaction.commit(&error))
        return fail(error);
    restored.problem = Problem::None;
    qCInfo(lcHistory).noquote() << u"Restored %1 games"_s.arg(restored.added);
    return restored;
}
