pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// The route table: every screen after the welcome screen and where each of
// its controls leads on the shell's stack. Kept out of AppShell.qml so that
// their types and modules (particles, shapes, …) load after the first frame
// instead of before it.
QtObject {
    id: routes
    required property AppShell shell
    // Untyped: the alias is the Material StackView, which the linter cannot match.
    readonly property var stack: routes.shell.stack
    readonly property LanguageProvider provider: routes.shell.provider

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
            onLanguageRequested: routes.shell.openLanguage()
            onAboutRequested: routes.stack.push(routes.info)
            onHistoryRequested: routes.shell.openHistory(false)
            onStartRequested: (names, holes) => routes.shell.startGame(names, holes)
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
            onWinnerDecided: (won, winner) => {
                if (routes.stack.currentItem === game)
                    routes.stack.replace(routes.winner, {
                        players: game.players,
                        wonInPlayoff: won,
                        playoffWinner: winner
                    });
            }
            onPlayoffRequired: (tied, round, start, regular) => {
                if (routes.stack.currentItem === game)
                    routes.stack.replace(routes.playoff, {
                        players: game.players,
                        tiedPlayers: tied,
                        playoffRound: round,
                        startTime: start,
                        regularTotalRounds: regular
                    });
            }
        }
    }

    readonly property Component playoff: Component {
        PlayoffScreen {
            id: playoff
            provider: routes.provider
            onStartPlayoffRequested: routes.stack.replace(routes.game, {
                players: playoff.players,
                totalRounds: 1,
                isPlayoff: true,
                playoffRound: playoff.playoffRound,
                activePlayers: playoff.tiedPlayers,
                startTime: playoff.startTime,
                regularTotalRounds: playoff.regularTotalRounds
            })
        }
    }

    readonly property Component winner: Component {
        WinnerScreen {
            provider: routes.provider
            onClubhouseRequested: routes.shell.openHistory(true)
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
            // Made by openHistory, not by the stack, so the stack does not delete it.
            StackView.onRemoved: history.destroy()
        }
    }

    readonly property Component statistics: Component {
        StatisticsScreen {
            provider: routes.provider
            onBackRequested: routes.stack.pop()
        }
    }

    readonly property Component info: Component {
        InfoScreen {
            provider: routes.provider
            onBackRequested: routes.stack.pop()
            onExitRequested: Qt.exit(0)
        }
    }
}
