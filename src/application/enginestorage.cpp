/*
 * Hangs a guarded pointer to the store on the QML engine as a dynamic property and finds it again
 * through the engine that made an object.
 */
#include "enginestorage.h"

#include "storage/storage.h"

#include <QPointer>
#include <QQmlEngine>

namespace {

// An engine's dynamic property: it lives and dies with the engine.
constexpr char storageProperty[] = "marrowbyTrevantoStorage";

} // namespace

namespace EngineStorage {

void attach(QQmlEngine &engine, Storage *storage)
{
    engine.setProperty(storageProperty, QVariant::fromValue(QPointer<QObject>(storage)));
}

Storage *of(const QObject *object)
{
    return of(object ? qmlEngine(object) : nullptr);
}

Storage *of(const QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    // A property never set and a store already destroyed both come out as null.
    return qobject_cast<Storage *>(engine->property(storageProperty).value<QPointer<QObject>>().data());
}

} // namespace EngineStorage

Storage *StoreLink::get() const
{
    return m_storage ? m_storage.data() : EngineStorage::of(m_owner);
}
