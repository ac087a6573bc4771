#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <QDeadlineTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QSqlError;

// One named SQLite connection and the statements prepared on it. Every
// statement goes through here, prepared once and run with bound values.
// Used on the thread that opened it only.
class SqlConnection
{
public:
    explicit SqlConnection(const QString &name);
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    // `options` as QSqlDatabase::setConnectOptions takes them.
    bool open(const QString &path, const QString &options, QString *error);
    void close();
    bool isOpen() const { return m_open; }
    QString name() const { return m_name; }

    using Row = std::function<void(const QSqlQuery &)>;
    // Runs `statement` with `values` bound in order; `row` sees each row of
    // its result. The statement is prepared once for this connection.
    bool run(const QString &statement, const QVariantList &values = {}, QString *error = nullptr,
             const Row &row = {});
    // The first column of the first row, or an invalid value when there is none.
    QVariant value(const QString &statement, const QVariantList &values = {}, QString *error = nullptr);
    // Of the last statement run.
    qint64 lastInsertId() const { return m_lastInsertId; }
    int rowsAffected() const { return m_rowsAffected; }
    // The last failure was SQLite saying the file is no database or is damaged.
    bool lastErrorWasDamage() const { return m_lastErrorWasDamage; }

    // For a file from outside, opened read-only: SQLite's advice for untrusted
    // databases (no view, trigger or function of the file's schema trusted,
    // defensive mode), no text or blob longer than `maxLength` bytes, and every
    // statement stopped once `deadline` passes or `stop` is set.
    bool guardAsOutsideFile(qint64 maxLength, QDeadlineTimer deadline, const std::atomic_bool *stop,
                            QString *error);

    static bool isDamage(const QSqlError &error);
    static QString errorText(const QSqlError &error);

private:
    QSqlQuery *prepared(const QString &statement, QString *error);
    bool fail(const QSqlError &error, QString *text);

    QString m_name;
    bool m_open = false;
    bool m_lastErrorWasDamage = false;
    struct Bounds;
    std::unique_ptr<Bounds> m_bounds; // read by SQLite's progress handler while a statement runs
    qint64 m_lastInsertId = 0;
    int m_rowsAffected = 0;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
};

// One transaction on a connection, begun when made. It ends with commit(), or
// is rolled back when it goes out of scope without one, so no early return
// leaves it open.
class SqlTransaction
{
public:
    // Write takes the write lock at once (BEGIN IMMEDIATE): no other writer can
    // come between our read and our write. Read sees one state of the file.
    enum class Kind { Read, Write };

    SqlTransaction(SqlConnection &connection, Kind kind, QString *error = nullptr);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool begun() const { return m_open; }
    // True when everything done inside is in the file.
    bool commit(QString *error = nullptr);

private:
    SqlConnection &m_connection;
    bool m_open = false;
};
