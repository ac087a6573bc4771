/*
 * Registers the core classes with QML from outside. Each wrapper names a class through
 * QML_FOREIGN, or a namespace through QML_FOREIGN_NAMESPACE, and gives it the name QML uses; the
 * wrappers hold no data or behaviour. The macros beside the name decide whether QML may create the
 * type, only refer to it, or share one instance per engine.
 */
#pragma once

// QML names for the core types, which stay free of any QML dependency.

#include "application/gamecontroller.h"
#include "application/gamescreenstate.h"
#include "application/gamesetup.h"
#include "application/historyformat.h"
#include "application/historymodel.h"
#include "application/historystore.h"
#include "application/historytransfer.h"
#include "application/leaderboardmodel.h"
#include "domain/player.h"
#include "domain/playerlist.h"
#include "application/scoringbuttons.h"
#include "application/shotchoicemodel.h"
#include "application/tone.h"
#include "application/statisticsmodel.h"
#include "application/unfinishedgameoffer.h"
#include "application/winnerboard.h"
#include "l10n/applocalizations.h"
#include "application/urlopener.h"

#include <QtQml/qqml.h>

struct AppLocalizationsForeign
{
    // Q_GADGET gives the wrapper the meta-object that carries the QML macros, without making it a
    // QObject. The quoted reason below is the error QML reports when a document tries to create
    // the type.
    Q_GADGET
    QML_FOREIGN(AppLocalizations)
    QML_NAMED_ELEMENT(AppLocalizations)
    QML_UNCREATABLE("Read through LanguageProvider")
};

struct PlayerForeign
{
    // Uncreatable types are still registered so that QML can name them, for instance as the type
    // of a property.
    Q_GADGET
    QML_FOREIGN(Player)
    QML_NAMED_ELEMENT(Player)
    QML_UNCREATABLE("Made by the setup screen")
};

struct UnfinishedGameOfferForeign
{
    // With no QML_UNCREATABLE here, a QML document can declare this object itself, which needs a
    // class that can be built without arguments.
    Q_GADGET
    QML_FOREIGN(UnfinishedGameOffer)
    QML_NAMED_ELEMENT(UnfinishedGameOffer)
};

struct HistoryStoreForeign
{
    Q_GADGET
    QML_FOREIGN(HistoryStore)
    QML_NAMED_ELEMENT(HistoryStore)
};

struct GameSetupForeign
{
    Q_GADGET
    QML_FOREIGN(GameSetup)
    QML_NAMED_ELEMENT(GameSetup)
};

struct UrlOpenerForeign
{
    // Registering the base type lets a QML property of type UrlOpener hold a subclass such as
    // DesktopUrlOpener.
    Q_GADGET
    QML_FOREIGN(UrlOpener)
    QML_NAMED_ELEMENT(UrlOpener)
    QML_UNCREATABLE("Replaced through AboutInfo.urlOpener")
};

struct ShotChoiceModelForeign
{
    Q_GADGET
    QML_FOREIGN(ShotChoiceModel)
    QML_NAMED_ELEMENT(ShotChoiceModel)
};

struct LeaderboardModelForeign
{
    Q_GADGET
    QML_FOREIGN(LeaderboardModel)
    QML_NAMED_ELEMENT(LeaderboardModel)
    QML_UNCREATABLE("Read through GameScreenState.leaderboard")
};

// ScoringButtons.button(key): what a scoring button shows for its category.
struct ScoringButtonsForeign
{
    // A singleton: the engine makes one instance, and QML calls it by name without declaring an
    // object.
    Q_GADGET
    QML_FOREIGN(ScoringButtons)
    QML_NAMED_ELEMENT(ScoringButtons)
    QML_SINGLETON
};

// Tone.Good, Tone.Bad, ...: what a value means; Theme.toneColor gives its colour.
namespace ToneForeign {
// A namespace cannot be wrapped by a struct with QML_FOREIGN, so it takes Q_NAMESPACE and the
// namespace form of the macro.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Tone)
QML_NAMED_ELEMENT(Tone)
} // namespace ToneForeign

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
    // The QML name differs from the class: PlayerListFactory is written PlayerLists in QML, and
    // renaming one does not rename the other.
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
struct GameControllerForeign
{
    Q_GADGET
    QML_FOREIGN(GameController)
    QML_NAMED_ELEMENT(GameController)
};

struct GameScreenStateForeign
{
    Q_GADGET
    QML_FOREIGN(GameScreenState)
    QML_NAMED_ELEMENT(GameScreenState)
};

struct HistoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(HistoryModel)
    QML_NAMED_ELEMENT(HistoryModel)
};

struct StatisticsModelForeign
{
    Q_GADGET
    QML_FOREIGN(StatisticsModel)
    QML_NAMED_ELEMENT(StatisticsModel)
};

// The history screen's formatters: scores, durations, counts, colours, ranks.
struct HistoryFormatForeign
{
    // Here too the names differ: the class is HistoryFormatter, the QML name HistoryFormat.
    Q_GADGET
    QML_FOREIGN(HistoryFormatter)
    QML_NAMED_ELEMENT(HistoryFormat)
    QML_SINGLETON
};

struct WinnerBoardForeign
{
    Q_GADGET
    QML_FOREIGN(WinnerBoard)
    QML_NAMED_ELEMENT(WinnerBoard)
};

struct HistoryTransferForeign
{
    Q_GADGET
    QML_FOREIGN(HistoryTransfer)
    QML_NAMED_ELEMENT(HistoryTransfer)
};
