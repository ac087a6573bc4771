pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// The screen stack and every move between screens.
Item {
    id: root
    required property GolfScoreApp app
    readonly property LanguageProvider provider: root.app.provider
    readonly property alias stack: stack

    Material.theme: Material.Light
    Material.primary: Material.Green
    Material.accent: Material.Green

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        focus: true
    }

    // The first screen is decided once; later language changes redraw, never replace.
    Component.onCompleted: {
        if (root.app.isFirstLaunch)
            stack.push(settingsComponent, { firstLaunch: true }, StackView.Immediate);
        else
            stack.push(welcomeComponent, {}, StackView.Immediate);
    }

    // The players of the game under way; a new game drops the last one's.
    property var gamePlayers: null

    function openLanguage() {
        stack.push(settingsComponent, { firstLaunch: false });
    }

    // Built over several frames before it shows: created at once, the screen
    // (cards, effects, dialogs) would hold the window still for a moment.
    function openHistory(replacing: bool) {
        const incubator = historyComponent.incubateObject(root, {
            visible: false,
            width: stack.width,
            height: stack.height
        }, Qt.Asynchronous);
        const show = () => {
            if (replacing)
                stack.replace(incubator.object);
            else
                stack.push(incubator.object);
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
        root.gamePlayers = PlayerLists.fromNames(names);
        stack.push(gameComponent, { players: root.gamePlayers, totalRounds: holes });
    }

    Component {
        id: welcomeComponent
        WelcomeScreen {
            provider: root.provider
            onStartRequested: stack.replace(setupComponent)
            onChangeLanguageRequested: root.openLanguage()
        }
    }

    Component {
        id: settingsComponent
        SettingsScreen {
            id: settings
            provider: root.provider
            onLanguageChosen: {
                if (settings.firstLaunch)
                    stack.replace(welcomeComponent);
                else
                    stack.pop();
            }
            onBackRequested: stack.pop()
        }
    }

    Component {
        id: setupComponent
        SetupScreen {
            provider: root.provider
            onLanguageRequested: root.openLanguage()
            onAboutRequested: stack.push(infoComponent)
            onHistoryRequested: root.openHistory(false)
            onStartRequested: (names, holes) => root.startGame(names, holes)
        }
    }

    Component {
        id: gameComponent
        GameScreen {
            id: game
            provider: root.provider
            onLeaveRequested: {
                if (stack.currentItem === game)
                    stack.pop();
            }
            onWinnerDecided: (won, winner) => stack.replace(winnerComponent, {
                players: game.players,
                wonInPlayoff: won,
                playoffWinner: winner
            })
            onPlayoffRequired: (tied, round, start, regular) => stack.replace(playoffComponent, {
                players: game.players,
                tiedPlayers: tied,
                playoffRound: round,
                startTime: start,
                regularTotalRounds: regular
            })
        }
    }

    Component {
        id: playoffComponent
        PlayoffScreen {
            id: playoff
            provider: root.provider
            onStartPlayoffRequested: stack.replace(gameComponent, {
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

    Component {
        id: winnerComponent
        WinnerScreen {
            provider: root.provider
            onClubhouseRequested: root.openHistory(true)
        }
    }

    Component {
        id: historyComponent
        HistoryScreen {
            id: history
            provider: root.provider
            // Made by openHistory, not by the stack, so the stack does not delete it.
            StackView.onRemoved: history.destroy()
            // The setup screen becomes the only screen.
            onNewGameRequested: stack.replace(null, setupComponent)
            onAboutRequested: stack.push(infoComponent)
        }
    }

    Component {
        id: infoComponent
        InfoScreen {
            provider: root.provider
            onBackRequested: stack.pop()
            onExitRequested: Qt.exit(0)
        }
    }
}
