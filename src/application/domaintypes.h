#pragma once

// QML names for the rules' own types, which stay free of any QML dependency.

#include "domain/gameengine.h"
#include "domain/player.h"
#include "domain/playerlist.h"

#include <QtQml/qqml.h>

struct PlayerForeign
{
    Q_GADGET
    QML_FOREIGN(Player)
    QML_NAMED_ELEMENT(Player)
    QML_UNCREATABLE("Made by the setup screen")
};

struct PlayerListForeign
{
    Q_GADGET
    QML_FOREIGN(PlayerList)
    QML_NAMED_ELEMENT(PlayerList)
    QML_UNCREATABLE("Made by PlayerLists.fromNames")
};

// PlayerLists.fromNames(names) makes the players of a new game.
struct PlayerListFactoryForeign
{
    Q_GADGET
    QML_FOREIGN(PlayerListFactory)
    QML_NAMED_ELEMENT(PlayerLists)
    QML_SINGLETON
};

struct GameEngineForeign
{
    Q_GADGET
    QML_FOREIGN(GameEngine)
    QML_NAMED_ELEMENT(GameEngine)
    QML_UNCREATABLE("Made by GameController")
};

// A game screen's start as a value QML holds: a playoff hole goes from the
// engine that called it, through the announcement, to the screen that plays it.
struct GameStartForeign
{
    Q_GADGET
    QML_FOREIGN(GameStart)
    QML_VALUE_TYPE(gameStart)
};
