pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// The finished games, newest first: one card each, a player's shots in a
// bottom sheet, deletion after a question. Left only through "New game" or
// "Exit"; there is no way back.
Page {
    id: root
    objectName: "historyScreen"
    required property LanguageProvider provider
    // Not drawn: the name screen readers give the screen.
    title: qsTrId("history")
    readonly property HistoryModel historyModel: games

    // The shell clears the stack down to a new setup screen.
    signal newGameRequested
    // The shell pushes the about screen on top of this one.
    signal aboutRequested
    // The shell pushes the statistics screen on top of this one.
    signal statisticsRequested
    // Take up the kept game again; the shell reads it from `keptGame`.
    signal resumeRequested

    // A game an earlier run left unfinished (a launcher can open this screen
    // first): shown above the cards, and asked about before a new game.
    readonly property UnfinishedGameOffer keptGame: kept.offer
    KeptGameQuestion {
        id: kept
        focusReturn: FocusReturn {
            screen: root
            fallback: collapsingHeader.newGameButton
        }
    }

    property real _headerFade: 0
    readonly property real _pulseAnim: _pulseController.value

    function _loadHistory() {
        games.load();
    }
    function _deleteGame(index: int) {
        games.deleteGame(index);
    }
    function _confirmDelete(index: int) {
        root._focusBeforePopup = root.Window.activeFocusItem;
        const dialog = root._deleteDialog();
        dialog.index = index;
        dialog.open();
    }
    function _showPlayerDetail(gameIndex: int, playerIndex: int) {
        root._focusBeforePopup = root.Window.activeFocusItem;
        const sheet = root._playerSheet();
        sheet.detail = games.playerDetail(gameIndex, playerIndex);
        sheet.open();
    }

    // The question and the sheet are made the first time they are needed, so
    // that the list does not wait for them; then they stay.
    property DeleteGameDialog _dialog: null
    property PlayerSheet _sheet: null
    function _deleteDialog(): DeleteGameDialog {
        if (!root._dialog)
            root._dialog = deleteDialogComponent.createObject(root) as DeleteGameDialog;
        return root._dialog;
    }
    function _playerSheet(): PlayerSheet {
        if (!root._sheet)
            root._sheet = playerSheetComponent.createObject(root) as PlayerSheet;
        return root._sheet;
    }
    Component {
        id: deleteDialogComponent
        DeleteGameDialog {
            id: dialog
            width: Math.min(400, dialog.overlayWidth - 48)
            onAccepted: {
                root._deletedRow = dialog.index;
                root._deletePending = true;
                root._deleteGame(dialog.index);
            }
            onClosed: {
                if (root._deletedRow < 0)
                    root._restoreFocus();
                else
                    root._focusCardAfterDelete();
            }
        }
    }
    Component {
        id: playerSheetComponent
        PlayerSheet {
            width: root.Window.width
            height: Math.round(root.Window.height * 0.78)
            onClosed: root._restoreFocus()
        }
    }

    // Keyboard focus around the dialog and the sheet: back where it was when
    // they close; after a deletion, on the card that took the deleted one's
    // place, or the one before when the last went (on "New game" when none is left).
    property Item _focusBeforePopup: null
    property int _deletedRow: -1
    property bool _deletePending: false
    function _restoreFocus() {
        const item = root._focusBeforePopup;
        root._focusBeforePopup = null;
        if (item && item.visible && item.enabled)
            item.forceActiveFocus();
        else
            collapsingHeader.newGameButton.forceActiveFocus();
    }
    function _focusCardAfterDelete() {
        if (root._deletedRow < 0 || root._deletePending || (root._dialog && root._dialog.visible) || games.loading)
            return;
        const index = Math.min(root._deletedRow, list.count - 1);
        root._deletedRow = -1;
        root._focusBeforePopup = null;
        if (index < 0) {
            collapsingHeader.newGameButton.forceActiveFocus();
            return;
        }
        list.positionViewAtIndex(index, ListView.Contain);
        list.forceLayout();
        const card = list.itemAtIndex(index) as GameCard;
        if (card)
            card.focusToggleBar();
        else
            collapsingHeader.newGameButton.forceActiveFocus();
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
            // A load that overtook a deletion shows the list from its top.
            if (root._deletePending) {
                root._deletePending = false;
                root._deletedRow = 0;
            }
            root._focusCardAfterDelete();
        }
        // Only that card goes; the list stays where it was.
        function onDeleteFinished(row: int) {
            root._deletePending = false;
            root._deletedRow = row;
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

    background: Rectangle {
        color: Theme.pageBackground
    }

    HistoryModel {
        id: games
    }

    Component.onCompleted: {
        root._loadHistory();
        kept.offer.load();
    }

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
    // Rests while the screen is covered or its window is hidden or minimised.
    ShownOnTop {
        id: shown
        screen: root
    }
    // 0.97 to 1.03 and back, 2200 ms each way (ease-in-out), as long as the
    // screen is seen; a new frame only when "New game" visibly grows or shrinks.
    readonly property bool pulsing: _pulseController.running
    SlowPulse {
        id: _pulseController
        running: shown.running
        from: 0.97
        to: 1.03
        duration: 2200
        extent: collapsingHeader.newGameButton.width
    }

    readonly property int _expandedHeight: 170
    // Set from the card's changes rather than bound: its layout settles in steps.
    property int _keptCardSpace: 0
    readonly property int _collapsedHeight: 80

    // Drawn over the list, yet first in the keyboard's Tab order.
    HistoryHeader {
        id: collapsingHeader
        z: 1
        width: parent.width
        expandedHeight: root._expandedHeight
        collapsedHeight: root._collapsedHeight
        scrolled: list.contentY - list.originY + list.topMargin
        countKnown: games.loaded
        count: games.count
        fade: root._headerFade
        pulse: root._pulseAnim
        onNewGameRequested: kept.beforeNewGame(() => root.newGameRequested())
        onStatisticsRequested: root.statisticsRequested()
        onAboutRequested: root.aboutRequested()
        onExportRequested: fileActions.exportCsv()
        onBackupRequested: fileActions.backUp()
        onRestoreRequested: fileActions.restore()
    }

    HistoryFileActions {
        id: fileActions
        onGamesAdded: root._loadHistory()
        onFocusBack: collapsingHeader.moreButton.forceActiveFocus()
    }
    readonly property alias fileActions: fileActions

    // A card's result as a picture: the winner screen's look, with every player.
    ShareResult {
        id: share
    }
    readonly property alias share: share
    function _share(card: GameCard, anchor: Item) {
        const places = [];
        const players = card.players;
        for (let i = 0; i < players.length; ++i)
            places.push({ name: players[i].name, score: ScoreText.formatScore(players[i].score), rank: i });
        share.result = {
            brand: qsTrId("app_title"),
            title: "WINNER",
            winner: card.winner,
            scoreText: qsTrId("score_label") + " : " + ScoreText.formatScore(card.winnerScore),
            playoffTag: card.wonInPlayoff ? "Won in the playoff" : "",
            date: HistoryFormat.formatDate(card.date, Qt.uiLanguage),
            holes: HistoryFormat.holeCountText(card.holeCount, qsTrId("hole_col"), qsTrId("holes_col")),
            places: places
        };
        share.open(anchor);
    }

    // The kept game's card, in the room the list leaves above the first game
    // card; it scrolls with them, under the header.
    KeptGameCard {
        id: keptCard
        question: kept
        fill: Theme.primaryDark
        // Above the list and what stands in for it, below the header; first after the header for Tab.
        z: 0.5
        x: 16
        y: root._expandedHeight + 12 - collapsingHeader.scrolled
        width: list.width - 32
        onResumeRequested: root.resumeRequested()
        function makeRoom() {
            root._keptCardSpace = keptCard.item ? Math.ceil(keptCard.implicitHeight) + 12 : 0;
        }
        onImplicitHeightChanged: keptCard.makeRoom()
        onItemChanged: keptCard.makeRoom()
        // Shown from the top, under the expanded header.
        onLoaded: list.contentY = list.originY - list.topMargin
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        model: games
        // The cards at rest are drawn once into a texture and reused while
        // "New game" pulses, instead of anew on each of its frames; while the
        // list moves they are drawn directly.
        layer.enabled: !list.moving
        // Scrolls even when the content is shorter than the screen.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Room for the expanded header above the first card; 28 below the last (14 of them the card's own).
        topMargin: root._expandedHeight + 12 + root._keptCardSpace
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
            Component.onCompleted: gameCard.startEntry(root._entryDelay(gameCard.index))
            onDeleteRequested: root._confirmDelete(gameCard.index)
            onShareRequested: anchor => root._share(gameCard, anchor)
            onPlayerChosen: playerIndex => root._showPlayerDetail(gameCard.index, playerIndex)
            // Below the pinned bar.
            onRevealRequested: item => Scrolling.reveal(list, item, 12, root._collapsedHeight)
        }
    }

    HistoryPlaceholder {
        anchors.fill: parent
        anchors.topMargin: root._expandedHeight
        visible: list.count === 0
        loading: games.loading
        empty: games.loaded && games.count === 0
    }
}
