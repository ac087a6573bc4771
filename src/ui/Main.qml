pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// The one window. Its size, place and stacking are set from C++ before it shows.
ApplicationWindow {
    id: root
    required property GolfScoreApp app
    // The screen a launcher's action asked for ("setup", "history"), opened after the first frame.
    property string startScreen: ""

    title: "Marrowby Trevanto"
    width: 424
    height: 960
    minimumWidth: 424
    minimumHeight: 960
    visible: false

    // The style gives its controls Roboto alone; with the application's font
    // they draw emoji in names with the colour emoji font, as plain texts do.
    // (qmllint knows Qt.application only as Qt QML describes it, without the
    // font that Qt Quick adds.)
    // qmllint disable type
    font: Qt.application.font
    // qmllint enable type

    Material.theme: Material.Light
    Material.primary: Material.Green
    Material.accent: Material.Green

    // Shown once the first screen is whole (see AppSetup::showWhenReady).
    readonly property bool ready: shell.ready
    // The welcome screen's own green, should any part of the window be drawn before it.
    color: Theme.welcomeBackground

    AppShell {
        id: shell
        anchors.fill: parent
        app: root.app
        startScreen: root.startScreen
        focus: true
    }
}
