pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// The route table: every move between screens on the shell's stack, the
// welcome screen's included, and every screen after the welcome screen. Kept
// out of AppShell.qml so that those screens' types and modules (particles,
// shapes, …) load after the first frame instead of before it.
QtObject {
    id: routes
    required property AppShell shell
    // Untyped: the alias is the Material StackView, which the linter cannot match.
    readonly property var stack: routes.shell.stack
    readonly property LanguageProvider provider: routes.shell.provider

    // The players of the game under way; a new game drops the last one's.
    property var gamePlayers: null

    function startFromWelcome() {
        routes.stack.replace(routes.setup);
    }

    function openLanguage() {
        routes.stack.push(routes.settings, { firstLaunch: false });
    }

    // Built over several frames before it shows: created at once, the screen
    // (cards, effects, dialogs) would hold the window still for a moment.
    function openHistory(replacing: bool) {
        const incubator = routes.history.incubateObject(routes.shell, {
            visible: false,
            width: routes.stack.width,
            height: routes.stack.height
        }, Qt.Asynchronous);
        const show = () => {
            if (replacing)
                routes.stack.replace(incubator.object);
            else
                routes.stack.push(incubator.object);
        };
        if (incubator.status === Component.Ready)
            show();
        else
            incubator.onStatusChanged = status => {
                if (status === Component.Ready)
                    show();
            };
    }

    function startGame(names, holes: int) {
        routes.gamePlayers = PlayerLists.fromNames(names);
        routes.stack.push(routes.game, { players: routes.gamePlayers, totalRounds: holes });
    }

    // The game an earlier run left unfinished, on the screen that was showing,
    // with the setup screen under it as for any game.
    function resumeGame(offer: UnfinishedGameOffer) {
        routes.gamePlayers = offer.makePlayers();
        routes.stack.replace(null, [routes.setup, offer.announcesPlayoff ? routes.playoff : routes.game,
                                    offer.screenArguments(routes.gamePlayers)]);
    }

    // What takes a game that just ended back to its last shot: only a regular
    // shot can be corrected, so nothing after a playoff hole.
    function reopening(game: GameScreen): var {
        if (game.isPlayoff)
            return null;
        return { startTime: game.engine.gameStartTime, totalRounds: game.totalRounds };
    }
    function reopenGame(players: PlayerList, reopen: var) {
        routes.stack.replace(routes.game, {
            players: players,
            totalRounds: reopen.totalRounds,
            startTime: reopen.startTime,
            resumed: true,
            reopened: true
        });
    }

    readonly property Component settings: Component {
        SettingsScreen {
            id: settings
            provider: routes.provider
            onLanguageChosen: {
                if (settings.firstLaunch)
                    routes.stack.replace(routes.shell.welcome);
                else
                    routes.stack.pop();
            }
            onBackRequested: routes.stack.pop()
        }
    }

    readonly property Component setup: Component {
        SetupScreen {
            provider: routes.provider
            onLanguageRequested: routes.openLanguage()
            onAboutRequested: routes.stack.push(routes.info)
            onHistoryRequested: routes.openHistory(false)
            onStartRequested: (names, holes) => routes.startGame(names, holes)
        }
    }

    readonly property Component game: Component {
        GameScreen {
            id: game
            provider: routes.provider
            onLeaveRequested: {
                if (routes.stack.currentItem === game)
                    routes.stack.pop();
            }
            // Only the screen on show moves the stack: one being left moves nothing.
            onWinnerDecided: (won, winner, date) => {
                if (routes.stack.currentItem === game)
                    routes.stack.replace(routes.winner, {
                        players: game.players,
                        wonInPlayoff: won,
                        playoffWinner: winner,
                        date: date,
                        reopen: routes.reopening(game)
                    });
            }
            onPlayoffRequired: next => {
                if (routes.stack.currentItem === game)
                    routes.stack.replace(routes.playoff, {
                        players: game.players,
                        playoffHole: next,
                        reopen: routes.reopening(game)
                    });
            }
        }
    }

    readonly property Component playoff: Component {
        PlayoffScreen {
            id: playoff
            provider: routes.provider
            onCorrectLastShotRequested: routes.reopenGame(playoff.players, playoff.reopen)
            onStartPlayoffRequested: routes.stack.replace(routes.game, {
                players: playoff.players,
                playoffHole: playoff.playoffHole
            })
        }
    }

    readonly property Component winner: Component {
        WinnerScreen {
            id: winner
            provider: routes.provider
            onClubhouseRequested: routes.openHistory(true)
            onCorrectLastShotRequested: routes.reopenGame(winner.players, winner.reopen)
        }
    }

    readonly property Component history: Component {
        HistoryScreen {
            id: history
            provider: routes.provider
            // The setup screen becomes the only screen.
            onNewGameRequested: routes.stack.replace(null, routes.setup)
            onAboutRequested: routes.stack.push(routes.info)
            onStatisticsRequested: routes.stack.push(routes.statistics)
            onResumeRequested: routes.resumeGame(history.keptGame)
            // Made by openHistory, not by the stack, so the stack does not delete it.
            StackView.onRemoved: history.destroy()
        }
    }

    readonly property Component statistics: Component {
        StatisticsScreen {
            provider: routes.provider
            onBackRequested: byKeyboard => routes.back(byKeyboard)
        }
    }

    // Back to the screen below. After a key, the control that takes the focus
    // there shows its focus ring, as it would had Tab brought it there.
    function back(byKeyboard: bool) {
        routes.stack.pop();
        if (!byKeyboard)
            return;
        const control = routes.shell.Window.activeFocusItem as Control;
        if (control)
            control.focusReason = Qt.TabFocusReason;
    }

    readonly property Component info: Component {
        InfoScreen {
            provider: routes.provider
            onBackRequested: routes.stack.pop()
            onExitRequested: Qt.exit(0)
        }
    }
}
