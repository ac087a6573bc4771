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
        color: Theme.firstPlace
        scale: root.pulse
        layer.enabled: true
        // Blurred once and reused: the pulse only scales the result.
        layer.effect: Glow {
            cached: true
            radius: 20
            samples: 41
            spread: 0.25
            color: Theme.winnerTrophyGlow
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
            GradientStop { position: 0.0; color: Theme.winnerCrownStart }
            GradientStop { position: 1.0; color: Theme.winnerCrownEnd }
        }
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.golfCourse
                size: 18
                color: Theme.winnerCrownText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "WINNER"
                color: Theme.winnerCrownText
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
        color: Theme.onColor
        font.pixelSize: 38
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Pill {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        labelName: "winnerScore"
        horizontalPadding: 36
        verticalPadding: 14
        text: root.scoreText
        color: Theme.scoreChipOnDark
        border.color: Theme.winnerScoreChipBorder
        textColor: Theme.accentOnDark
        font.pixelSize: 20
        font.weight: Font.Bold
    }

    Rectangle {
        objectName: "playoffPill"
        visible: root.wonInPlayoff
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        implicitWidth: playoffRow.implicitWidth + 28
        implicitHeight: 32
        radius: 16
        color: Theme.playoffMark
        border.width: 1
        border.color: Theme.playoffTagBorder
        Row {
            id: playoffRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.sportsGolf
                size: 17
                color: Theme.onColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Won in the playoff"
                color: Theme.onColor
                font.pixelSize: 14
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
