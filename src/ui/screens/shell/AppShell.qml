pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// The screen stack and its first screen. Where each control leads is the route
// table's (ScreenRoutes.qml); the welcome screen only forwards its requests to it.
Item {
    id: root
    required property GolfScoreApp app
    readonly property LanguageProvider provider: root.app.provider
    readonly property alias stack: stack
    readonly property alias welcome: welcomeComponent
    // The first screen can be shown whole: the window waits for this, so its
    // first frame already holds the welcome picture.
    readonly property bool ready: root.app.isFirstLaunch || root.welcomeSettled
    property bool welcomeSettled: false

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

    // The route table, made at first need or right after the first frame,
    // whichever comes first. Untyped: naming its type here would load the
    // other screens, and the modules they import, with this file.
    property var loadedRoutes: null
    function routes(): var {
        if (!root.loadedRoutes)
            root.loadedRoutes = Qt.createComponent("ScreenRoutes.qml").createObject(root, { shell: root });
        return root.loadedRoutes;
    }
    Connections {
        target: root.Window.window
        enabled: root.loadedRoutes === null
        function onFrameSwapped() {
            preload.start();
        }
    }
    Timer {
        id: preload
        interval: 0
        onTriggered: root.routes()
    }

    // Where a launcher's action asked to begin: "setup" goes as START does (so a
    // kept game in progress is asked about first), "history" over the welcome
    // screen. After the first frame, so the window shows as quickly as ever; on
    // a first launch the language comes first and the request is dropped.
    property string startScreen: ""
    property bool _startScreenOpened: false
    Connections {
        target: root.Window.window
        enabled: root.startScreen !== "" && !root._startScreenOpened
        function onFrameSwapped() {
            openStart.start();
        }
    }
    Timer {
        id: openStart
        interval: 0
        onTriggered: {
            if (root._startScreenOpened || root.app.isFirstLaunch)
                return;
            root._startScreenOpened = true;
            const welcome = stack.currentItem as WelcomeScreen;
            if (root.startScreen === "history")
                root.routes().openHistory(false);
            else if (root.startScreen === "setup" && welcome)
                welcome.requestStart();
        }
    }

    // For callers outside the screens (the history benchmark).
    function openHistory(replacing: bool) {
        root.routes().openHistory(replacing);
    }

    Component {
        id: welcomeComponent
        WelcomeScreen {
            id: welcome
            provider: root.provider
            onStartRequested: root.routes().startFromWelcome()
            onChangeLanguageRequested: root.routes().openLanguage()
            onResumeRequested: root.routes().resumeGame(welcome.offer)
            onPictureSettledChanged: if (welcome.pictureSettled) root.welcomeSettled = true
            Component.onCompleted: if (welcome.pictureSettled) root.welcomeSettled = true
        }
    }
}
