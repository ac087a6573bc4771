#pragma once

#include <QPointer>

class QObject;
class QQmlEngine;
class Storage;

// The store behind the screens of one QML engine. The application hands it to
// its engine before the first screen is made; the models and controllers the
// screens make find it through the engine that made them, so nothing reaches
// the history through a global.
namespace EngineStorage {

void attach(QQmlEngine &engine, Storage *storage);

// The store of the engine that made `object`, or null (made outside QML, or
// an engine without one).
Storage *of(const QObject *object);
// The store of `engine` itself.
Storage *of(const QQmlEngine *engine);

} // namespace EngineStorage

// The store a QML-made object works with: the one handed in (tests), else
// the one of the engine that made its owner.
class StoreLink
{
public:
    explicit StoreLink(const QObject *owner) : m_owner(owner) {}

    void set(Storage *storage) { m_storage = storage; }
    Storage *get() const;

private:
    const QObject *m_owner;
    QPointer<Storage> m_storage;
};
