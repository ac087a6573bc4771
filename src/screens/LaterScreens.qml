pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// Every screen after the welcome screen, for the shell's stack. Kept out of
// AppShell.qml so that their types and modules (particles, shapes, …) load
// after the first frame instead of before it.
QtObject {
    id: screens
    required property AppShell shell
    // Untyped: the alias is the Material StackView, which the linter cannot match.
    readonly property var stack: screens.shell.stack
    readonly property LanguageProvider provider: screens.shell.provider

    readonly property Component settings: Component {
        SettingsScreen {
            id: settings
            provider: screens.provider
            onLanguageChosen: {
                if (settings.firstLaunch)
                    screens.stack.replace(screens.shell.welcome);
                else
                    screens.stack.pop();
            }
            onBackRequested: screens.stack.pop()
        }
    }

    readonly property Component setup: Component {
        SetupScreen {
            provider: screens.provider
            onLanguageRequested: screens.shell.openLanguage()
            onAboutRequested: screens.stack.push(screens.info)
            onHistoryRequested: screens.shell.openHistory(false)
            onStartRequested: (names, holes) => screens.shell.startGame(names, holes)
        }
    }

    readonly property Component game: Component {
        GameScreen {
            id: game
            provider: screens.provider
            onLeaveRequested: {
                if (screens.stack.currentItem === game)
                    screens.stack.pop();
            }
            // Only the screen on show moves the stack: one being left moves nothing.
            onWinnerDecided: (won, winner) => {
                if (screens.stack.currentItem === game)
                    screens.stack.replace(screens.winner, {
                        players: game.players,
                        wonInPlayoff: won,
                        playoffWinner: winner
                    });
            }
            onPlayoffRequired: (tied, round, start, regular) => {
                if (screens.stack.currentItem === game)
                    screens.stack.replace(screens.playoff, {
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
            provider: screens.provider
            onStartPlayoffRequested: screens.stack.replace(screens.game, {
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
            provider: screens.provider
            onClubhouseRequested: screens.shell.openHistory(true)
        }
    }

    readonly property Component history: Component {
        HistoryScreen {
            id: history
            provider: screens.provider
            // The setup screen becomes the only screen.
            onNewGameRequested: screens.stack.replace(null, screens.setup)
            onAboutRequested: screens.stack.push(screens.info)
            // Made by openHistory, not by the stack, so the stack does not delete it.
            StackView.onRemoved: history.destroy()
        }
    }

    readonly property Component info: Component {
        InfoScreen {
            provider: screens.provider
            onBackRequested: screens.stack.pop()
            onExitRequested: Qt.exit(0)
        }
    }
}
