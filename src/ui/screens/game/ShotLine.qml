pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One shot in an open leaderboard row: hole, label and points; in a regular
// game a tap asks to correct it.
PlainButton {
    id: line
    required property bool isPlayoff
    required property int index
    required property var modelData
    property Player player

    // Tapped: correct this entry (k is its place, 0 the newest).
    signal correctionRequested(Player player, int k)

    width: parent ? parent.width : 0
    height: 32
    enabled: !line.isPlayoff
    focusPolicy: line.isPlayoff ? Qt.NoFocus : Qt.StrongFocus
    text: qsTrId("hole") + " " + line.modelData.shot + ", " + line.modelData.label + ", "
          + line.modelData.pointsText
    Accessible.name: line.text
    onClicked: line.correctionRequested(line.player, line.index)

    background: Rectangle {
        color: line.down || line.visualFocus ? Theme.surfaceHover : Theme.transparent
        radius: 8
    }
    contentItem: RowLayout {
        spacing: 8
        Text {
            Layout.leftMargin: 10
            text: qsTrId("hole") + " " + line.modelData.shot
            font.pixelSize: 13
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: line.modelData.label
            textFormat: Text.PlainText
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Text {
            text: line.modelData.pointsText
            font.pixelSize: 13
            font.bold: true
            color: Theme.shotColor(line.modelData.points)
        }
        MaterialIcon {
            Layout.rightMargin: 10
            visible: !line.isPlayoff
            icon: Icons.edit
            size: 14
            color: Theme.textDisabled
        }
        Item {
            visible: line.isPlayoff
            implicitWidth: 2
        }
    }
}
