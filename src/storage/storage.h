#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class HistoryDatabase;
class QThread;

// Where everything the application remembers is kept: the preference file and
// the history database, side by side in one folder.
//
// Thread policy: every read and write of either file runs on the store's own
// thread, one chore at a time in the order they were asked for. A chore's
// result comes back on the thread that made this object (the window's
// thread), through its event loop and never inside the call that asked. Log
// lines are written where they happen.
//
// The application makes one at start and hands it to whatever reads or
// writes the history; tests make their own.
class Storage : public QObject
{
    Q_OBJECT

public:
    explicit Storage(const QString &folder, QObject *parent = nullptr);
    // Runs every chore asked for so far, closes the database, stops the thread.
    ~Storage() override;

    // The user's folder for this program on this system (StoreFolder::path()).
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    QString preferencesPath() const;
    QString historyPath() const;

    // Runs `work(database)` on the store thread. The database opens on first
    // use of one of its parts: db.games(), db.statistics(), db.gameInProgress().
    template<typename Work>
    void run(Work work)
    {
        post([work = std::move(work)](HistoryDatabase &db) mutable { work(db); });
    }

    // The same, then `done(result)` on this object's thread, and not at all
    // once `context` is gone.
    template<typename Work, typename Done>
    void run(QObject *context, Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &, HistoryDatabase &>;
        QPointer<QObject> guard(context);
        post([this, guard, work = std::move(work), done = std::move(done)](HistoryDatabase &db) mutable {
            if constexpr (std::is_void_v<Result>) {
                work(db);
                deliver([guard, done] {
                    if (guard)
                        done();
                });
            } else {
                auto result = std::make_shared<Result>(work(db));
                deliver([guard, done, result] {
                    if (guard)
                        done(*result);
                });
            }
        });
    }

    // Runs `work(stop)` on a thread of its own beside the store thread, for
    // reading a file from outside without holding up the history; `stop` is
    // set once this object is going. `done(result)` follows on this object's
    // thread, and not at all once `context` is gone.
    template<typename Work, typename Done>
    void runAside(QObject *context, Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &, const std::atomic_bool &>;
        QPointer<QObject> guard(context);
        m_aside.start([this, guard, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(work(m_closing));
            deliver([guard, done, result] {
                if (guard)
                    done(*result);
            });
        });
    }

    // Blocks until every chore asked for so far has run (tests, benchmarks).
    void wait();

Q_SIGNALS:
    // The history database was found damaged, kept aside and started anew.
    void historyReplaced();

private:
    void post(std::function<void(HistoryDatabase &)> chore);
    // Queues `then` on this object's thread.
    void deliver(std::function<void()> then);

    QString m_folder;
    QThread *m_thread;
    QObject *m_worker; // lives on m_thread; chores are queued to it
    std::unique_ptr<HistoryDatabase> m_database; // used on m_thread only
    QThreadPool m_checks; // the database's quick check, beside the store thread
    QThreadPool m_aside; // files from outside, read one at a time
    std::atomic_bool m_closing = false;
};
