#include "historydatabase.h"

#include "domain/gamerecord.h"
#include "domain/playerstatistics.h"
#include "prefkeys.h"
#include "preferencestore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QAtomicInt>
#include <QVariant>

#include <exception>
#include <memory>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString importedKey = u"imported_preferences"_s;
constexpr int schemaVersion = 2;

quint32 bigEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

QString errorText(const QSqlError &error)
{
    return error.text().trimmed();
}

// SQLite's own words for a file it cannot use as a database.
bool isDamage(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == u"26"_s || code == u"11"_s; // SQLITE_NOTADB, SQLITE_CORRUPT
}

// The first problem SQLite's quick check finds through `connection`, or empty.
QString checkConnection(const QString &connection)
{
    QSqlQuery check(QSqlDatabase::database(connection, false));
    check.setForwardOnly(true);
    if (!check.exec(u"PRAGMA quick_check"_s))
        return isDamage(check.lastError()) ? errorText(check.lastError()) : QString();
    if (!check.next() || check.value(0).toString() == u"ok"_s)
        return {};
    // The first finding, past the heading that names the database.
    const QStringList lines = check.value(0).toString().split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (!line.startsWith(u"***"_s))
            return u"quick check: "_s + line;
    return u"quick check: "_s + lines.value(0);
}

QByteArray digest(const QStringList &texts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(texts.size()));
    for (const QString &text : texts) {
        hash.addData("\n");
        hash.addData(text.toUtf8());
    }
    return hash.result().toHex();
}

} // namespace

HistoryDatabase::HistoryDatabase(const QString &path, const QString &preferencesPath)
    : m_path(path),
      m_preferencesPath(preferencesPath),
      m_connection(u"history-"_s + QString::number(quintptr(this), 16))
{
}

HistoryDatabase::~HistoryDatabase()
{
    close();
}

QStringList HistoryDatabase::takeLog()
{
    return std::exchange(m_log, {});
}


// Adds stored texts as the newest rows, each with its players' lines for the
// statistics, through statements prepared once per batch.
class HistoryDatabase::Inserter
{
public:
    explicit Inserter(HistoryDatabase &db)
        : m_db(db),
          m_game(db.prepared(u"INSERT INTO games (text, readable) VALUES (?, ?)"_s, &m_error)),
          m_line(db.prepared(u"INSERT INTO player_games (game_id, date, name, score, holes, won, won_in_playoff, "
                             "played_playoff, s0, s1, s2, s3, s4, s5, s6, s7) "
                             "VALUES (?, coalesce(?, ''), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                             &m_error))
    {
        m_ok = m_game && m_line;
    }

    bool add(const QString &text)
    {
        if (!m_ok)
            return false;
        // Decided once, as the text comes in; the history never reads it again.
        std::optional<GameRecord> record;
        try {
            record = GameRecord::fromText(text);
        } catch (const std::exception &e) {
            const QString error = QString::fromUtf8(e.what());
            m_db.log(u"ERROR reading game: "_s + (error.isEmpty() ? u"unreadable"_s : error));
        }
        m_game->bindValue(0, text);
        m_game->bindValue(1, record ? 1 : 0);
        if (!m_game->exec())
            return fail(*m_game);
        if (!record)
            return true;
        const qint64 id = m_game->lastInsertId().toLongLong();
        for (const PlayerStatistics::GameLine &line : PlayerStatistics::linesOf(*record)) {
            m_line->bindValue(0, id);
            m_line->bindValue(1, record->date); // absent in the text: null, kept as ""
            m_line->bindValue(2, line.name);
            m_line->bindValue(3, line.score);
            m_line->bindValue(4, line.holes);
            m_line->bindValue(5, line.won ? 1 : 0);
            m_line->bindValue(6, line.wonInPlayoff ? 1 : 0);
            m_line->bindValue(7, line.playedPlayoff ? 1 : 0);
            for (int i = 0; i < int(line.shots.size()); ++i)
                m_line->bindValue(8 + i, line.shots[size_t(i)]);
            if (!m_line->exec())
                return fail(*m_line);
        }
        return true;
    }
    QString error() const { return m_error; }

private:
    bool fail(const QSqlQuery &query)
    {
        m_error = errorText(query.lastError());
        m_ok = false;
        return false;
    }

    HistoryDatabase &m_db;
    QString m_error; // before the statements: preparing them may set it
    QSqlQuery *m_game;
    QSqlQuery *m_line;
    bool m_ok = false;
};

QSqlQuery *HistoryDatabase::prepared(const QString &statement, QString *error)
{
    auto found = m_prepared.find(statement);
    if (found == m_prepared.end()) {
        auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
        if (!query->prepare(statement)) {
            m_lastErrorWasDamage = isDamage(query->lastError());
            if (error)
                *error = errorText(query->lastError());
            return nullptr;
        }
        found = m_prepared.emplace(statement, std::move(query)).first;
    }
    return found->second.get();
}

bool HistoryDatabase::execPrepared(const QString &statement, QString *error, const QVariantList &values)
{
    QSqlQuery *query = prepared(statement, error);
    if (!query)
        return false;
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values.at(i));
    if (query->exec())
        return true;
    m_lastErrorWasDamage = isDamage(query->lastError());
    if (error)
        *error = errorText(query->lastError());
    return false;
}

bool HistoryDatabase::exec(const QString &statement, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement))
        return true;
    m_lastErrorWasDamage = isDamage(query.lastError());
    if (error)
        *error = errorText(query.lastError());
    return false;
}

QString HistoryDatabase::damage() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // SQLite will say what is wrong
    if (file.size() == 0)
        return {}; // SQLite starts a new database in an empty file
    const QByteArray head = file.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3", 16)))
        return u"not a database"_s;
    // With a write-ahead log beside it the file may lag behind; the quick check decides then.
    if (QFileInfo(m_path + u"-wal"_s).size() > 0)
        return {};
    const quint32 pageSizeField = bigEndian(head, 16, 2);
    const qint64 pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
    const quint32 changeCounter = bigEndian(head, 24, 4);
    const quint32 pageCount = bigEndian(head, 28, 4);
    const quint32 validFor = bigEndian(head, 92, 4);
    if (pageCount > 0 && changeCounter == validFor && pageCount * pageSize > file.size())
        return u"cut short: %1 of %2 bytes"_s.arg(file.size()).arg(pageCount * pageSize);
    return {};
}

void HistoryDatabase::keepAside(const QString &reason)
{
    const QString base = m_path + u".damaged-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString target = base;
    for (int n = 2; QFile::exists(target); ++n)
        target = base + u'-' + QString::number(n);
    if (!QFile::rename(m_path, target)) {
        log(u"ERROR keeping the damaged history database %1 (%2) as %3"_s.arg(m_path, reason, target));
        return;
    }
    // The log and its index belong to the damaged file, not to the new one.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        if (QFile::exists(m_path + suffix) && !QFile::rename(m_path + suffix, target + suffix))
            log(u"ERROR keeping %1 as %2"_s.arg(m_path + suffix, target + suffix));
    }
    log(u"Kept the damaged history database (%1) as %2; starting an empty history"_s.arg(reason, target));
    if (m_replaced)
        m_replaced();
}

bool HistoryDatabase::openConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        db.setDatabaseName(m_path);
        // A second running instance waits for the other's write instead of failing.
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=10000"_s);
        if (db.open()) {
            QString error;
            // WAL: readers never wait for a writer; FULL: a committed game survives a power cut.
            if (exec(u"PRAGMA journal_mode=WAL"_s, &error) && exec(u"PRAGMA synchronous=FULL"_s, &error))
                return true;
            log(u"ERROR opening history: "_s + error);
        } else {
            log(u"ERROR opening history: "_s + errorText(db.lastError()));
        }
    }
    close();
    return false;
}

void HistoryDatabase::close()
{
    m_prepared.clear(); // statements go before their connection
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

bool HistoryDatabase::open()
{
    if (m_open)
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        log(u"ERROR opening history: cannot make the folder of "_s + m_path);
        return false;
    }
    if (QFileInfo::exists(m_path)) {
        if (const QString reason = damage(); !reason.isEmpty())
            keepAside(reason);
    }
    if (!openConnection())
        return false;

    if (!m_checkRunner) {
        if (const QString problem = checkConnection(m_connection); !problem.isEmpty()) {
            close();
            keepAside(problem);
            if (!openConnection())
                return false;
        }
    }
    bool damaged = false;
    if (!createSchema(&damaged)) {
        close();
        // Too damaged even to hold the tables: the same as a failed check.
        if (!damaged)
            return false;
        keepAside(u"cannot make its tables"_s);
        if (!openConnection() || !createSchema(&damaged)) {
            close();
            return false;
        }
    }
    m_open = true;
    importPreferences();
    if (m_checkRunner)
        m_checkRunner(m_path);
    return true;
}

QString HistoryDatabase::quickCheck(const QString &path)
{
    static QAtomicInt serial;
    const QString name = u"history-check-"_s + QString::number(serial.fetchAndAddRelaxed(1));
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY"_s);
        if (db.open())
            problem = checkConnection(name);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

void HistoryDatabase::replaceDamaged(const QString &problem)
{
    close();
    keepAside(problem);
    open();
}

bool HistoryDatabase::createSchema(bool *damaged)
{
    QString error;
    {
        // A file already made holds the tables: opening it writes nothing.
        QSqlQuery version(QSqlDatabase::database(m_connection, false));
        if (version.exec(u"PRAGMA user_version"_s) && version.next() && version.value(0).toInt() >= schemaVersion)
            return true;
        if (version.lastError().isValid()) {
            *damaged = isDamage(version.lastError());
            if (!*damaged)
                log(u"ERROR opening history: "_s + errorText(version.lastError()));
            return false;
        }
    }
    const bool made = exec(u"BEGIN IMMEDIATE"_s, &error)
        && exec(u"CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, text TEXT NOT NULL, "
                "readable INTEGER NOT NULL)"_s, &error)
        && exec(u"CREATE INDEX IF NOT EXISTS games_readable ON games (readable, id)"_s, &error)
        && exec(u"CREATE TABLE IF NOT EXISTS player_games (game_id INTEGER NOT NULL, date TEXT NOT NULL, "
                "name TEXT NOT NULL, score INTEGER NOT NULL, holes INTEGER NOT NULL, won INTEGER NOT NULL, "
                "won_in_playoff INTEGER NOT NULL, played_playoff INTEGER NOT NULL, s0 INTEGER NOT NULL, "
                "s1 INTEGER NOT NULL, s2 INTEGER NOT NULL, s3 INTEGER NOT NULL, s4 INTEGER NOT NULL, "
                "s5 INTEGER NOT NULL, s6 INTEGER NOT NULL, s7 INTEGER NOT NULL)"_s, &error)
        && exec(u"CREATE INDEX IF NOT EXISTS player_games_best ON player_games (name, score, game_id)"_s, &error)
        // Each player's sums, kept as lines come and go: summing every line of
        // a large history each time the statistics open takes too long.
        && exec(u"CREATE TABLE IF NOT EXISTS player_totals (name TEXT PRIMARY KEY, first_game INTEGER NOT NULL, "
                "games INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0, "
                "won_in_playoff INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0, "
                "holes INTEGER NOT NULL DEFAULT 0, played_playoff INTEGER NOT NULL DEFAULT 0, "
                "s0 INTEGER NOT NULL DEFAULT 0, s1 INTEGER NOT NULL DEFAULT 0, s2 INTEGER NOT NULL DEFAULT 0, "
                "s3 INTEGER NOT NULL DEFAULT 0, s4 INTEGER NOT NULL DEFAULT 0, s5 INTEGER NOT NULL DEFAULT 0, "
                "s6 INTEGER NOT NULL DEFAULT 0, s7 INTEGER NOT NULL DEFAULT 0)"_s, &error)
        && exec(u"CREATE TRIGGER IF NOT EXISTS player_lines_in AFTER INSERT ON player_games BEGIN "
                "INSERT INTO player_totals (name, first_game) VALUES (NEW.name, NEW.game_id) "
                "ON CONFLICT (name) DO NOTHING; "
                "UPDATE player_totals SET games = games + 1, won = won + NEW.won, "
                "won_in_playoff = won_in_playoff + NEW.won_in_playoff, score = score + NEW.score, "
                "holes = holes + NEW.holes, played_playoff = played_playoff + NEW.played_playoff, "
                "s0 = s0 + NEW.s0, s1 = s1 + NEW.s1, s2 = s2 + NEW.s2, s3 = s3 + NEW.s3, s4 = s4 + NEW.s4, "
                "s5 = s5 + NEW.s5, s6 = s6 + NEW.s6, s7 = s7 + NEW.s7 WHERE name = NEW.name; END"_s, &error)
        && exec(u"CREATE TRIGGER IF NOT EXISTS player_lines_out AFTER DELETE ON player_games BEGIN "
                "UPDATE player_totals SET games = games - 1, won = won - OLD.won, "
                "won_in_playoff = won_in_playoff - OLD.won_in_playoff, score = score - OLD.score, "
                "holes = holes - OLD.holes, played_playoff = played_playoff - OLD.played_playoff, "
                "s0 = s0 - OLD.s0, s1 = s1 - OLD.s1, s2 = s2 - OLD.s2, s3 = s3 - OLD.s3, s4 = s4 - OLD.s4, "
                "s5 = s5 - OLD.s5, s6 = s6 - OLD.s6, s7 = s7 - OLD.s7 WHERE name = OLD.name; "
                "DELETE FROM player_totals WHERE name = OLD.name AND games = 0; END"_s, &error)
        && exec(u"CREATE INDEX IF NOT EXISTS player_games_game ON player_games (game_id)"_s, &error)
        && exec(u"CREATE TRIGGER IF NOT EXISTS games_lines_out AFTER DELETE ON games BEGIN "
                "DELETE FROM player_games WHERE game_id = OLD.id; END"_s, &error)
        && exec(u"CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value NOT NULL)"_s, &error)
        // Counted as rows come and go: counting a large history takes a while.
        && exec(u"INSERT OR IGNORE INTO meta (key, value) VALUES ('stored_games', 0), ('readable_games', 0)"_s,
                &error)
        && exec(u"CREATE TRIGGER IF NOT EXISTS games_counted_in AFTER INSERT ON games BEGIN "
                "UPDATE meta SET value = value + 1 WHERE key = 'stored_games'; "
                "UPDATE meta SET value = value + NEW.readable WHERE key = 'readable_games'; END"_s, &error)
        && exec(u"CREATE TRIGGER IF NOT EXISTS games_counted_out AFTER DELETE ON games BEGIN "
                "UPDATE meta SET value = value - 1 WHERE key = 'stored_games'; "
                "UPDATE meta SET value = value - OLD.readable WHERE key = 'readable_games'; END"_s, &error)
        // Version 2: the game in progress. Every statement above leaves a
        // version 1 file as it was, so it only gains this table.
        && exec(u"CREATE TABLE IF NOT EXISTS unfinished_game (id INTEGER PRIMARY KEY CHECK (id = 1), "
                "started INTEGER NOT NULL, text TEXT NOT NULL)"_s, &error)
        && exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion), &error) && exec(u"COMMIT"_s, &error);
    if (!made) {
        *damaged = m_lastErrorWasDamage;
        exec(u"ROLLBACK"_s);
        if (!*damaged)
            log(u"ERROR opening history: "_s + error);
    }
    return made;
}

void HistoryDatabase::importPreferences()
{
    if (!QFile::exists(m_preferencesPath))
        return;
    PreferenceStore preferences(m_preferencesPath);
    if (!preferences.contains(PrefKeys::gameHistory))
        return;
    // A value of another type holds no texts; the file copy below keeps it.
    const QStringList texts = preferences.getStringList(PrefKeys::gameHistory).value_or(QStringList());
    const QByteArray sum = digest(texts);

    QString error;
    bool moved = exec(u"BEGIN IMMEDIATE"_s, &error);
    bool alreadyIn = false;
    if (moved) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.prepare(u"SELECT value FROM meta WHERE key = ?"_s);
        query.addBindValue(importedKey);
        moved = query.exec();
        alreadyIn = moved && query.next() && query.value(0).toByteArray() == sum;
        if (!moved)
            error = errorText(query.lastError());
    }
    if (moved && !alreadyIn) {
        {
            Inserter inserter(*this);
            for (qsizetype i = 0; moved && i < texts.size(); ++i)
                moved = inserter.add(texts.at(i));
            if (!moved)
                error = inserter.error();
        }
        QSqlQuery insert(QSqlDatabase::database(m_connection, false));
        if (moved) {
            moved = insert.prepare(u"INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"_s);
            insert.addBindValue(importedKey);
            insert.addBindValue(QString::fromLatin1(sum));
            moved = moved && insert.exec();
            if (!moved)
                error = errorText(insert.lastError());
        }
    }
    moved = moved && exec(u"COMMIT"_s, &error);
    if (!moved) {
        exec(u"ROLLBACK"_s);
        log(u"ERROR moving the stored games into the history database: "_s + error);
        return; // the preference file is untouched; the next start tries again
    }

    // The preference file as it was stays beside it; only then does the list leave it.
    const QString base = m_preferencesPath + u".before-history-db"_s;
    QString copy = base;
    for (int n = 2; QFile::exists(copy); ++n)
        copy = base + u'-' + QString::number(n);
    if (!QFile::copy(m_preferencesPath, copy)) {
        log(u"ERROR keeping %1 as %2; the stored games stay in it as well"_s.arg(m_preferencesPath, copy));
        return;
    }
    if (!preferences.remove(PrefKeys::gameHistory, PreferenceStore::Kind::TextList)) {
        log(u"ERROR removing the stored games from "_s + m_preferencesPath);
        return;
    }
    log(u"Moved %1 stored games from %2 into %3; the file as it was is kept as %4"_s.arg(texts.size())
            .arg(m_preferencesPath, m_path, copy));
}

HistoryDatabase::Saved HistoryDatabase::append(const QString &text, qint64 finished)
{
    Saved saved;
    if (!open()) {
        saved.error = u"cannot open "_s + m_path;
        return saved;
    }
    // Statements prepared once per connection: preparing the inserts (and the
    // triggers they fire) costs about as much as running them.
    if (!execPrepared(u"BEGIN IMMEDIATE"_s, &saved.error))
        return saved;
    {
        Inserter inserter(*this);
        saved.ok = inserter.add(text);
        if (!saved.ok)
            saved.error = inserter.error();
    }
    if (saved.ok) {
        QSqlQuery *query = prepared(u"SELECT value FROM meta WHERE key = 'stored_games'"_s, &saved.error);
        saved.ok = query && query->exec() && query->next();
        if (saved.ok)
            saved.count = query->value(0).toLongLong();
        else if (query)
            saved.error = errorText(query->lastError());
        if (query)
            query->finish();
    }
    if (saved.ok && finished != 0)
        saved.ok = deleteUnfinished(finished, &saved.error);
    saved.ok = saved.ok && execPrepared(u"COMMIT"_s, &saved.error);
    if (!saved.ok)
        exec(u"ROLLBACK"_s);
    return saved;
}

HistoryDatabase::Page HistoryDatabase::newest(qint64 beforeId, int limit, bool withCount)
{
    Page page;
    if (!open()) {
        page.error = u"cannot open "_s + m_path;
        return page;
    }
    // One read transaction: the count and the rows see the same history.
    if (!exec(u"BEGIN"_s, &page.error))
        return page;
    {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        page.ok = query.prepare(u"SELECT id, text FROM games WHERE readable = 1 AND id < ? ORDER BY id DESC LIMIT ?"_s);
        query.addBindValue(beforeId > 0 ? beforeId : std::numeric_limits<qint64>::max());
        query.addBindValue(limit);
        page.ok = page.ok && query.exec();
        while (page.ok && query.next())
            page.rows.append({query.value(0).toLongLong(), query.value(1).toString()});
        if (page.ok && withCount) {
            page.ok = query.exec(u"SELECT value FROM meta WHERE key = 'readable_games'"_s) && query.next();
            if (page.ok)
                page.readableCount = query.value(0).toLongLong();
        }
        if (!page.ok)
            page.error = errorText(query.lastError());
    }
    exec(u"COMMIT"_s);
    return page;
}

bool HistoryDatabase::remove(qint64 id, QString *error)
{
    if (!open()) {
        if (error)
            *error = u"cannot open "_s + m_path;
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(u"DELETE FROM games WHERE id = ?"_s);
    query.addBindValue(id);
    if (!query.exec()) {
        if (error)
            *error = errorText(query.lastError());
        return false;
    }
    return query.numRowsAffected() == 1;
}

QStringList HistoryDatabase::texts()
{
    QStringList texts;
    if (!open())
        return texts;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (query.exec(u"SELECT text FROM games ORDER BY id"_s)) {
        while (query.next())
            texts.append(query.value(0).toString());
    }
    return texts;
}

bool HistoryDatabase::replaceAll(const QStringList &texts)
{
    if (!open() || !exec(u"BEGIN IMMEDIATE"_s))
        return false;
    bool done = exec(u"DELETE FROM games"_s);
    {
        Inserter inserter(*this);
        for (qsizetype i = 0; done && i < texts.size(); ++i)
            done = inserter.add(texts.at(i));
    }
    done = done && exec(u"COMMIT"_s);
    if (!done)
        exec(u"ROLLBACK"_s);
    return done;
}

QList<PlayerStatistics::Totals> HistoryDatabase::playerTotals(bool *ok)
{
    QList<PlayerStatistics::Totals> players;
    *ok = open();
    if (!*ok)
        return players;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The best game's date: the first game with the lowest score.
    *ok = query.exec(u"SELECT t.name, t.games, t.won, t.won_in_playoff, t.score, t.holes, best.score, best.date, "
                     "t.played_playoff, t.s0, t.s1, t.s2, t.s3, t.s4, t.s5, t.s6, t.s7 FROM player_totals AS t "
                     "JOIN player_games AS best ON best.rowid = (SELECT rowid FROM player_games "
                     "WHERE name = t.name ORDER BY score, game_id LIMIT 1) "
                     "ORDER BY t.won DESC, CAST(t.score AS REAL) / max(t.holes, 1), t.first_game"_s);
    while (*ok && query.next()) {
        PlayerStatistics::Totals player;
        player.name = query.value(0).toString();
        player.games = query.value(1).toInt();
        player.won = query.value(2).toInt();
        player.playoffWins = query.value(3).toInt();
        player.points = query.value(4).toLongLong();
        player.holes = query.value(5).toLongLong();
        player.bestScore = query.value(6).toInt();
        player.bestDate = query.value(7).toString();
        player.playoffs = query.value(8).toInt();
        for (int i = 0; i < int(player.shots.size()); ++i)
            player.shots[size_t(i)] = query.value(9 + i).toLongLong();
        players.append(player);
    }
    if (!*ok)
        log(u"ERROR reading statistics: "_s + errorText(query.lastError()));
    return players;
}

QList<HistoryDatabase::PlayedGame> HistoryDatabase::playerGames(const QString &name)
{
    QList<PlayedGame> games;
    if (!open())
        return games;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(u"SELECT date, score FROM player_games WHERE name = ? ORDER BY game_id"_s);
    query.addBindValue(name);
    if (query.exec()) {
        while (query.next())
            games.append({query.value(0).toString(), query.value(1).toInt()});
    }
    return games;
}

qint64 HistoryDatabase::unreadableCount()
{
    if (!open())
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(u"SELECT (SELECT value FROM meta WHERE key = 'stored_games') - "
                    "(SELECT value FROM meta WHERE key = 'readable_games')"_s)
        || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

bool HistoryDatabase::deleteUnfinished(qint64 started, QString *error)
{
    return execPrepared(u"DELETE FROM unfinished_game WHERE started = ?"_s, error, {started});
}

bool HistoryDatabase::saveUnfinished(qint64 started, const QString &text, QString *error)
{
    if (!open()) {
        if (error)
            *error = u"cannot open "_s + m_path;
        return false;
    }
    // After every press: prepared once.
    return execPrepared(u"INSERT OR REPLACE INTO unfinished_game (id, started, text) VALUES (1, ?, ?)"_s, error,
                        {started, text});
}

bool HistoryDatabase::removeUnfinished(qint64 started, QString *error)
{
    if (!open()) {
        if (error)
            *error = u"cannot open "_s + m_path;
        return false;
    }
    return deleteUnfinished(started, error);
}

std::optional<UnfinishedGame> HistoryDatabase::unfinishedGame()
{
    if (!open())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT started, text FROM unfinished_game"_s)) {
        log(u"ERROR reading the game in progress: "_s + errorText(query.lastError()));
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    const qint64 started = query.value(0).toLongLong();
    const QString text = query.value(1).toString();
    query.finish();
    QString problem;
    std::optional<UnfinishedGame> game = UnfinishedGame::fromText(text, &problem);
    if (game && game->key() != started) {
        game.reset();
        problem = u"startTime"_s;
    }
    if (game)
        return game;

    // Never offered, never deleted: the text goes beside the database first.
    const QString base = QFileInfo(m_path).absolutePath() + u"/game-in-progress.unreadable-"_s
        + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString target = base + u".json"_s;
    for (int n = 2; QFile::exists(target); ++n)
        target = base + u'-' + QString::number(n) + u".json"_s;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        log(u"ERROR keeping the unreadable game in progress (%1) as %2: %3"_s.arg(problem, target, file.errorString()));
        return std::nullopt;
    }
    file.close();
    QString error;
    if (!deleteUnfinished(started, &error)) {
        log(u"ERROR removing the unreadable game in progress: "_s + error);
        return std::nullopt;
    }
    log(u"Kept an unreadable game in progress (%1) as %2"_s.arg(problem, target));
    return std::nullopt;
}
