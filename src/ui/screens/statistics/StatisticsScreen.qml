pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// Who is the best of the group: one row per player of the stored games, best
// first; a row opens the player's detail with the total of each game over
// time and where their shots came to rest.
Page {
    id: root
    objectName: "statisticsScreen"
    required property LanguageProvider provider
    readonly property AppLocalizations l10n: root.provider.localizations
    // Not drawn: the name screen readers give the screen.
    title: root.l10n.t("stats_title")
    readonly property StatisticsModel statisticsModel: players

    // byKeyboard: the control that takes the focus below shows it.
    signal backRequested(bool byKeyboard)

    Keys.onEscapePressed: root.backRequested(true)

    // Where the focus goes back to when the detail closes, and whether the
    // keyboard took part (then that control shows its focus ring).
    property Item _focusBeforeDetail: null
    property bool _detailByKeyboard: false
    function _openDetail(row: int, byKeyboard: bool) {
        root._focusBeforeDetail = root.Window.activeFocusItem;
        root._detailByKeyboard = byKeyboard;
        players.openDetail(row);
        detailSheet.open();
    }

    StatisticsModel {
        id: players
    }
    Component.onCompleted: players.load()

    background: Rectangle {
        color: "#FFF0F7F1"
    }

    header: ToolBar {
        Material.foreground: "white"
        RowLayout {
            anchors.fill: parent
            spacing: 0
            IconToolButton {
                id: backButton
                objectName: "backButton"
                text: root.l10n.t("back")
                glyph: Icons.arrowBack
                focus: true
                // Reached by the keyboard unless a click gave it the focus.
                onClicked: root.backRequested(backButton.focusReason !== Qt.MouseFocusReason)
            }
            Label {
                Layout.fillWidth: true
                text: root.l10n.t("stats_title")
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Label.ElideRight
                verticalAlignment: Qt.AlignVCenter
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: players.loading && !players.loaded
        visible: running
    }

    ColumnLayout {
        objectName: "statisticsEmpty"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: players.loaded && list.count === 0
        spacing: 12
        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: Icons.emojiEvents
            size: 64
            color: Theme.green500
        }
        Label {
            Layout.fillWidth: true
            text: root.l10n.t("stats_empty")
            font.pixelSize: 16
            color: Theme.darkGrey
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ListView {
        id: list
        objectName: "statisticsList"
        anchors.fill: parent
        topMargin: 12
        bottomMargin: 12
        spacing: 10
        clip: true
        model: players
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: root.l10n.t("stats_title")
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: PlayerRow {
            width: ListView.view.width - 24
            x: 12
        }
    }

    // One player's row: rank, name and the figures.
    component PlayerRow: AppItemDelegate {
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

        readonly property string winsText: row.playoffWins > 0
            ? row.gamesWon + " (" + root.l10n.t("stats_playoff_wins").arg(row.playoffWins) + ")"
            : String(row.gamesWon)
        readonly property string bestText: row.bestScoreText + "  " + root.l10n.formatDate(row.bestDate)
        readonly property string averageText: HistoryFormat.formatAverage(row.average, root.l10n)

        padding: 14
        focusPolicy: Qt.StrongFocus
        Accessible.name: row.name + ", " + root.l10n.t("stats_wins") + " " + row.winsText + ", "
            + root.l10n.t("stats_average") + " " + row.averageText
        // A row focused by a click was clicked; one focused otherwise was reached by the keyboard.
        onClicked: root._openDetail(row.index, row.focusReason !== Qt.MouseFocusReason)

        background: Rectangle {
            radius: 14
            color: row.down ? "#FFE8F5E9" : "white"
            border.width: row.visualFocus ? 2 : 1
            border.color: row.visualFocus ? Theme.green700 : "#1F000000"
        }

        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: row.index === 0 ? "#FFFFD600" : Theme.green700
                Label {
                    anchors.centerIn: parent
                    text: String(row.index + 1)
                    font.pixelSize: 16
                    font.bold: true
                    color: row.index === 0 ? Theme.nearBlack : "white"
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
                    color: Theme.green900
                    elide: Text.ElideRight
                }
                Figures {
                    Layout.fillWidth: true
                    entries: [
                        [root.l10n.t("stats_games"), String(row.gamesPlayed)],
                        [root.l10n.t("stats_wins"), row.winsText],
                        [root.l10n.t("stats_average"), row.averageText],
                        [root.l10n.t("stats_best"), row.bestText],
                        [root.l10n.t("stats_holes_in_one"), String(row.holesInOne)],
                        [root.l10n.t("stats_water"), String(row.waterShots)],
                        [root.l10n.t("stats_playoffs"), String(row.playoffsPlayed)]
                    ]
                }
            }
            MaterialIcon {
                Layout.alignment: Qt.AlignVCenter
                icon: Icons.chevronRight
                color: Theme.darkGrey
            }
        }
    }

    // Label and value pairs, two columns. Each cell holds its own text, so
    // new entries never meet cells made for the old ones.
    component Figures: GridLayout {
        id: figures
        property var entries: []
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
                color: cell.isValue ? Theme.nearBlack : Theme.darkGrey
                elide: Text.ElideRight
            }
        }
    }

    // The player's detail as a bottom sheet.
    Drawer {
        id: detailSheet
        objectName: "statisticsDetail"
        edge: Qt.BottomEdge
        width: root.width
        height: Math.min(root.height * 0.88, detailColumn.implicitHeight + 48)
        modal: true
        focus: true
        // Opened only from a row, never by a swipe from the edge.
        dragMargin: 0
        readonly property var detail: players.detail
        readonly property bool ready: detail.name !== undefined
        PopupAccessibleName {
            popup: detailSheet
            name: detailSheet.ready ? detailSheet.detail.name : root.l10n.t("stats_title")
        }
        onClosed: {
            const item = root._focusBeforeDetail;
            root._focusBeforeDetail = null;
            if (!item)
                return;
            item.forceActiveFocus(root._detailByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason);
            // The popup may have handed the focus back already, without a reason
            // that shows: say how it comes back.
            const control = item as Control;
            if (control && root._detailByKeyboard)
                control.focusReason = Qt.TabFocusReason;
        }

        background: Rectangle {
            color: "white"
            radius: 20
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: detailColumn.implicitHeight
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}
            // Holds the focus inside the sheet, so Escape reaches it first and
            // is known to come from the keyboard.
            focus: true
            Keys.onEscapePressed: {
                root._detailByKeyboard = true;
                detailSheet.close();
            }

            ColumnLayout {
                id: detailColumn
                width: parent.width
                spacing: 12
                visible: detailSheet.ready

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "detailName"
                        Layout.fillWidth: true
                        text: detailSheet.ready ? detailSheet.detail.name : ""
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft // right-to-left names too
                        font.pixelSize: 22
                        font.bold: true
                        color: Theme.green900
                        elide: Text.ElideRight
                    }
                    IconToolButton {
                        objectName: "detailClose"
                        text: root.l10n.t("close")
                        glyph: Icons.close
                        iconColor: Theme.darkGrey
                        id: detailClose
                        onClicked: {
                            if (detailClose.focusReason !== Qt.MouseFocusReason)
                                root._detailByKeyboard = true;
                            detailSheet.close();
                        }
                    }
                }
                Figures {
                    Layout.fillWidth: true
                    entries: detailSheet.ready ? [
                        [root.l10n.t("stats_games"), String(detailSheet.detail.gamesPlayed)],
                        [root.l10n.t("stats_wins"), detailSheet.detail.playoffWins > 0
                            ? detailSheet.detail.gamesWon + " ("
                              + root.l10n.t("stats_playoff_wins").arg(detailSheet.detail.playoffWins) + ")"
                            : String(detailSheet.detail.gamesWon)],
                        [root.l10n.t("stats_average"), HistoryFormat.formatAverage(detailSheet.detail.average, root.l10n)],
                        [root.l10n.t("stats_best"), detailSheet.detail.bestScoreText + "  "
                            + root.l10n.formatDate(detailSheet.detail.bestDate)],
                        [root.l10n.t("stats_holes_in_one"), String(detailSheet.detail.holesInOne)],
                        [root.l10n.t("stats_water"), String(detailSheet.detail.waterShots)],
                        [root.l10n.t("stats_playoffs"), String(detailSheet.detail.playoffsPlayed)]
                    ] : []
                }

                Label {
                    Layout.topMargin: 8
                    text: root.l10n.t("stats_trend")
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.green800
                }
                TrendPlot {
                    id: trend
                    objectName: "trendPlot"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 160
                    games: detailSheet.ready ? detailSheet.detail.games : []
                    trend: detailSheet.ready ? detailSheet.detail.trend : []
                }
                // The first and the last game's dates under the plot's ends.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 36
                    visible: trend.games.length > 0
                    Label {
                        Layout.fillWidth: true
                        text: trend.games.length > 0 ? root.l10n.formatDate(trend.games[0].date) : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Theme.darkGrey
                    }
                    Label {
                        visible: trend.games.length > 1
                        text: trend.games.length > 1 ? root.l10n.formatDate(trend.games[trend.games.length - 1].date) : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Theme.darkGrey
                    }
                }

                Label {
                    Layout.topMargin: 8
                    text: root.l10n.t("stats_shots")
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.green800
                }
                Repeater {
                    objectName: "categoryBars"
                    model: detailSheet.ready ? detailSheet.detail.categories : []
                    CategoryBar {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    // One shot category: its label, a bar as long as its share, the percentage.
    component CategoryBar: RowLayout {
        id: bar
        required property var modelData
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: barLabel.text + " " + share.text
        Label {
            id: barLabel
            Layout.preferredWidth: 140
            text: root.l10n.t(bar.modelData.key)
            font.pixelSize: 12
            color: Theme.nearBlack
            elide: Text.ElideRight
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 14
            Rectangle {
                anchors.fill: parent
                radius: 7
                color: "#FFEEEEEE"
            }
            Rectangle {
                objectName: "categoryBar"
                width: parent.width * bar.modelData.share
                height: parent.height
                radius: 7
                color: ScoringButtons.button(bar.modelData.key).colour
            }
        }
        Label {
            id: share
            Layout.preferredWidth: 44
            horizontalAlignment: Text.AlignRight
            text: Math.round(bar.modelData.share * 100) + " %"
            font.pixelSize: 12
            color: Theme.darkGrey
        }
    }

    // The total of each game, oldest left; lower (better) totals stand higher.
    // When the games are more than the trend's points, each game is a faint dot
    // and the line joins the means of runs of games, so the trend stays readable.
    component TrendPlot: Canvas {
        id: plot
        property var games: []
        property var trend: []
        readonly property int _count: plot.games.length
        readonly property bool _grouped: plot.trend.length > 0 && plot.trend.length < plot._count
        Accessible.role: Accessible.Graphic
        Accessible.name: root.l10n.t("stats_trend")
        onGamesChanged: plot.requestPaint()
        onTrendChanged: plot.requestPaint()
        onWidthChanged: plot.requestPaint()
        onHeightChanged: plot.requestPaint()

        onPaint: {
            const ctx = plot.getContext("2d");
            ctx.reset();
            if (plot._count === 0)
                return;
            let low = 0, high = 0;
            for (const game of plot.games) {
                low = Math.min(low, game.score);
                high = Math.max(high, game.score);
            }
            const left = 36, right = 8, top = 8, bottom = 8;
            const w = plot.width - left - right, h = plot.height - top - bottom;
            const span = Math.max(1, high - low);
            const xAt = i => left + (plot._count === 1 ? w / 2 : i * w / (plot._count - 1));
            const yAt = score => top + (score - low) / span * h;

            ctx.font = "11px Roboto";
            ctx.fillStyle = "#FF616161";
            ctx.textAlign = "right";
            ctx.textBaseline = "middle";
            for (const value of [low, 0, high]) {
                ctx.fillText(HistoryFormat.formatScore(value), left - 6, yAt(value));
            }
            // The zero line.
            ctx.strokeStyle = "#33000000";
            ctx.lineWidth = 1;
            ctx.beginPath();
            ctx.moveTo(left, yAt(0));
            ctx.lineTo(left + w, yAt(0));
            ctx.stroke();

            if (plot._grouped) {
                ctx.fillStyle = Theme.trendGame;
                for (let i = 0; i < plot._count; ++i)
                    ctx.fillRect(xAt(i) - 1, yAt(plot.games[i].score) - 1, 2, 2);
            }
            const points = plot._grouped
                ? plot.trend.map(point => ({ x: xAt((point.first + point.last) / 2), y: yAt(point.score) }))
                : plot.games.map((game, i) => ({ x: xAt(i), y: yAt(game.score) }));
            ctx.strokeStyle = Theme.green700;
            ctx.lineWidth = 2;
            ctx.lineJoin = "round";
            ctx.beginPath();
            points.forEach((point, i) => {
                if (i === 0)
                    ctx.moveTo(point.x, point.y);
                else
                    ctx.lineTo(point.x, point.y);
            });
            ctx.stroke();
            ctx.fillStyle = Theme.green900;
            const radius = points.length > 60 ? 1.5 : (plot._grouped ? 2 : 3);
            for (const point of points) {
                ctx.beginPath();
                ctx.arc(point.x, point.y, radius, 0, 2 * Math.PI);
                ctx.fill();
            }
        }
    }
}
