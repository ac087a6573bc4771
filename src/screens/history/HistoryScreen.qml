pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The finished games, newest first: one card each, a player's shots in a
// bottom sheet, deletion after a question. Left only through "New game" or
// "Exit"; there is no way back.
Page {
    id: root
    objectName: "historyScreen"
    required property LanguageProvider provider
    readonly property AppLocalizations l10n: root.provider.localizations
    // Not drawn: the name screen readers give the screen.
    title: root.l10n.t("history")
    readonly property HistoryModel historyModel: games

    // The shell clears the stack down to a new setup screen.
    signal newGameRequested
    // The shell pushes the about screen on top of this one.
    signal aboutRequested
    // The shell pushes the statistics screen on top of this one.
    signal statisticsRequested

    property real _headerFade: 0
    property real _pulseAnim: 0.97

    function _loadHistory() {
        games.load();
    }
    function _deleteGame(index: int) {
        games.deleteGame(index);
    }
    function _confirmDelete(index: int) {
        root._focusBeforePopup = root.Window.activeFocusItem;
        deleteDialog.index = index;
        deleteDialog.open();
    }
    function _showPlayerDetail(gameIndex: int, playerIndex: int) {
        root._focusBeforePopup = root.Window.activeFocusItem;
        sheet.detail = games.playerDetail(gameIndex, playerIndex);
        sheet.open();
    }

    // Keyboard focus around the dialog and the sheet: back where it was when
    // they close; after a deletion, on the card that took the deleted one's
    // place once the list is read again (or on "New game" when none is left).
    property Item _focusBeforePopup: null
    property int _focusCardAfterLoad: -1
    function _restoreFocus() {
        const item = root._focusBeforePopup;
        root._focusBeforePopup = null;
        if (item && item.visible && item.enabled)
            item.forceActiveFocus();
        else
            newGameButton.forceActiveFocus();
    }
    function _focusCardAfterDelete() {
        if (root._focusCardAfterLoad < 0 || deleteDialog.visible || games.loading)
            return;
        // The list is shown again from its top, so the focus starts there too.
        const index = list.count > 0 ? 0 : -1;
        root._focusCardAfterLoad = -1;
        root._focusBeforePopup = null;
        if (index < 0) {
            newGameButton.forceActiveFocus();
            return;
        }
        list.positionViewAtIndex(index, ListView.Contain);
        list.forceLayout();
        // A card is a focus scope whose first control is its toggle bar.
        const card = list.itemAtIndex(index);
        if (card)
            card.forceActiveFocus();
        else
            newGameButton.forceActiveFocus();
    }
    Connections {
        target: games
        function onModelReset() {
            root._showingFirst = -1;
            root._showing = true;
        }
        function onLoadFinished() {
            list.positionViewAtBeginning();
            // Above the first card, where the expanded header stands.
            list.contentY = list.originY - list.topMargin;
            root._showing = false;
            root._focusCardAfterDelete();
        }
    }

    // Each load is shown from scratch, from the top: the cards made for it
    // come in one after the other, counted from the first of them. A card made
    // later, because the list scrolled or grew, waits at most one step.
    property int _showingFirst: -1
    property bool _showing: false
    function _entryDelay(index: int): int {
        if (root._showingFirst < 0 || index < root._showingFirst)
            root._showingFirst = index;
        const stagger = (index - root._showingFirst) * 70;
        return root._showing ? stagger : Math.min(70, stagger);
    }

    // Scrolls a card's control reached with the keyboard into view, below the pinned bar.
    function _reveal(item: Item) {
        const top = item.mapToItem(list.contentItem, 0, 0).y;
        const bottom = top + item.height;
        const minY = list.originY - list.topMargin;
        const maxY = Math.max(minY, list.originY + list.contentHeight + list.bottomMargin - list.height);
        if (top - root._collapsedHeight - 12 < list.contentY)
            list.contentY = Math.max(minY, top - root._collapsedHeight - 12);
        else if (bottom + 12 > list.contentY + list.height)
            list.contentY = Math.min(maxY, bottom + 12 - list.height);
    }

    background: Rectangle {
        color: "#FFF0F7F1"
    }

    HistoryModel {
        id: games
    }

    Component.onCompleted: root._loadHistory()

    NumberAnimation {
        id: _headerController
        target: root
        property: "_headerFade"
        from: 0
        to: 1
        duration: 700
        easing.type: Easing.OutQuad
        running: true
    }
    SequentialAnimation {
        id: _pulseController
        running: true
        loops: Animation.Infinite
        NumberAnimation {
            target: root
            property: "_pulseAnim"
            from: 0.97
            to: 1.03
            duration: 2200
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: root
            property: "_pulseAnim"
            from: 1.03
            to: 0.97
            duration: 2200
            easing.type: Easing.InOutQuad
        }
    }

    readonly property int _expandedHeight: 170
    readonly property int _collapsedHeight: 80

    // Collapses from 170 to an 80-pixel bar pinned at the top as the list scrolls under it.
    // Drawn over the list, yet first in the keyboard's Tab order.
    Item {
        id: collapsingHeader
        objectName: "historyHeader"
        z: 1
        width: parent.width
        height: Math.max(root._collapsedHeight, Math.min(root._expandedHeight,
                         root._expandedHeight - (list.contentY - list.originY + list.topMargin)))
        clip: true

        Rectangle {
            anchors.fill: parent
            color: "#FF2E7D32"
        }

        // The expanded look: gradient, circles, title and count; fades as the bar collapses.
        Item {
            objectName: "headerBackground"
            width: parent.width
            height: root._expandedHeight
            anchors.bottom: parent.bottom
            opacity: root._headerFade
                     * (collapsingHeader.height - root._collapsedHeight) / (root._expandedHeight - root._collapsedHeight)

            LinearGradient {
                anchors.fill: parent
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FF388E3C" }
                    GradientStop { position: 1; color: "#FF1B5E20" }
                }
            }
            Rectangle {
                x: parent.width - 120
                y: -50
                width: 180
                height: 180
                radius: 90
                color: "#14FFFFFF"
            }
            Rectangle {
                x: parent.width - 230
                y: 100
                width: 110
                height: 110
                radius: 55
                color: "#0FFFFFFF"
            }

            // The title and count stay below the bar: collapsing, they slide under
            // its edge instead of over "New game".
            Item {
                id: titleArea
                objectName: "headerTitleArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: collapsingHeader.height - root._collapsedHeight
                clip: true

                RowLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    anchors.bottomMargin: 14
                    spacing: 12

                    Rectangle {
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        radius: 12
                        color: "#33FFFFFF"
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.history
                            size: 26
                            color: "white"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            objectName: "historyTitle"
                            Layout.fillWidth: true
                            text: root.l10n.t("history").toUpperCase()
                            color: "white"
                            font.pixelSize: 26
                            font.weight: Font.Black
                            font.letterSpacing: 1.5
                        }
                        Label {
                            objectName: "countLine"
                            Layout.fillWidth: true
                            visible: games.loaded
                            text: root.l10n.gamesCount(games.count)
                            color: "white"
                            opacity: 0.7
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }

        // The bar's controls; they work in every state, during a load too.
        Item {
            width: parent.width
            height: root._collapsedHeight

            AppButton {
                id: newGameButton
                objectName: "newGameButton"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(230 - 12, newGameButton.implicitWidth)
                topInset: 0
                bottomInset: 0
                leftPadding: 12
                rightPadding: 12
                topPadding: 10
                bottomPadding: 10
                scale: root._pulseAnim
                text: root.l10n.t("new_game")
                Accessible.name: newGameButton.text
                // The screen opens with the focus here.
                focus: true
                onClicked: root.newGameRequested()

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 14
                    color: "#19FFFFFF"
                    border.width: newGameButton.visualFocus ? 2 : 1
                    border.color: newGameButton.visualFocus ? "white" : "#3CFFFFFF"
                }
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon {
                        icon: Icons.golfCourse
                        size: 22
                        color: "white"
                    }
                    Label {
                        Layout.fillWidth: true
                        text: newGameButton.text
                        color: "white"
                        font.bold: true
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                    MaterialIcon {
                        icon: Icons.playArrow
                        size: 16
                        color: "white"
                    }
                }
            }

            IconToolButton {
                objectName: "statisticsButton"
                anchors.right: exitButton.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                text: root.l10n.t("stats_title")
                glyph: Icons.barChart
                onClicked: root.statisticsRequested()
            }

            AppButton {
                id: exitButton
                objectName: "exitButton"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                topInset: 0
                bottomInset: 0
                leftPadding: 18
                rightPadding: 18
                text: root.l10n.t("exit")
                Accessible.name: exitButton.text
                onClicked: root.aboutRequested()

                background: Rectangle {
                    implicitHeight: 40
                    radius: 12
                    color: "#FFE53935"
                    border.width: exitButton.visualFocus ? 2 : 0
                    border.color: "white"
                }
                contentItem: Label {
                    text: exitButton.text
                    color: "white"
                    font.bold: true
                    font.pixelSize: 15
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        model: games
        // Scrolls even when the content is shorter than the screen.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Room for the expanded header above the first card; 28 below the last (14 of them the card's own).
        topMargin: root._expandedHeight + 12
        bottomMargin: 14
        // Beside the cards below the header, never under it.
        ScrollBar.vertical: ScrollBar {
            objectName: "historyScrollBar"
            parent: list.parent
            z: 2
            x: list.x + list.width - width
            y: list.y + collapsingHeader.height
            height: list.height - collapsingHeader.height
        }

        delegate: GameCard {
            id: gameCard
            width: list.width - 32
            x: 16
            strings: root.l10n
            onDeleteRequested: root._confirmDelete(gameCard.index)
            onPlayerChosen: playerIndex => root._showPlayerDetail(gameCard.index, playerIndex)
        }
    }

    // Without cards: the spinner while a load runs, else the empty text, below the header.
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: parent.top
        anchors.topMargin: root._expandedHeight
        visible: list.count === 0

        BusyIndicator {
            objectName: "historyBusy"
            anchors.centerIn: parent
            running: games.loading
            visible: games.loading
            Material.accent: "#FF388E3C"
        }

        Column {
            objectName: "emptyState"
            anchors.centerIn: parent
            visible: !games.loading && games.loaded && games.count === 0
            spacing: 16
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: Icons.golfCourse
                size: 80
                color: "#FFA5D6A7"
            }
            Label {
                objectName: "emptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.l10n.t("no_game")
                color: "#FF81C784"
                font.pixelSize: 20
                font.weight: Font.Medium
            }
        }
    }

    // Asks before a game goes; only "Delete" deletes.
    Dialog {
        id: deleteDialog
        objectName: "deleteDialog"
        property int index: -1

        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: Math.min(400, root.width - 48)
        x: Math.round((root.width - deleteDialog.width) / 2)
        y: Math.round((root.height - deleteDialog.height) / 2)
        title: root.l10n.t("delete_game_title")
        Component.onCompleted: deleteDialog.contentItem.parent.Accessible.name = Qt.binding(() => deleteDialog.title)
        onAccepted: {
            root._focusCardAfterLoad = deleteDialog.index;
            root._deleteGame(deleteDialog.index);
        }
        onClosed: {
            if (root._focusCardAfterLoad < 0)
                root._restoreFocus();
            else
                root._focusCardAfterDelete();
        }

        background: Rectangle {
            radius: 20
            color: "white"
        }
        header: Label {
            text: deleteDialog.title
            color: "#FF1B4332"
            font.bold: true
            font.pixelSize: 20
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "deleteBody"
            anchors.left: parent.left
            anchors.right: parent.right
            text: root.l10n.t("delete_game_body")
            color: "#8A000000"
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }

        footer: Item {
            implicitWidth: deleteRow.implicitWidth + 32
            implicitHeight: deleteRow.implicitHeight + 16

            RowLayout {
                id: deleteRow
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 8
                spacing: 8

                Item { Layout.fillWidth: true }
                AppButton {
                    id: cancelButton
                    objectName: "deleteCancel"
                    Accessible.name: cancelButton.text
                    flat: true
                    focus: true
                    text: root.l10n.t("cancel")
                    font.capitalization: Font.MixedCase
                    Material.foreground: "#73000000"
                    KeyNavigation.tab: confirmButton
                    KeyNavigation.backtab: confirmButton
                    onClicked: deleteDialog.reject()
                }
                AppButton {
                    id: confirmButton
                    objectName: "deleteConfirm"
                    Accessible.name: confirmButton.text
                    text: root.l10n.t("delete")
                    font.capitalization: Font.MixedCase
                    Material.background: "#FFE53935"
                    Material.foreground: "white"
                    KeyNavigation.tab: cancelButton
                    KeyNavigation.backtab: cancelButton
                    onClicked: deleteDialog.accept()
                }
            }
        }
    }

    // One player's shots of one game, from the bottom: dragging it down, a
    // click outside and Escape close it.
    Drawer {
        id: sheet
        objectName: "playerSheet"
        property var detail: ({})
        readonly property int score: sheet.detail.score ?? 0
        readonly property int rowCount: sheet.detail.rowCount ?? 0

        edge: Qt.BottomEdge
        width: root.Window.width
        height: Math.round(root.Window.height * 0.78)
        modal: true
        focus: true
        // Opened only from a card, never by a swipe from the edge.
        dragMargin: 0
        topPadding: 0
        bottomPadding: 16
        leftPadding: 20
        rightPadding: 20
        Component.onCompleted: sheet.contentItem.parent.Accessible.name = Qt.binding(() => sheet.detail.name ?? "")
        onClosed: root._restoreFocus()

        background: Item {
            // Only the top corners show: the rest of the rounded box lies below the window.
            Rectangle {
                width: parent.width
                height: parent.height + 28
                radius: 28
                color: "#FFF5F9F5"
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                Layout.preferredWidth: 44
                Layout.preferredHeight: 4
                radius: 2
                color: "#FFBDBDBD"
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 18
                Layout.bottomMargin: 16
                spacing: 14

                Rectangle {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: 24
                    color: "#FFC8E6C9"
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.person
                        size: 26
                        color: "#FF388E3C"
                    }
                }
                Label {
                    objectName: "sheetName"
                    Layout.fillWidth: true
                    text: sheet.detail.name ?? ""
                    textFormat: Text.PlainText
                    color: "#FF1B4332"
                    font.pixelSize: 22
                    font.bold: true
                    elide: Text.ElideRight
                }
                Rectangle {
                    readonly property bool above: sheet.score > 0
                    implicitWidth: sheetScore.implicitWidth + 28
                    implicitHeight: sheetScore.implicitHeight + 12
                    radius: 14
                    color: above ? "#FFFFCDD2" : "#FFC8E6C9"
                    border.width: 1.5
                    border.color: above ? "#FFE57373" : "#FF66BB6A"
                    Label {
                        id: sheetScore
                        objectName: "sheetScore"
                        anchors.centerIn: parent
                        text: sheet.detail.scoreText ?? ""
                        color: sheet.detail.scoreColor ?? "black"
                        font.pixelSize: 20
                        font.weight: Font.Black
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: "#FFC8E6C9"
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    objectName: "noShotText"
                    anchors.centerIn: parent
                    visible: sheet.rowCount === 0
                    text: root.l10n.t("no_shot")
                    color: "#61000000"
                    font.pixelSize: 16
                }

                ListView {
                    id: shotList
                    objectName: "shotList"
                    anchors.fill: parent
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    visible: sheet.rowCount > 0
                    clip: true
                    model: sheet.detail.rows ?? []
                    ScrollBar.vertical: ScrollBar {}
                    // Tab reaches the list; the arrow keys go from shot to shot and scroll.
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    highlightMoveDuration: 0
                    highlight: Rectangle {
                        radius: 12
                        color: "transparent"
                        border.width: 2
                        border.color: "#FF388E3C"
                        visible: shotList.activeFocus
                    }
                    Accessible.role: Accessible.List
                    Accessible.name: sheet.detail.name ?? ""

                    delegate: Rectangle {
                        id: shotRow
                        objectName: "shotRow"
                        required property var modelData
                        required property int index
                        readonly property bool playoff: shotRow.modelData.playoff

                        width: shotList.width
                        height: 56
                        radius: 12
                        Accessible.role: Accessible.ListItem
                        Accessible.name: root.l10n.t("hole") + " " + shotRow.modelData.shot
                                         + (shotRow.playoff ? ", " + shotRow.modelData.playoffTag : "")
                                         + ", " + shotRow.modelData.label + ", " + shotRow.modelData.pointsText
                        color: shotRow.index % 2 !== 0 ? "transparent"
                               : shotRow.playoff ? "#0CFF5722" : "#0A4CAF50"

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 12

                            Rectangle {
                                Layout.preferredWidth: 36
                                Layout.preferredHeight: 36
                                radius: 10
                                color: shotRow.playoff ? "#FFFBE9E7" : "#FFE8F5E9"
                                border.width: 1
                                border.color: shotRow.playoff ? "#FFFFAB91" : "#FFA5D6A7"
                                Label {
                                    objectName: "shotNumber"
                                    anchors.centerIn: parent
                                    text: shotRow.modelData.shot
                                    color: shotRow.playoff ? "#FFE64A19" : "#FF388E3C"
                                    font.bold: true
                                    font.pixelSize: 15
                                }
                            }

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 3

                                Rectangle {
                                    visible: shotRow.playoff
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
                                            text: shotRow.modelData.playoffTag
                                            color: "#FFE64A19"
                                            font.pixelSize: 10
                                            font.bold: true
                                        }
                                    }
                                }
                                Label {
                                    objectName: "shotLabel"
                                    Layout.fillWidth: true
                                    text: shotRow.modelData.label
                                    textFormat: Text.PlainText
                                    color: "#DD000000"
                                    font.pixelSize: 15
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                            }

                            Rectangle {
                                readonly property color tone: shotRow.modelData.pointsColor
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
                                    text: shotRow.modelData.pointsText
                                    color: parent.tone
                                    font.pixelSize: 15
                                    font.bold: true
                                }
                            }
                        }
                    }
                }
            }

            AppButton {
                id: sheetClose
                objectName: "sheetClose"
                Layout.fillWidth: true
                topInset: 0
                bottomInset: 0
                text: root.l10n.t("close")
                Accessible.name: sheetClose.text
                // The sheet opens with the focus here.
                focus: true
                onClicked: sheet.close()
                background: Rectangle {
                    implicitHeight: 50
                    radius: 14
                    color: "#FF388E3C"
                    border.width: sheetClose.visualFocus ? 3 : 0
                    border.color: "#FF1B5E20"
                }
                contentItem: Label {
                    text: sheetClose.text
                    color: "white"
                    font.bold: true
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // A leaderboard row's hole count.
    component HoleChip: Rectangle {
        id: chip
        property string text

        implicitWidth: chipText.implicitWidth + 16
        implicitHeight: chipText.implicitHeight + 6
        radius: 8
        color: "white"
        border.width: 1
        border.color: "#FFA5D6A7"
        Label {
            id: chipText
            anchors.centerIn: parent
            text: chip.text
            color: "#FF388E3C"
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }

    // An icon and a text in a pill, as wide as its content.
    component MetaBadge: Rectangle {
        id: badge
        property string icon
        property string text

        implicitWidth: badgeRow.implicitWidth + 24
        implicitHeight: badgeRow.implicitHeight + 10
        radius: 20
        color: "#FFE8F5E9"
        border.width: 1
        border.color: "#FFA5D6A7"

        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: badge.icon
                size: 14
                color: "#FF43A047"
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: badge.text
                color: "#FF388E3C"
                font.pixelSize: 13
                font.weight: Font.Medium
            }
        }
    }

    // One finished game; opened, the final leaderboard whose rows open a player's shots.
    component GameCard: FocusScope {
        id: card
        objectName: "gameCard"
        required property int index
        required property string date
        required property string winner
        required property int winnerScore
        required property int durationSeconds
        required property bool wonInPlayoff
        required property int holeCount
        required property int playerCount
        required property var players
        property AppLocalizations strings

        signal deleteRequested
        signal playerChosen(int playerIndex)

        property bool _expanded: card.index === 0
        property real _slideAnim: 0.15

        height: box.height + 14
        opacity: 0

        // Invisible until its turn comes in the showing.
        Timer {
            id: entryTimer
            onTriggered: _controller.start()
        }
        Component.onCompleted: {
            entryTimer.interval = root._entryDelay(card.index);
            entryTimer.start();
        }
        ParallelAnimation {
            id: _controller
            NumberAnimation {
                id: _fadeAnim
                target: card
                property: "opacity"
                from: 0
                to: 1
                duration: 500
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                target: card
                property: "_slideAnim"
                from: 0.15
                to: 0
                duration: 500
                easing.type: Easing.OutQuad
            }
        }
        transform: Translate {
            y: card._slideAnim * box.height
        }

        RectangularGlow {
            anchors.fill: box
            anchors.topMargin: 5
            anchors.bottomMargin: -5
            glowRadius: 10
            spread: 0.1
            cornerRadius: 20 + glowRadius
            color: card.wonInPlayoff ? "#14FF5722" : "#144CAF50"
        }

        Rectangle {
            id: box
            width: parent.width
            height: content.implicitHeight
            radius: 20
            color: "white"
            border.width: 1.5
            border.color: card.wonInPlayoff ? "#FFFFAB91" : "#FFC8E6C9"

            ColumnLayout {
                id: content
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 16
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
                            color: "#59FFC107"
                        }
                        // A vertical gradient turned by 45°: amber from top left to bottom right.
                        Rectangle {
                            anchors.fill: parent
                            radius: 28
                            rotation: -45
                            gradient: Gradient {
                                GradientStop { position: 0; color: "#FFFFCA28" }
                                GradientStop { position: 1; color: "#FFFFB300" }
                            }
                        }
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.emojiEvents
                            size: 30
                            color: "white"
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            objectName: "cardWinner"
                            Layout.fillWidth: true
                            text: card.winner
                            textFormat: Text.PlainText
                            color: "#FF1B4332"
                            font.pixelSize: 20
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            objectName: "playoffTag"
                            visible: card.wonInPlayoff
                            Layout.topMargin: 4
                            implicitWidth: wonRow.implicitWidth + 16
                            implicitHeight: wonRow.implicitHeight + 6
                            radius: 10
                            color: "#FFFBE9E7"
                            border.width: 1
                            border.color: "#FFFF8A65"
                            Row {
                                id: wonRow
                                anchors.centerIn: parent
                                spacing: 4
                                MaterialIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: Icons.sportsGolf
                                    size: 12
                                    color: "#FFF4511E"
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Won in the playoff"
                                    color: "#FFE64A19"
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
                                color: "#61000000"
                            }
                            Label {
                                objectName: "cardDate"
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.strings ? card.strings.formatDate(card.date) : card.date
                                textFormat: Text.PlainText
                                color: "#73000000"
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
                                color: "#61000000"
                            }
                            Label {
                                objectName: "cardDuration"
                                anchors.verticalCenter: parent.verticalCenter
                                text: HistoryFormat.formatDuration(card.durationSeconds, card.strings)
                                color: "#73000000"
                                font.pixelSize: 13
                            }
                        }
                    }

                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: winnerScoreText.implicitWidth + 24
                        implicitHeight: winnerScoreText.implicitHeight + 12
                        radius: 14
                        color: "#FFE8F5E9"
                        border.width: 1.5
                        border.color: "#FF81C784"
                        Label {
                            id: winnerScoreText
                            objectName: "cardScore"
                            anchors.centerIn: parent
                            text: HistoryFormat.formatScore(card.winnerScore)
                            color: HistoryFormat.scoreColor(card.winnerScore)
                            font.pixelSize: 22
                            font.weight: Font.Black
                        }
                    }
                }

                Row {
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 10
                    spacing: 8
                    MetaBadge {
                        objectName: "playerBadge"
                        icon: Icons.group
                        text: HistoryFormat.playerCountText(card.playerCount, card.strings)
                    }
                    MetaBadge {
                        objectName: "holeBadge"
                        icon: Icons.golfCourse
                        text: HistoryFormat.holeCountText(card.holeCount, card.strings)
                    }
                }

                // Flips the leaderboard open and shut; the bin at its right edge asks to delete.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44

                    PlainButton {
                        id: toggle
                        objectName: "toggleBar"
                        anchors.fill: parent
                        text: card._expanded ? (card.strings ? card.strings.t("close") : "")
                                             : (card.strings ? card.strings.t("leaderboard") : "")
                        // The card's first control: focusing the card focuses it.
                        focus: true
                        Accessible.name: toggle.text
                        onClicked: card._expanded = !card._expanded
                        onActiveFocusChanged: if (activeFocus) root._reveal(card)

                        background: Item {
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 1.5
                                anchors.topMargin: 0
                                radius: card._expanded ? 0 : 18.5
                                color: card._expanded ? "#FF388E3C" : "#FFE8F5E9"
                            }
                            // The top corners stay square.
                            Rectangle {
                                x: 1.5
                                width: parent.width - 3
                                height: parent.height / 2
                                color: card._expanded ? "#FF388E3C" : "#FFE8F5E9"
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: "#FFC8E6C9"
                            }
                            // Where the keyboard focus is.
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 4
                                visible: toggle.visualFocus
                                radius: 14
                                color: "transparent"
                                border.width: 2
                                border.color: card._expanded ? "white" : "#FF388E3C"
                            }
                        }
                        contentItem: Item {
                            Row {
                                anchors.centerIn: parent
                                spacing: 4
                                MaterialIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: card._expanded ? Icons.keyboardArrowUp : Icons.keyboardArrowDown
                                    size: 20
                                    color: card._expanded ? "white" : "#FF388E3C"
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: toggle.text
                                    color: card._expanded ? "white" : "#FF388E3C"
                                    font.pixelSize: 14
                                    font.bold: true
                                    font.letterSpacing: 0.5
                                }
                            }
                        }
                    }

                    IconToolButton {
                        objectName: "deleteButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: Icons.deleteOutline
                        iconColor: "#FFBDBDBD"
                        text: card.strings ? card.strings.t("delete") : ""
                        // Every card has one: screen readers hear which game it deletes.
                        Accessible.name: text + " – " + card.winner + ", "
                                         + (card.strings ? card.strings.formatDate(card.date) : card.date)
                        onClicked: card.deleteRequested()
                        onActiveFocusChanged: if (activeFocus) root._reveal(card)
                    }
                }

                Rectangle {
                    objectName: "leaderboard"
                    visible: card._expanded
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.bottomMargin: 12
                    implicitHeight: rows.implicitHeight
                    radius: 14
                    color: "#FFE8F5E9"
                    border.width: 1
                    border.color: "#FFC8E6C9"

                    Column {
                        id: rows
                        width: parent.width

                        Repeater {
                            model: card._expanded ? card.players : []

                            delegate: ItemDelegate {
                                id: row
                                objectName: "playerRow"
                                required property var modelData
                                required property int index
                                readonly property var look: HistoryFormat.rankIconData(row.index)
                                readonly property bool hasShots: row.modelData.hasShots

                                width: rows.width
                                enabled: row.hasShots
                                hoverEnabled: row.hasShots
                                focusPolicy: row.hasShots ? Qt.StrongFocus : Qt.NoFocus
                                topPadding: 12
                                bottomPadding: 12
                                leftPadding: 14
                                rightPadding: 12
                                text: row.modelData.name
                                Accessible.name: row.text
                                Accessible.onPressAction: {
                                    if (row.enabled)
                                        row.clicked();
                                }
                                Keys.onReturnPressed: row.clicked()
                                Keys.onEnterPressed: row.clicked()
                                onClicked: card.playerChosen(row.index)
                                onActiveFocusChanged: if (activeFocus) root._reveal(row)

                                background: Rectangle {
                                    radius: 14
                                    color: row.down ? "#1F388E3C" : row.hovered || row.visualFocus ? "#0F388E3C" : "transparent"
                                    Rectangle {
                                        visible: row.index < card.playerCount - 1
                                        x: 52
                                        width: parent.width - 52
                                        height: 1
                                        anchors.bottom: parent.bottom
                                        color: "#FFC8E6C9"
                                    }
                                }
                                contentItem: RowLayout {
                                    spacing: 10
                                    MaterialIcon {
                                        icon: row.look.icon === "trophy" ? Icons.emojiEvents : Icons.personOutline
                                        size: 24
                                        color: row.look.color
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: row.text
                                        textFormat: Text.PlainText
                                        color: "#FF1B4332"
                                        font.pixelSize: 16
                                        font.bold: true
                                        elide: Text.ElideRight
                                    }
                                    HoleChip {
                                        text: HistoryFormat.holeCountText(row.modelData.shots, card.strings)
                                    }
                                    Label {
                                        objectName: "rowScore"
                                        text: HistoryFormat.formatScore(row.modelData.score)
                                        color: HistoryFormat.scoreColor(row.modelData.score)
                                        font.pixelSize: 18
                                        font.bold: true
                                    }
                                    MaterialIcon {
                                        visible: row.hasShots
                                        icon: Icons.chevronRight
                                        size: 18
                                        color: "#FF66BB6A"
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
