pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One shot in a player's sheet: hole number, playoff tag, label and points,
// every other row tinted.
Rectangle {
    id: root
    objectName: "shotRow"
    required property var modelData
    required property int index
    readonly property bool playoff: root.modelData.playoff

    height: 56
    radius: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTrId("hole") + " " + root.modelData.shot
                     + (root.playoff ? ", " + root.modelData.playoffTag : "")
                     + ", " + root.modelData.label + ", " + root.modelData.pointsText
    color: root.index % 2 !== 0 ? Theme.transparent
           : root.playoff ? Theme.shotRowTintPlayoff : Theme.shotRowTint

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: root.playoff ? Theme.recordPlayoffFill : Theme.primaryContainer
            border.width: 1
            border.color: root.playoff ? Theme.playoffBorder : Theme.primaryContainerBorder
            Label {
                objectName: "shotNumber"
                anchors.centerIn: parent
                text: root.modelData.shot
                color: root.playoff ? Theme.playoffMark : Theme.primary
                font.bold: true
                font.pixelSize: 15
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Rectangle {
                visible: root.playoff
                implicitWidth: tagRow.implicitWidth + 12
                implicitHeight: tagRow.implicitHeight + 4
                radius: 6
                color: Theme.recordPlayoffFill
                border.width: 1
                border.color: Theme.playoffBorder
                Row {
                    id: tagRow
                    anchors.centerIn: parent
                    spacing: 3
                    MaterialIcon {
                        icon: Icons.sportsGolf
                        size: 10
                        color: Theme.recordPlayoffMark
                    }
                    Label {
                        objectName: "playoffTag"
                        text: root.modelData.playoffTag
                        color: Theme.playoffMark
                        font.pixelSize: 10
                        font.bold: true
                    }
                }
            }
            Label {
                objectName: "shotLabel"
                Layout.fillWidth: true
                text: root.modelData.label
                textFormat: Text.PlainText
                color: Theme.shotLabel
                font.pixelSize: 15
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        Rectangle {
            readonly property color tone: Theme.recordToneColor(root.modelData.pointsTone)
            implicitWidth: Math.max(48, pointsText.implicitWidth + 20)
            implicitHeight: pointsText.implicitHeight + 8
            radius: 10
            color: Theme.withAlpha(tone, 26)
            border.width: 1
            border.color: Theme.withAlpha(tone, 77)
            Label {
                id: pointsText
                objectName: "shotPoints"
                anchors.centerIn: parent
                text: root.modelData.pointsText
                color: parent.tone
                font.pixelSize: 15
                font.bold: true
            }
        }
    }
}
