#include "sqlconnection.h"

#include <QSqlDatabase>
#include <QSqlError>

using namespace Qt::StringLiterals;

SqlConnection::SqlConnection(const QString &name) : m_name(name) {}

SqlConnection::~SqlConnection()
{
    close();
}

bool SqlConnection::open(const QString &path, const QString &options, QString *error)
{
    close();
    {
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
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool SqlConnection::fail(const QSqlError &error, QString *text)
{
    m_lastErrorWasDamage = isDamage(error);
    if (text)
        *text = errorText(error);
    return false;
}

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
