#include "storage.h"

#include "historydatabase.h"
#include "preferencestore.h"

#include "platform/storefolder.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

using namespace Qt::StringLiterals;

Storage::Storage(const QString &folder, QObject *parent)
    : QObject(parent),
      m_folder(folder),
      m_thread(new QThread),
      m_worker(new QObject),
      m_database(std::make_unique<HistoryDatabase>(historyPath(), preferencesPath()))
{
    // Before anything reads the preferences: a killed write may have left the file elsewhere.
    PreferenceStore::tidyAfterInterruptedWrites(preferencesPath());
    m_thread->setObjectName(u"store"_s);
    m_worker->moveToThread(m_thread);
    m_database->setReplacedHandler([this] { deliver([this] { Q_EMIT historyReplaced(); }); });
    m_checks.setMaxThreadCount(1);
    m_aside.setMaxThreadCount(1);
    m_database->setCheckRunner([this](const QString &path) {
        m_checks.start([this, path] {
            if (const QString problem = HistoryDatabase::quickCheck(path); !problem.isEmpty())
                post([problem](HistoryDatabase &db) { db.replaceDamaged(problem); });
        });
    });
    m_thread->start();
}

Storage::~Storage()
{
    m_closing = true; // a file being read from outside stops at its next step
    m_aside.waitForDone();
    m_checks.waitForDone(); // a damage it finds is still dealt with below
    // Chores run in order, so this one comes after everything asked before.
    QMetaObject::invokeMethod(m_worker, [this] {
        m_database.reset(); // the connection closes on the thread that opened it
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    m_thread->wait();
    m_checks.waitForDone(); // one started by the last chores; what it asks for is dropped
    // Results still on their way are handed over now.
    if (thread() == QThread::currentThread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_worker;
    delete m_thread;
}

QString Storage::defaultFolder()
{
    return StoreFolder::path();
}


QString Storage::preferencesPath() const
{
    return m_folder + u"/preferences.ini"_s;
}

QString Storage::historyPath() const
{
    return m_folder + u"/history.sqlite"_s;
}

void Storage::post(std::function<void(HistoryDatabase &)> chore)
{
    QMetaObject::invokeMethod(m_worker, [this, chore = std::move(chore)] { chore(*m_database); },
                              Qt::QueuedConnection);
}

void Storage::deliver(std::function<void()> then)
{
    QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
}

void Storage::wait()
{
    QSemaphore done;
    QMetaObject::invokeMethod(m_worker, [&done] { done.release(); }, Qt::QueuedConnection);
    done.acquire();
}
