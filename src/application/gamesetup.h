#pragma once

#include "domain/gamelimits.h"
#include "enginestorage.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

class Storage;

// The setup screen's rules: reading the holes field, the names that make a
// game, and the last finished game's names and holes.
class GameSetup : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int defaultHoles = GameLimits::defaultHoles;
    static constexpr int minHoles = GameLimits::minHoles;
    static constexpr int maxHoles = GameLimits::maxHoles;

    using QObject::QObject;

    // The field read as a decimal integer; 9 when it is not one.
    Q_INVOKABLE static int holesFromText(const QString &text);
    // True when the text is an integer from 1 to 36.
    Q_INVOKABLE static bool isHolesInRange(const QString &text);
    // What confirming the field makes of it: non-integers and values below 1
    // become "1", values above 36 become "36", others stay as typed.
    Q_INVOKABLE static QString confirmedHoles(const QString &text);
    // The names a game starts with: trimmed, blank ones left out, in row order.
    static QStringList playerNames(const QStringList &fields);
    // PLAY: asks for a game with the names of the fields and the holes of the
    // field: 9 when it is no integer, else brought into 1..36 as confirming
    // would. Nothing happens when no name is left.
    Q_INVOKABLE void startGame(const QStringList &fields, const QString &holesText);

    // Reads the last session and answers with lastSessionLoaded once the
    // caller has finished drawing.
    Q_INVOKABLE void loadLastSession();

    // For tests: another storage than the engine's.
    void setStorage(Storage *storage) { m_store.set(storage); }

Q_SIGNALS:
    // `names` is empty when none were stored: the rows are then left as they are.
    void lastSessionLoaded(const QStringList &names, bool hasNames, int holes);
    void gameRequested(const QStringList &names, int holes);

private:
    Storage *storage() const { return m_store.get(); }

    StoreLink m_store{this};
};
