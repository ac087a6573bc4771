pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// A card's top row: the trophy disc, who won, when and for how long, and the
// winner's score.
RowLayout {
    id: root
    required property string winner
    required property int winnerScore
    required property string date
    required property int durationSeconds
    required property bool wonInPlayoff

    spacing: 14

    Item {
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        Layout.alignment: Qt.AlignTop
        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            glowRadius: 8
            spread: 0.2
            cornerRadius: 28 + glowRadius
            color: Theme.trophyGlow
        }
        // A vertical gradient turned by 45°: amber from top left to bottom right.
        Rectangle {
            anchors.fill: parent
            radius: 28
            rotation: -45
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.trophyStart }
                GradientStop { position: 1; color: Theme.trophyEnd }
            }
        }
        MaterialIcon {
            anchors.centerIn: parent
            icon: Icons.emojiEvents
            size: 30
            color: Theme.onColor
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            objectName: "cardWinner"
            Layout.fillWidth: true
            text: root.winner
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft // right-to-left names too
            color: Theme.titleOnLight
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "playoffTag"
            visible: root.wonInPlayoff
            Layout.topMargin: 4
            implicitWidth: wonRow.implicitWidth + 16
            implicitHeight: wonRow.implicitHeight + 6
            radius: 10
            color: Theme.recordPlayoffFill
            border.width: 1
            border.color: Theme.playoffTagBorder
            Row {
                id: wonRow
                anchors.centerIn: parent
                spacing: 4
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: Icons.sportsGolf
                    size: 12
                    color: Theme.recordPlayoffMark
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Won in the playoff"
                    color: Theme.playoffMark
                    font.pixelSize: 11
                    font.bold: true
                }
            }
        }
        Row {
            Layout.topMargin: 5
            spacing: 4
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.calendarToday
                size: 13
                color: Theme.textFaint
            }
            Label {
                objectName: "cardDate"
                anchors.verticalCenter: parent.verticalCenter
                text: HistoryFormat.formatDate(root.date, Qt.uiLanguage)
                textFormat: Text.PlainText
                color: Theme.textHint
                font.pixelSize: 13
            }
        }
        Row {
            Layout.topMargin: 2
            spacing: 4
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.timer
                size: 13
                color: Theme.textFaint
            }
            Label {
                objectName: "cardDuration"
                anchors.verticalCenter: parent.verticalCenter
                text: HistoryFormat.formatDuration(root.durationSeconds, qsTrId("duration_format"))
                color: Theme.textHint
                font.pixelSize: 13
            }
        }
    }

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: winnerScoreText.implicitWidth + 24
        implicitHeight: winnerScoreText.implicitHeight + 12
        radius: 14
        color: Theme.primaryContainer
        border.width: 1.5
        border.color: Theme.primarySoftBorder
        Label {
            id: winnerScoreText
            objectName: "cardScore"
            anchors.centerIn: parent
            text: ScoreText.formatScore(root.winnerScore)
            color: Theme.recordToneColor(HistoryFormat.scoreTone(root.winnerScore))
            font.pixelSize: 22
            font.weight: Font.Black
        }
    }
}
