#include "databasefile.h"

#include "debuglog.h"
#include "fileaside.h"
#include "migrations.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

quint32 bigEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The first problem SQLite's quick check finds through `connection`, or empty.
QString check(SqlConnection &connection)
{
    QStringList found;
    QString error;
    if (!connection.run(u"PRAGMA quick_check"_s, {}, &error,
                        [&found](const QSqlQuery &query) { found << query.value(0).toString(); }))
        return connection.lastErrorWasDamage() ? error : QString();
    if (found.isEmpty() || found.first() == u"ok"_s)
        return {};
    // The first finding, past the heading that names the database.
    const QStringList lines = found.first().split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (!line.startsWith(u"***"_s))
            return u"quick check: "_s + line;
    return u"quick check: "_s + lines.value(0);
}

} // namespace

DatabaseFile::DatabaseFile(const QString &path)
    : m_path(path),
      m_connection(u"history-"_s + QString::number(quintptr(this), 16))
{
}

bool DatabaseFile::openConnection()
{
    QString error;
    m_readOnly = false;
    // A second running instance waits for the other's write instead of failing.
    if (!m_connection.open(m_path, u"QSQLITE_BUSY_TIMEOUT=10000"_s, &error)) {
        qCWarning(lcHistory).noquote() << u"ERROR opening history: "_s + error;
        return false;
    }
    // Read before anything is written: a newer build's file stays as it is.
    const QVariant version = m_connection.value(u"PRAGMA user_version"_s, {}, &error);
    if (version.isValid() && version.toInt() > Migrations::current) {
        qCWarning(lcHistory).noquote()
            << u"ERROR opening history: %1 is of version %2, newer than this build knows (%3); it is only read"_s
                   .arg(m_path)
                   .arg(version.toInt())
                   .arg(Migrations::current);
        if (m_connection.open(m_path, u"QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY"_s, &error)) {
            m_readOnly = true;
            return true;
        }
        qCWarning(lcHistory).noquote() << u"ERROR opening history: "_s + error;
        return false;
    }
    // WAL: readers never wait for a writer; FULL: a committed game survives a
    // power cut. On macOS only F_FULLFSYNC makes the drive write its cache out
    // (a plain fsync does not); the other systems have no such call, and
    // SQLite ignores the setting there.
    if (m_connection.run(u"PRAGMA journal_mode=WAL"_s, {}, &error)
        && m_connection.run(u"PRAGMA synchronous=FULL"_s, {}, &error)
        && m_connection.run(u"PRAGMA fullfsync=ON"_s, {}, &error))
        return true;
    qCWarning(lcHistory).noquote() << u"ERROR opening history: "_s + error;
    m_connection.close();
    return false;
}

bool DatabaseFile::open()
{
    if (isOpen())
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        qCWarning(lcHistory).noquote() << u"ERROR opening history: cannot make the folder of "_s + m_path;
        return false;
    }
    if (QFileInfo::exists(m_path)) {
        if (const QString reason = damage(); !reason.isEmpty())
            keepAside(reason);
    }
    if (!openConnection())
        return false;
    if (!m_checkRunner) {
        if (const QString problem = check(m_connection); !problem.isEmpty()) {
            close();
            keepAside(problem);
            return openConnection();
        }
    }
    return true;
}

void DatabaseFile::startQuickCheck()
{
    if (m_checkRunner)
        m_checkRunner(m_path);
}

QString DatabaseFile::quickCheck(const QString &path)
{
    static QAtomicInt serial;
    SqlConnection connection(u"history-check-"_s + QString::number(serial.fetchAndAddRelaxed(1)));
    if (!connection.open(path, u"QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY"_s, nullptr))
        return {};
    return check(connection);
}

QString DatabaseFile::damage() const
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

void DatabaseFile::keepAside(const QString &reason)
{
    const FileAside::Kept kept = FileAside::move(m_path, FileAside::dated(m_path + u".damaged-"_s));
    if (!kept.ok) {
        qCWarning(lcHistory).noquote()
            << u"ERROR keeping the damaged history database %1 (%2) as %3"_s.arg(m_path, reason, kept.target);
        return;
    }
    // The log and its index belong to the damaged file, not to the new one.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        if (QFile::exists(m_path + suffix) && !QFile::rename(m_path + suffix, kept.target + suffix))
            qCWarning(lcHistory).noquote() << u"ERROR keeping %1 as %2"_s.arg(m_path + suffix, kept.target + suffix);
    }
    qCWarning(lcHistory).noquote()
        << u"Kept the damaged history database (%1) as %2; starting an empty history"_s.arg(reason, kept.target);
    if (m_replaced)
        m_replaced();
}
