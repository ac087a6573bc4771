/*
 * Copies the games of a picked database file into a plain file of serialised texts. The checks run
 * from cheap to costly: file header, version, SQLite's own quick check, then the shape of the
 * `games` table. Only after them are the texts read, one row at a time, and written through a
 * QSaveFile. Each refusal goes through one lambda that records the kind of problem and logs it, so
 * the target file is replaced only when the whole reading has succeeded.
 */
#include "backupreader.h"

#include "debuglog.h"
#include "migrations.h"
#include "sqlconnection.h"

#include "domain/gamerecord.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// SQLite opens an empty file as an empty database, so the header is checked by hand. The length 16
// is given because the header ends in a NUL byte that belongs to the comparison; a shorter file
// compares unequal.
bool hasSqliteHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArrayView("SQLite format 3\0", 16);
}

// A record the history can read, of a game someone played: the history reads
// a bare {"players":[]} too, but nobody played it.
bool readsAsGame(const QString &text)
{
    try {
        return !GameRecord::fromText(text).players.empty();
    } catch (const std::exception &) {
        return false;
    }
}

// Numbers the connections so that two readings, even at the same time, get different names.
std::atomic_int connections = 0;

} // namespace

BackupReader::Read BackupReader::read(const QString &path, const QString &into, const std::atomic_bool &stop)
{
    using Problem = HistoryBackups::Problem;
    Read result;
    const auto fail = [&result, &path](Problem problem, const QString &error) {
        result.problem = problem;
        result.error = error;
        qCWarning(lcHistory).noquote() << u"ERROR restoring history from %1: %2"_s.arg(path, error);
        return result;
    };
    if (!QFileInfo(path).isFile() || !hasSqliteHeader(path))
        return fail(Problem::NotABackup, u"not a database"_s);

    SqlConnection backup(u"outside-backup-"_s + QString::number(++connections));
    QString error;
    if (!backup.open(path, u"QSQLITE_OPEN_READONLY"_s, &error))
        return fail(Problem::Damaged, error);
    // Must come before the first query, so that the limits already hold while SQLite parses the
    // file's schema.
    if (!backup.guardAsOutsideFile(maxTextBytes, QDeadlineTimer(maxTime), &stop, &error))
        return fail(Problem::Failed, error);
    // Damage, or a file that is not what it claims (a bound reached included).
    const auto refused = [&](const QString &what) {
        return fail(backup.lastErrorWasDamage() ? Problem::Damaged : Problem::NotABackup, what);
    };

    const QVariant version = backup.value(u"PRAGMA user_version"_s, {}, &error);
    if (!version.isValid())
        return refused(error);
    // An older version goes on, since only the `text` column is needed from it; a newer one may
    // hold records this program does not know.
    if (version.toInt() > Migrations::current)
        return fail(Problem::Newer, u"of version %1, newer than %2"_s.arg(version.toInt()).arg(Migrations::current));
    QStringList problems;
    if (!backup.run(u"PRAGMA quick_check"_s, {}, &error,
                    [&problems](const QSqlQuery &query) { problems << query.value(0).toString(); }))
        return refused(error);
    // A sound database answers with the single row "ok". No row at all gives an empty string here
    // and counts as damage.
    if (problems.value(0) != u"ok"_s) {
        // The first finding, past the heading that names the database.
        const QStringList lines = problems.value(0).split(u'\n', Qt::SkipEmptyParts);
        // From "*** in database main ***" followed by "Page 3 is never used" the second line is
        // reported; with headings alone the first line is.
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [](const QString &line) { return !line.startsWith(u"***"_s); });
        return fail(Problem::Damaged, u"quick check: "_s + (found != lines.end() ? *found : lines.value(0)));
    }
    // Only a plain table of the file's own is read: no view, no virtual table.
    bool table = false;
    if (!backup.run(u"SELECT type, sql FROM sqlite_master WHERE name = 'games' COLLATE NOCASE"_s, {}, &error,
                    [&table](const QSqlQuery &query) {
                        // A virtual table is also listed with the type "table", so its SQL has to
                        // be looked at as well. With no row found, `table` stays false.
                        table = query.value(0).toString() == u"table"_s
                            && !query.value(1).toString().trimmed().startsWith(u"CREATE VIRTUAL"_s, Qt::CaseInsensitive);
                    }))
        return refused(error);
    if (!table)
        return fail(Problem::NotABackup, u"holds no table of games"_s);
    if (backup.value(u"SELECT count(*) FROM pragma_table_info('games') WHERE name = 'text'"_s, {}, &error).toInt() == 0)
        return fail(Problem::NotABackup, u"holds no games"_s);

    // Nothing appears under `into` before commit(): each return ahead of it discards the temporary
    // file and leaves an earlier `into` as it was.
    QSaveFile file(into);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Problem::Failed, file.errorString());
    QDataStream out(&file);
    qint64 skipped = 0; // texts that are no game
    // A number or a blob in the column becomes an empty text and is skipped like one that does not
    // parse. The texts follow each other with no count in front.
    const bool ok = backup.run(u"SELECT text FROM games ORDER BY rowid"_s, {}, &error, [&](const QSqlQuery &query) {
        const QVariant value = query.value(0);
        const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
        if (!text.isEmpty() && readsAsGame(text))
            out << text;
        else
            ++skipped;
    });
    if (!ok)
        return refused(error);
    if (out.status() != QDataStream::Ok || !file.commit())
        return fail(Problem::Failed, u"cannot write "_s + into);
    // Problem starts out as Failed, so success has to be set. A backup in which no text is a game
    // also ends here, with an empty file.
    result.problem = Problem::None;
    if (skipped > 0)
        qCWarning(lcHistory).noquote() << u"Left out %1 texts of %2 that are no game"_s.arg(skipped).arg(path);
    return result;
}
