#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

// One background thread for small store chores (forgetting and reading the
// last session), run in the order they were asked for. A large store takes
// seconds to parse or rewrite, which must not hold the window still.
namespace StoreQueue {

QThreadPool &pool();

template<typename Work>
auto run(Work work) -> QFuture<decltype(work())>
{
    using Result = decltype(work());
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    pool().start([promise, work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            work();
        } else {
            promise->addResult(work());
        }
        promise->finish();
    });
    return future;
}

// The same, then `done(result)` on `context`'s thread, always from its event
// loop (never inside this call), and not at all once `context` is gone.
template<typename Work, typename Done>
void run(QObject *context, Work work, Done done)
{
    using Result = decltype(work());
    run(std::move(work)).then(context, [context, done = std::move(done)](Result result) {
        QMetaObject::invokeMethod(context, [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

// Waits for everything asked so far (tests, and the end of the process).
void drain();

} // namespace StoreQueue
