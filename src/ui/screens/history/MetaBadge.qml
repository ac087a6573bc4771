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
    color: Theme.primaryContainer
    border.width: 1
    border.color: Theme.primaryContainerBorder

    Row {
        id: badgeRow
        anchors.centerIn: parent
        spacing: 6
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 14
            color: Theme.metaBadgeIcon
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: Theme.primary
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
}
