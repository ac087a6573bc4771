pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Who won: the glowing trophy, the WINNER badge, the name, the score and,
// after a playoff, a note that says so.
ColumnLayout {
    id: root
    objectName: "winnerBlock"
    required property string name
    required property string scoreText
    required property bool wonInPlayoff
    // The trophy's scale as the pulse drives it.
    required property real pulse

    spacing: 0

    MaterialIcon {
        objectName: "trophy"
        Layout.alignment: Qt.AlignHCenter
        icon: Icons.emojiEvents
        size: 100
        color: "#FFFFC107"
        scale: root.pulse
        layer.enabled: true
        layer.effect: Glow {
            radius: 20
            samples: 41
            spread: 0.25
            color: "#99FFC107"
            transparentBorder: true
        }
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 14
        implicitWidth: badgeRow.implicitWidth + 32
        implicitHeight: 34
        radius: 17
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#FFFFA000" }
            GradientStop { position: 1.0; color: "#FFFFCA28" }
        }
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.golfCourse
                size: 18
                color: "#FF3E2A00"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "WINNER"
                color: "#FF3E2A00"
                font.pixelSize: 15
                font.weight: Font.Black
                font.letterSpacing: 3
            }
        }
    }

    Label {
        objectName: "winnerName"
        Layout.fillWidth: true
        Layout.topMargin: 12
        text: root.name
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 38
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        implicitWidth: scoreLabel.implicitWidth + 36
        implicitHeight: scoreLabel.implicitHeight + 14
        radius: height / 2
        color: "#1F69F0AE"
        border.width: 1
        border.color: "#6669F0AE"
        Label {
            id: scoreLabel
            objectName: "winnerScore"
            anchors.centerIn: parent
            text: root.scoreText
            color: Theme.greenAccent
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }

    Rectangle {
        objectName: "playoffPill"
        visible: root.wonInPlayoff
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        implicitWidth: playoffRow.implicitWidth + 28
        implicitHeight: 32
        radius: 16
        color: "#FFE64A19"
        border.width: 1
        border.color: "#FFFF8A65"
        Row {
            id: playoffRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.sportsGolf
                size: 17
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Won in the playoff"
                color: "white"
                font.pixelSize: 14
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
