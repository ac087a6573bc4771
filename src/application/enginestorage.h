#pragma once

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
