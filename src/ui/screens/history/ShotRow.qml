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
    required property AppLocalizations l10n
    readonly property bool playoff: root.modelData.playoff

    height: 56
    radius: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: root.l10n.t("hole") + " " + root.modelData.shot
                     + (root.playoff ? ", " + root.modelData.playoffTag : "")
                     + ", " + root.modelData.label + ", " + root.modelData.pointsText
    color: root.index % 2 !== 0 ? "transparent"
           : root.playoff ? "#0CFF5722" : "#0A4CAF50"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: root.playoff ? "#FFFBE9E7" : "#FFE8F5E9"
            border.width: 1
            border.color: root.playoff ? "#FFFFAB91" : "#FFA5D6A7"
            Label {
                objectName: "shotNumber"
                anchors.centerIn: parent
                text: root.modelData.shot
                color: root.playoff ? "#FFE64A19" : "#FF388E3C"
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
                color: "#FFFBE9E7"
                border.width: 1
                border.color: "#FFFFAB91"
                Row {
                    id: tagRow
                    anchors.centerIn: parent
                    spacing: 3
                    MaterialIcon {
                        icon: Icons.sportsGolf
                        size: 10
                        color: "#FFF4511E"
                    }
                    Label {
                        objectName: "playoffTag"
                        text: root.modelData.playoffTag
                        color: "#FFE64A19"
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
                color: "#DD000000"
                font.pixelSize: 15
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        Rectangle {
            readonly property color tone: root.modelData.pointsColor
            implicitWidth: Math.max(48, pointsText.implicitWidth + 20)
            implicitHeight: pointsText.implicitHeight + 8
            radius: 10
            color: Qt.rgba(tone.r, tone.g, tone.b, 26 / 255)
            border.width: 1
            border.color: Qt.rgba(tone.r, tone.g, tone.b, 77 / 255)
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
