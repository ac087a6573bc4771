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
    required property AppLocalizations l10n
    // Anything with the statistics model's fields (a row, or the detail map).
    property var player: null

    readonly property bool _ready: figures.player !== null && figures.player !== undefined
                                   && figures.player.gamesPlayed !== undefined
    readonly property var entries: !figures._ready ? [] : [
        [figures.l10n.t("stats_games"), String(figures.player.gamesPlayed)],
        [figures.l10n.t("stats_wins"), Figures.winsText(figures.l10n, figures.player)],
        [figures.l10n.t("stats_average"), HistoryFormat.formatAverage(figures.player.average, figures.l10n)],
        [figures.l10n.t("stats_best"), figures.player.bestScoreText + "  " + figures.l10n.formatDate(figures.player.bestDate)],
        [figures.l10n.t("stats_holes_in_one"), String(figures.player.holesInOne)],
        [figures.l10n.t("stats_water"), String(figures.player.waterShots)],
        [figures.l10n.t("stats_playoffs"), String(figures.player.playoffsPlayed)]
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
