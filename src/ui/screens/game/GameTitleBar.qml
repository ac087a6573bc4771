pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// The game screen's title bar: back arrow, the golf icon of a playoff and the title.
ToolBar {
    id: root
    required property GameScheme scheme
    required property bool isPlayoff
    required property string title
    required property string backText

    signal backRequested

    Material.background: root.scheme.titleBar
    Material.foreground: Theme.onColor
    RowLayout {
        anchors.fill: parent
        spacing: 0
        IconToolButton {
            objectName: "backButton"
            glyph: Icons.arrowBack
            text: root.backText
            onClicked: root.backRequested()
        }
        MaterialIcon {
            visible: root.isPlayoff
            icon: Icons.golfCourse
            size: 20
            color: Theme.onColor
        }
        Label {
            objectName: "gameTitle"
            Layout.fillWidth: true
            Layout.leftMargin: root.isPlayoff ? 8 : 4
            text: root.title
            font.pixelSize: root.isPlayoff ? 16 : 20
            font.weight: root.isPlayoff ? Font.Bold : Font.Medium
            elide: Label.ElideRight
        }
    }
}
