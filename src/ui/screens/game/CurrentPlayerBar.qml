pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Whose turn it is: the player's name, the hole and the player's score on the
// mode's gradient.
Item {
    id: root
    required property GameEngine engine
    required property GameScheme scheme
    required property bool isPlayoff
    required property int totalRounds

    implicitHeight: 84

    LinearGradient {
        anchors.fill: parent
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.scheme.headerStart }
            GradientStop { position: 1.0; color: root.scheme.headerEnd }
        }
        layer.enabled: true
        layer.effect: DropShadow {
            transparentBorder: true
            verticalOffset: 4
            radius: 8
            samples: 17
            color: root.scheme.headerShadow
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 14

        Rectangle {
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: Theme.glass
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.person
                size: 30
                color: Theme.onColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "currentPlayerName"
                Layout.fillWidth: true
                text: root.engine.currentPlayer ? root.engine.currentPlayer.name.toUpperCase() : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft // right-to-left names too
                // Whose turn it is, for screen readers too (a plain Text is not shown to them).
                Accessible.role: Accessible.StaticText
                Accessible.name: root.engine.currentPlayer ? root.engine.currentPlayer.name : ""
                color: Theme.onColor
                font.pixelSize: 30
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: "holeLine"
                text: (root.isPlayoff ? "Playoff – Hole " : qsTrId("hole") + " ")
                      + root.engine.shownRound + " / " + root.totalRounds
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.onColorSecondary
                font.pixelSize: 13
            }
        }
        Rectangle {
            implicitWidth: 60
            implicitHeight: 60
            radius: 30
            color: Theme.surface
            Text {
                objectName: "currentScore"
                anchors.centerIn: parent
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("score_col") + " " + text
                text: !root.engine.currentPlayer ? ""
                      : ScoreText.formatScore(root.isPlayoff ? root.engine.currentPlayer.playoffScore
                                                               : root.engine.currentPlayer.score)
                color: root.scheme.headerScore
                font.pixelSize: 26
                font.bold: true
            }
        }
    }
}
