#pragma once

#include "sqlconnection.h"

#include <QString>

#include <functional>

// The history's SQLite file and its connection: WAL and the pragmas, the
// checks that the file is a whole database, and keeping a damaged one aside
// so that an empty history can start in its place. A file made by a newer
// build is opened read-only and never written.
class DatabaseFile
{
public:
    explicit DatabaseFile(const QString &path);

    QString path() const { return m_path; }
    SqlConnection &connection() { return m_connection; }
    bool isOpen() const { return m_connection.isOpen(); }
    bool isReadOnly() const { return m_readOnly; }

    // Opens the connection; a file plainly damaged is kept aside first, and
    // without a check runner the quick check runs here too.
    bool open();
    void close() { m_connection.close(); }
    // Keeps the file (with its log and index) under a dated name, then tells the handler.
    void keepAside(const QString &reason);

    // Called once the file was found damaged and kept aside.
    void setReplacedHandler(std::function<void()> handler) { m_replaced = std::move(handler); }
    // With a runner, the quick check of a file just opened is handed to it, to
    // run elsewhere through quickCheck(), instead of holding up the first
    // reader (a large history takes a second or more); without one it runs here.
    void setCheckRunner(std::function<void(const QString &path)> runner) { m_checkRunner = std::move(runner); }
    // Hands the quick check to the runner, if there is one.
    void startQuickCheck();
    // SQLite's quick check of the file at `path` through a read-only
    // connection of its own: the first problem found, or empty.
    static QString quickCheck(const QString &path);

private:
    bool openConnection();
    // A reason when the file is plainly no database or cut short, else empty.
    QString damage() const;

    QString m_path;
    SqlConnection m_connection;
    bool m_readOnly = false;
    std::function<void()> m_replaced;
    std::function<void(const QString &)> m_checkRunner;
};
