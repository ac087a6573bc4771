#include "sqlconnection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// SQLite keeps the bare address of this struct as the progress handler's context, so it lives on
// the heap, where moving the owning pointer does not move it. `stop` is not owned and has to
// outlive the guarded connection; null means that the deadline alone applies.
struct SqlConnection::Bounds
{
    QDeadlineTimer deadline;
    const std::atomic_bool *stop = nullptr;
};

SqlConnection::SqlConnection(const QString &name) : m_name(name) {}

SqlConnection::~SqlConnection()
{
    close();
}

bool SqlConnection::open(const QString &path, const QString &options, QString *error)
{
    close();
    {
        // The inner block ends this handle's life before close() can run below: removeDatabase()
        // expects that no QSqlDatabase copy of the connection is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        m_open = db.open();
        if (!m_open)
            fail(db.lastError(), error);
    }
    if (!m_open)
        close();
    return m_open;
}

void SqlConnection::close()
{
    m_prepared.clear(); // statements go before their connection
    m_open = false;
    if (!QSqlDatabase::contains(m_name))
        return;
    // The false keeps Qt from reopening a closed connection just to look it up. The temporary
    // handle is gone at the end of this statement, before the name is removed.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
    m_bounds.reset(); // only once no statement can call the progress handler
}

bool SqlConnection::guardAsOutsideFile(qint64 maxLength, QDeadlineTimer deadline, const std::atomic_bool *stop,
                                       QString *error)
{
    // Qt hands out the driver's handle as a QVariant, so its type name is checked before the
    // content is read as a sqlite3 pointer.
    const QVariant handle = QSqlDatabase::database(m_name, false).driver()->handle();
    sqlite3 *db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
        ? *static_cast<sqlite3 *const *>(handle.constData())
        : nullptr;
    if (!m_open || !db) {
        if (error)
            *error = u"no SQLite connection"_s;
        return false;
    }
    m_bounds = std::make_unique<Bounds>(Bounds{deadline, stop});
    const bool configured = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK
        && sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) == SQLITE_OK
        && sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) == SQLITE_OK
        && sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr) == SQLITE_OK;
    if (!configured) {
        if (error)
            *error = u"cannot guard the connection"_s;
        return false;
    }
    // sqlite3_limit() takes an int and treats a negative value as a question that changes nothing,
    // hence the clamp: 0 becomes 1, and 3000000000 becomes 2147483647.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, int(std::clamp<qint64>(maxLength, 1, std::numeric_limits<int>::max())));
    // SQLite calls this about every 1000 virtual machine instructions while a statement runs.
    // Returning 1 interrupts the statement, which run() then reports as a failure.
    sqlite3_progress_handler(
        db, 1000,
        [](void *context) -> int {
            const auto *bounds = static_cast<const Bounds *>(context);
            return bounds->deadline.hasExpired() || (bounds->stop && bounds->stop->load()) ? 1 : 0;
        },
        m_bounds.get());
    // Pages are read, never mapped; cells are checked as they are read.
    return run(u"PRAGMA mmap_size = 0"_s, {}, error) && run(u"PRAGMA cell_size_check = ON"_s, {}, error);
}

// Returns false so that a caller can report and give up in one expression. The damage flag changes
// here alone: a later success does not clear it.
bool SqlConnection::fail(const QSqlError &error, QString *text)
{
    m_lastErrorWasDamage = isDamage(error);
    if (text)
        *text = errorText(error);
    return false;
}

// The query belongs to m_prepared and the pointer holds until close(). A statement that fails to
// prepare is not cached, so the next call tries it again.
QSqlQuery *SqlConnection::prepared(const QString &statement, QString *error)
{
    auto found = m_prepared.find(statement);
    if (found == m_prepared.end()) {
        auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_name, false));
        query->setForwardOnly(true);
        if (!query->prepare(statement)) {
            fail(query->lastError(), error);
            return nullptr;
        }
        found = m_prepared.emplace(statement, std::move(query)).first;
    }
    return found->second.get();
}

// `row` must not run the same statement text again, since it would get the very query that is
// being stepped here.
bool SqlConnection::run(const QString &statement, const QVariantList &values, QString *error, const Row &row)
{
    QSqlQuery *query = prepared(statement, error);
    if (!query)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        query->bindValue(int(i), values.at(i));
    if (!query->exec()) {
        fail(query->lastError(), error);
        query->finish();
        return false;
    }
    // Both values are read before finish(), which makes the query inactive; Qt would then answer
    // with an invalid id and -1 rows.
    m_lastInsertId = query->lastInsertId().toLongLong();
    m_rowsAffected = query->numRowsAffected();
    bool ok = true;
    if (query->isSelect()) {
        while (query->next()) {
            if (row)
                row(*query);
        }
        // Stepping may still meet damage past the first row.
        if (query->lastError().isValid())
            ok = fail(query->lastError(), error);
    }
    query->finish(); // a read left open would hold the file's snapshot
    return ok;
}

// The rows are stepped to the end even though one is wanted, so an error after the first row also
// gives an invalid value. `seen` keeps a NULL in the first row from being replaced by a later row.
QVariant SqlConnection::value(const QString &statement, const QVariantList &values, QString *error)
{
    QVariant first;
    bool seen = false;
    const bool ok = run(statement, values, error, [&](const QSqlQuery &query) {
        if (!seen)
            first = query.value(0);
        seen = true;
    });
    return ok ? first : QVariant();
}

bool SqlConnection::isDamage(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == u"26"_s || code == u"11"_s; // SQLITE_NOTADB, SQLITE_CORRUPT
}

QString SqlConnection::errorText(const QSqlError &error)
{
    return error.text().trimmed();
}

// When BEGIN fails, as it does inside another transaction, m_open stays false: the destructor then
// rolls nothing back and the outer transaction is left alone.
SqlTransaction::SqlTransaction(SqlConnection &connection, Kind kind, QString *error) : m_connection(connection)
{
    m_open = m_connection.run(kind == Kind::Write ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s, {}, error);
}

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        m_connection.run(u"ROLLBACK"_s);
}

bool SqlTransaction::commit(QString *error)
{
    if (!m_open)
        return false;
    if (!m_connection.run(u"COMMIT"_s, {}, error))
        return false; // still open: rolled back when this goes
    m_open = false;
    return true;
}
