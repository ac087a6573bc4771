pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One player's detail as a bottom sheet: the figures, the trend of their
// totals and where their shots came to rest. Closed, it gives the focus back.
Drawer {
    id: detailSheet
    objectName: "statisticsDetail"
    // The statistics model's detail of the chosen player.
    required property var detail
    // The sheet is as tall as its content, up to this.
    property real maxHeight

    // Where the focus goes back to when the detail closes, and whether the
    // keyboard took part (then that control shows its focus ring).
    property Item _focusBeforeDetail: null
    property bool _detailByKeyboard: false
    function show(focusItem: Item, byKeyboard: bool) {
        detailSheet._focusBeforeDetail = focusItem;
        detailSheet._detailByKeyboard = byKeyboard;
        detailSheet.open();
    }

    edge: Qt.BottomEdge
    height: Math.min(detailSheet.maxHeight, detailColumn.implicitHeight + 48)
    modal: true
    focus: true
    // Opened only from a row, never by a swipe from the edge.
    dragMargin: 0
    readonly property bool ready: detailSheet.detail.name !== undefined
    PopupAccessibleName {
        popup: detailSheet
        name: detailSheet.ready ? detailSheet.detail.name : qsTrId("stats_title")
    }
    onClosed: {
        const item = detailSheet._focusBeforeDetail;
        detailSheet._focusBeforeDetail = null;
        if (!item)
            return;
        item.forceActiveFocus(detailSheet._detailByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason);
        // The popup may have handed the focus back already, without a reason
        // that shows: say how it comes back.
        const control = item as Control;
        if (control && detailSheet._detailByKeyboard)
            control.focusReason = Qt.TabFocusReason;
    }

    background: Rectangle {
        color: Theme.surface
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
            detailSheet._detailByKeyboard = true;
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
                    color: Theme.primaryDark
                    elide: Text.ElideRight
                }
                IconToolButton {
                    objectName: "detailClose"
                    text: qsTrId("close")
                    glyph: Icons.close
                    iconColor: Theme.textMuted
                    id: detailClose
                    onClicked: {
                        if (detailClose.focusReason !== Qt.MouseFocusReason)
                            detailSheet._detailByKeyboard = true;
                        detailSheet.close();
                    }
                }
            }
            StatisticsFigures {
                Layout.fillWidth: true
                player: detailSheet.detail
            }

            Label {
                Layout.topMargin: 8
                text: qsTrId("stats_trend")
                font.pixelSize: 15
                font.bold: true
                color: Theme.primaryStrong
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
                    text: trend.games.length > 0 ? HistoryFormat.formatDate(trend.games[0].date, Qt.uiLanguage) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Theme.textMuted
                }
                Label {
                    visible: trend.games.length > 1
                    text: trend.games.length > 1 ? HistoryFormat.formatDate(trend.games[trend.games.length - 1].date, Qt.uiLanguage) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Theme.textMuted
                }
            }

            Label {
                Layout.topMargin: 8
                text: qsTrId("stats_shots")
                font.pixelSize: 15
                font.bold: true
                color: Theme.primaryStrong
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
