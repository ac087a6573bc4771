#include "historybackups.h"

#include "databasefile.h"
#include "debuglog.h"
#include "finishedgames.h"
#include "migrations.h"
#include "sqlconnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray digest(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

bool hasSqliteHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArrayView("SQLite format 3\0", 16);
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
    // SQLite writes into an empty file; it is renamed over the chosen one at
    // the end, so a failed or interrupted copy never leaves half a backup there.
    const QFileInfo target(path);
    QTemporaryFile part(target.absoluteDir().filePath(target.fileName() + u".XXXXXX"_s));
    if (!part.open()) {
        written.error = part.errorString();
        return written;
    }
    part.close();
    if (!m_file.connection().run(u"VACUUM INTO ?"_s, {part.fileName()}, &written.error))
        return written;
    {
        QFile copy(part.fileName());
        if (!copy.open(QIODevice::ReadWrite) || ::fsync(copy.handle()) != 0) {
            written.error = u"cannot write "_s + part.fileName();
            return written;
        }
    }
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        written.error = u"cannot write "_s + path;
        return written;
    }
    part.setAutoRemove(false); // it is the backup now
    written.ok = true;
    return written;
}

HistoryBackups::Restored HistoryBackups::restoreFrom(const QString &path)
{
    Restored restored;
    const auto fail = [&restored](Problem problem, const QString &error) {
        restored.problem = problem;
        restored.error = error;
        qCWarning(lcHistory).noquote() << u"ERROR restoring history: "_s + error;
        return restored;
    };
    if (!QFileInfo(path).isFile() || !hasSqliteHeader(path))
        return fail(Problem::NotABackup, path + u" is not a database"_s);
    if (!m_file.isOpen() || m_file.isReadOnly())
        return fail(Problem::Failed, u"the history cannot be written"_s);

    // Read-only: its schema is read as it is, never brought up to date in place.
    SqlConnection backup(u"backup-"_s + QString::number(quintptr(this), 16));
    QString error;
    if (!backup.open(path, u"QSQLITE_OPEN_READONLY"_s, &error))
        return fail(Problem::Damaged, error);
    const QVariant version = backup.value(u"PRAGMA user_version"_s, {}, &error);
    if (!version.isValid())
        return fail(backup.lastErrorWasDamage() ? Problem::Damaged : Problem::NotABackup, error);
    if (version.toInt() > Migrations::current)
        return fail(Problem::Newer, u"%1 is of version %2, newer than %3"_s.arg(path).arg(version.toInt())
                                        .arg(Migrations::current));
    QStringList problems;
    if (!backup.run(u"PRAGMA quick_check"_s, {}, &error,
                    [&problems](const QSqlQuery &query) { problems << query.value(0).toString(); }))
        return fail(Problem::Damaged, error);
    if (problems.value(0) != u"ok"_s) {
        // The first finding, past the heading that names the database.
        const QStringList lines = problems.value(0).split(u'\n', Qt::SkipEmptyParts);
        const auto found = std::find_if(lines.begin(), lines.end(), [](const QString &line) { return !line.startsWith(u"***"_s); });
        return fail(Problem::Damaged, u"quick check: "_s + (found != lines.end() ? *found : lines.value(0)));
    }
    if (backup.value(u"SELECT count(*) FROM pragma_table_info('games') WHERE name = 'text'"_s, {}, &error).toInt() == 0)
        return fail(Problem::NotABackup, path + u" holds no games"_s);

    // The same stored text is the same game.
    QSet<QByteArray> held;
    SqlConnection &live = m_file.connection();
    if (!live.run(u"BEGIN IMMEDIATE"_s, {}, &error))
        return fail(Problem::Failed, error);
    bool ok = live.run(u"SELECT text FROM games"_s, {}, &error,
                       [&held](const QSqlQuery &query) { held.insert(digest(query.value(0).toString())); });
    // A batch at a time: a large backup does not fit in memory at once.
    constexpr int batch = 500;
    qint64 after = -1;
    while (ok) {
        QList<std::pair<qint64, QString>> rows;
        ok = backup.run(u"SELECT id, text FROM games WHERE id > ? ORDER BY id LIMIT ?"_s, {after, batch}, &error,
                        [&rows](const QSqlQuery &query) {
                            rows.append({query.value(0).toLongLong(), query.value(1).toString()});
                        });
        if (!ok && backup.lastErrorWasDamage()) {
            live.run(u"ROLLBACK"_s);
            return fail(Problem::Damaged, error);
        }
        for (qsizetype i = 0; ok && i < rows.size(); ++i) {
            const QString &text = rows.at(i).second;
            if (held.contains(digest(text)))
                continue;
            ok = m_games.add(text, nullptr, &error);
            held.insert(digest(text));
            ++restored.added;
        }
        if (rows.size() < batch)
            break;
        after = rows.last().first;
    }
    if (ok)
        ok = live.run(u"COMMIT"_s, {}, &error);
    if (!ok) {
        live.run(u"ROLLBACK"_s);
        restored.added = 0;
        return fail(Problem::Failed, error);
    }
    restored.problem = Problem::None;
    qCInfo(lcHistory).noquote() << u"Restored %1 games from %2"_s.arg(restored.added).arg(path);
    return restored;
}
