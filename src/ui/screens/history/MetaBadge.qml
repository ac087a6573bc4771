pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// An icon and a text in a pill, as wide as its content.
Rectangle {
    id: root
    property string icon
    property string text

    implicitWidth: badgeRow.implicitWidth + 24
    implicitHeight: badgeRow.implicitHeight + 10
    radius: 20
    color: "#FFE8F5E9"
    border.width: 1
    border.color: "#FFA5D6A7"

    Row {
        id: badgeRow
        anchors.centerIn: parent
        spacing: 6
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 14
            color: "#FF43A047"
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: "#FF388E3C"
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
}
