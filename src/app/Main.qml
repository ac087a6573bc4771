pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// The one window. Its size, place and stacking are set from C++ before it shows.
ApplicationWindow {
    id: root
    required property GolfScoreApp app

    title: "Marrowby Trevanto"
    width: 424
    height: 960
    minimumWidth: 424
    minimumHeight: 960
    visible: false

    Material.theme: Material.Light
    Material.primary: Material.Green
    Material.accent: Material.Green

    AppShell {
        anchors.fill: parent
        app: root.app
        focus: true
    }
}
