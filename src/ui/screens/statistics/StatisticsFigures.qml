pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto
import "figures.js" as Figures

// One player's figures as label and value pairs, two columns; the same in a
// row of the list and in the detail. Each cell holds its own text, so new
// figures never meet cells made for the old ones.
GridLayout {
    id: figures
    // Anything with the statistics model's fields (a row, or the detail map).
    property var player: null

    readonly property bool _ready: figures.player !== null && figures.player !== undefined
                                   && figures.player.gamesPlayed !== undefined
    readonly property var entries: !figures._ready ? [] : [
        [qsTrId("stats_games"), String(figures.player.gamesPlayed)],
        [qsTrId("stats_wins"), Figures.winsText(figures.player)],
        [qsTrId("stats_average"), HistoryFormat.formatAverage(figures.player.average, Qt.uiLanguage)],
        [qsTrId("stats_best"), figures.player.bestScoreText + "  " + HistoryFormat.formatDate(figures.player.bestDate, Qt.uiLanguage)],
        [qsTrId("stats_holes_in_one"), String(figures.player.holesInOne)],
        [qsTrId("stats_water"), String(figures.player.waterShots)],
        [qsTrId("stats_playoffs"), String(figures.player.playoffsPlayed)]
    ]

    columns: 2
    columnSpacing: 12
    rowSpacing: 2
    Repeater {
        model: figures.entries.reduce((cells, pair) => cells.concat(pair), [])
        Label {
            id: cell
            required property int index
            required property string modelData
            readonly property bool isValue: cell.index % 2 === 1
            objectName: cell.isValue ? "figureValue" : "figureLabel"
            Layout.fillWidth: cell.isValue
            text: cell.modelData
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.bold: cell.isValue
            color: cell.isValue ? Theme.textPrimary : Theme.textMuted
            elide: Text.ElideRight
        }
    }
}
