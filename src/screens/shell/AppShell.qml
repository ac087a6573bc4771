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
    readonly property alias welcome: welcomeComponent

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
            stack.push(root.routes().settings, { firstLaunch: true }, StackView.Immediate);
        else
            stack.push(welcomeComponent, {}, StackView.Immediate);
    }

    // The route table to every other screen, made at first need or right after
    // the first frame, whichever comes first. Untyped: naming its type here
    // would load the other screens with this file.
    property var _routes: null
    function routes(): var {
        if (!root._routes)
            root._routes = Qt.createComponent("ScreenRoutes.qml").createObject(root, { shell: root });
        return root._routes;
    }
    Connections {
        target: root.Window.window
        enabled: root._routes === null
        function onFrameSwapped() {
            preload.start();
        }
    }
    Timer {
        id: preload
        interval: 0
        onTriggered: root.routes()
    }

    // The players of the game under way; a new game drops the last one's.
    property var gamePlayers: null

    function openLanguage() {
        stack.push(root.routes().settings, { firstLaunch: false });
    }

    // Built over several frames before it shows: created at once, the screen
    // (cards, effects, dialogs) would hold the window still for a moment.
    function openHistory(replacing: bool) {
        const incubator = root.routes().history.incubateObject(root, {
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
        stack.push(root.routes().game, { players: root.gamePlayers, totalRounds: holes });
    }

    // The game an earlier run left unfinished, on the screen that was showing,
    // with the setup screen under it as for any game.
    function resumeGame(offer: UnfinishedGameOffer) {
        const players = offer.makePlayers();
        const routes = root.routes();
        root.gamePlayers = players;
        stack.replace(null, [routes.setup, offer.announcesPlayoff ? routes.playoff : routes.game,
                             offer.screenArguments(players)]);
    }

    Component {
        id: welcomeComponent
        WelcomeScreen {
            id: welcome
            provider: root.provider
            onStartRequested: stack.replace(root.routes().setup)
            onChangeLanguageRequested: root.openLanguage()
            onResumeRequested: root.resumeGame(welcome.offer)
        }
    }
}
