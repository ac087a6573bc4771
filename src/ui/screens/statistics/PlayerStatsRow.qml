pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto
import "figures.js" as Figures

// One player's row: rank, name and the figures; a click opens the detail.
AppItemDelegate {
    id: row
    objectName: "playerStatsRow"
    required property int index
    required property string name
    required property int gamesPlayed
    required property int gamesWon
    required property int playoffWins
    required property real average
    required property string bestScoreText
    required property string bestDate
    required property int holesInOne
    required property int waterShots
    required property int playoffsPlayed

    readonly property string winsText: Figures.winsText(row)
    readonly property string averageText: HistoryFormat.formatAverage(row.average, Qt.uiLanguage)

    // byKeyboard: the row was reached by the keyboard, not clicked.
    signal detailRequested(bool byKeyboard)

    padding: 14
    focusPolicy: Qt.StrongFocus
    Accessible.name: row.name + ", " + qsTrId("stats_wins") + " " + row.winsText + ", "
        + qsTrId("stats_average") + " " + row.averageText
    // A row focused by a click was clicked; one focused otherwise was reached by the keyboard.
    onClicked: row.detailRequested(row.focusReason !== Qt.MouseFocusReason)

    background: Rectangle {
        radius: 14
        color: row.down ? Theme.primaryContainer : Theme.surface
        border.width: row.visualFocus ? 2 : 1
        border.color: row.visualFocus ? Theme.primary : Theme.cardOutline
    }

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: row.index === 0 ? Theme.statsFirstPlace : Theme.primary
            Label {
                anchors.centerIn: parent
                text: String(row.index + 1)
                font.pixelSize: 16
                font.bold: true
                color: row.index === 0 ? Theme.textPrimary : Theme.onColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                objectName: "playerStatsName"
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft // right-to-left names too
                font.pixelSize: 18
                font.bold: true
                color: Theme.primaryDark
                elide: Text.ElideRight
            }
            StatisticsFigures {
                Layout.fillWidth: true
                player: row
            }
        }
        MaterialIcon {
            Layout.alignment: Qt.AlignVCenter
            icon: Icons.chevronRight
            color: Theme.textMuted
        }
    }
}
