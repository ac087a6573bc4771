#include "storequeue.h"

namespace StoreQueue {

QThreadPool &pool()
{
    static QThreadPool *serial = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(1); // one at a time keeps them in order
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return *serial;
}

void drain()
{
    pool().waitForDone();
}

} // namespace StoreQueue
