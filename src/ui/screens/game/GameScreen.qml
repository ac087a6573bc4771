pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// One game, or one playoff hole: whose turn, the scoring buttons and the live
// leaderboard. Every rule is the engine's; this screen shows it and forwards presses.
Page {
    id: root
    objectName: "gameScreen"
    required property LanguageProvider provider
    required property PlayerList players
    property int totalRounds: 9
    property bool isPlayoff: false
    property int playoffRound: 0
    // Playoff mode: the tied players who play this hole; the start of the regular
    // game and its number of holes. Left unset for a regular game.
    property var activePlayers
    property var startTime
    property int regularTotalRounds: 0
    // A game in progress taken up again from an earlier run.
    property bool resumed: false

    readonly property AppLocalizations l10n: root.provider.localizations
    readonly property GameEngine engine: game.engine
    readonly property alias screenState: screenState
    readonly property string _titleText: root.isPlayoff ? "PLAYOFF – Round " + root.playoffRound
                                                        : root.l10n.t("app_title")
    // Not drawn: the name screen readers give the screen.
    title: root._titleText

    // The abandon question answered "leave": the shell pops this screen.
    signal leaveRequested
    // The end of play; the shell replaces this screen.
    signal winnerDecided(bool wonInPlayoff, Player playoffWinner)
    signal playoffRequired(var tiedPlayers, int playoffRound, var startTime, int regularTotalRounds)

    // Regular play in greens, playoff play in deep oranges.
    readonly property color schemeTitleBar: root.isPlayoff ? "#FFE64A19" : Material.primary
    readonly property color schemeGradientStart: root.isPlayoff ? "#FFE64A19" : "#FF388E3C"
    readonly property color schemeGradientEnd: root.isPlayoff ? "#FFBF360C" : "#FF1B5E20"
    readonly property color schemeShadow: root.isPlayoff ? "#66BF360C" : "#661B5E20"
    readonly property color schemeScore: root.isPlayoff ? "#FFD84315" : "#FF2E7D32"
    readonly property color schemeChevron: root.isPlayoff ? "#FFFF7043" : "#FF388E3C"
    readonly property color schemeBorder: root.isPlayoff ? "#FFFFAB91" : "#FFA5D6A7"
    readonly property color schemeFooter: root.isPlayoff ? "#FFFBE9E7" : "#FFE8F5E9"
    readonly property color schemeFooterText: root.isPlayoff ? "#FFF4511E" : "#FF388E3C"


    // Every way off this screen asks first.
    function _onWillPop() {
        const dialog = abandonComponent.createObject(root.Overlay.overlay) as AbandonDialog;
        dialog.answered.connect(leave => {
            if (!leave || !root || root.engine.finished)
                return;
            // Leaving wins over a turn that is about to pass: from here on
            // this screen ends, saves and moves nothing.
            game.abandon();
            root.leaveRequested();
        });
        root._showDialog(dialog);
    }

    // A dialog takes the keyboard focus while open; once closed, the focus goes
    // back where it was, or to the scoring buttons when that control is gone
    // (the leaderboard rows are made anew when the order changes).
    property Item _focusBeforeDialog: null
    function _showDialog(dialog: Popup) {
        root._focusBeforeDialog = root.Window.activeFocusItem;
        // The dialog goes by itself: this screen may be gone by the end of
        // the closing animation, and with it every function of this file.
        dialog.closed.connect(dialog, dialog.destroy);
        root.openDialog = dialog;
        dialog.open();
    }
    function _restoreFocus() {
        const item = root._focusBeforeDialog;
        root._focusBeforeDialog = null;
        if (root.StackView.status !== StackView.Active && root.StackView.view)
            return;
        if (item && item !== root && item.visible && item.enabled && root._isWithin(item, root))
            item.forceActiveFocus();
        else
            root._focusScoring();
    }
    function _isWithin(item: Item, ancestor: Item): bool {
        for (let parent = item; parent; parent = parent.parent) {
            if (parent === ancestor)
                return true;
        }
        return false;
    }
    // The first button of the grid on show.
    function _focusScoring() {
        (screenState.showGreenMenu ? greenMenu.firstButton : mainMenu.firstButton).forceActiveFocus();
    }
    // A grid switch hides the pressed button: the focus moves to the grid now
    // shown, unless it is elsewhere (title bar, leaderboard, a dialog).
    function _followGridSwitch() {
        const focused = root.Window.activeFocusItem;
        if (!focused || focused === root || root._isWithin(focused, mainMenu) || root._isWithin(focused, greenMenu))
            root._focusScoring();
    }

    function _openCorrectScore(player: Player, k: int) {
        const entry = player.history[k];
        const dialog = correctionComponent.createObject(root.Overlay.overlay, {
            localizations: root.l10n,
            shot: entry.shot,
            previousPoints: entry.points
        }) as ScoreCorrectionDialog;
        dialog.corrected.connect(points => root.engine.correctShot(player, k, points));
        root._showDialog(dialog);
    }
    // The dialog on screen, if any. A correction still open when play ends is
    // closed without a change.
    property QtObject openDialog: null
    // Once the end has begun nothing may change the game any more: a
    // correction or abandon still open goes without a change.
    readonly property bool ended: root.engine.finished
    onEndedChanged: {
        const dialog = root.openDialog as Popup;
        if (root.ended && dialog)
            dialog.close();
    }
    Connections {
        target: root.openDialog
        ignoreUnknownSignals: true
        function onClosed() {
            root._restoreFocus();
        }
    }
    Component.onDestruction: {
        if (root.openDialog)
            root.openDialog.destroy();
    }

    function _showScoreAnimation(points: int) {
        // The pop-up lives in the window's overlay and goes after 1200 ms even
        // when this screen is gone by then.
        const popup = scorePopupComponent.createObject(root.Overlay.overlay, {
            points: points,
            text: root.engine.signedPoints(points)
        });
        popup.destroy(1200);
    }

    GameController {
        id: game
        languageCode: root.provider.languageCode
        onScoreAnimationRequested: points => root._showScoreAnimation(points)
        onFairPlayCheckDue: frameWatch.enabled = true
        onFairPlayWarningRequested: {
            const dialog = fairPlayComponent.createObject(root.Overlay.overlay) as FairPlayDialog;
            root._showDialog(dialog);
        }
        onWinnerDecided: (wonInPlayoff, playoffWinner) => root.winnerDecided(wonInPlayoff, playoffWinner)
        onPlayoffRequired: (tied, round, start, regular) => root.playoffRequired(tied, round, start, regular)
    }
    // Which grid shows and which leaderboard row is open: the screen's own, beside the rules.
    GameScreenState {
        id: screenState
        engine: root.engine
    }
    Component.onCompleted: game.start({
        players: root.players,
        totalRounds: root.totalRounds,
        isPlayoff: root.isPlayoff,
        playoffRound: root.playoffRound,
        activePlayers: root.activePlayers,
        startTime: root.startTime,
        regularTotalRounds: root.regularTotalRounds,
        resumed: root.resumed
    })

    // The fair-play rule is checked once the next frame is on screen.
    Connections {
        id: frameWatch
        target: root.Window.window
        enabled: false
        function onFrameSwapped() {
            frameWatch.enabled = false;
            root.engine.checkAndShowFairPlayWarning();
        }
    }

    Keys.onEscapePressed: root._onWillPop()
    // However the screen leaves the stack, its deferred steps end with it; the
    // game in progress stays kept unless the user abandoned it.
    StackView.onRemoved: game.stop()

    header: ToolBar {
        Material.background: root.schemeTitleBar
        Material.foreground: "white"
        RowLayout {
            anchors.fill: parent
            spacing: 0
            IconToolButton {
                objectName: "backButton"
                glyph: Icons.arrowBack
                text: root.l10n.t("back")
                onClicked: root._onWillPop()
            }
            MaterialIcon {
                visible: root.isPlayoff
                icon: Icons.golfCourse
                size: 20
                color: "white"
            }
            Label {
                objectName: "gameTitle"
                Layout.fillWidth: true
                Layout.leftMargin: root.isPlayoff ? 8 : 4
                text: root._titleText
                font.pixelSize: root.isPlayoff ? 16 : 20
                font.weight: root.isPlayoff ? Font.Bold : Font.Medium
                elide: Label.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Current player
        Item {
            Layout.fillWidth: true
            implicitHeight: 84
            z: 1

            LinearGradient {
                id: headerBackground
                anchors.fill: parent
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop { position: 0.0; color: root.schemeGradientStart }
                    GradientStop { position: 1.0; color: root.schemeGradientEnd }
                }
                layer.enabled: true
                layer.effect: DropShadow {
                    transparentBorder: true
                    verticalOffset: 4
                    radius: 8
                    samples: 17
                    color: root.schemeShadow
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
                    color: "#26FFFFFF"
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.person
                        size: 30
                        color: "white"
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
                        color: "white"
                        font.pixelSize: 30
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "holeLine"
                        text: (root.isPlayoff ? "Playoff – Hole " : root.l10n.t("hole") + " ")
                              + root.engine.shownRound + " / " + root.totalRounds
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: "#B3FFFFFF"
                        font.pixelSize: 13
                    }
                }
                Rectangle {
                    implicitWidth: 60
                    implicitHeight: 60
                    radius: 30
                    color: "white"
                    Text {
                        objectName: "currentScore"
                        anchors.centerIn: parent
                        Accessible.role: Accessible.StaticText
                        Accessible.name: root.l10n.t("score_col") + " " + text
                        text: !root.engine.currentPlayer ? ""
                              : root.engine.formatScore(root.isPlayoff ? root.engine.currentPlayer.playoffScore
                                                                  : root.engine.currentPlayer.score)
                        color: root.schemeScore
                        font.pixelSize: 26
                        font.bold: true
                    }
                }
            }
        }

        // Scoring area: the main grid, or the green grid after GREEN.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 440
            Layout.minimumHeight: 440
            Layout.maximumHeight: 440

            MainMenuGrid {
                id: mainMenu
                objectName: "mainMenu"
                shown: !screenState.showGreenMenu
            }
            GreenMenuGrid {
                id: greenMenu
                objectName: "greenMenu"
                shown: screenState.showGreenMenu
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 2
            color: "#FFE0E0E0"
        }

        Leaderboard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            screenState: root.screenState
            l10n: root.l10n
            isPlayoff: root.isPlayoff
            chevronColor: root.schemeChevron
            borderColor: root.schemeBorder
            footerColor: root.schemeFooter
            footerTextColor: root.schemeFooterText
            onCorrectionRequested: (player, k) => root._openCorrectScore(player, k)
        }
    }

    Component {
        id: scorePopupComponent
        ScorePopup {}
    }
    Component {
        id: abandonComponent
        AbandonDialog {
            localizations: root.l10n
        }
    }
    Component {
        id: correctionComponent
        ScoreCorrectionDialog {}
    }
    Component {
        id: fairPlayComponent
        FairPlayDialog {
            localizations: root.l10n
        }
    }

    // Fades in while growing from 94 % when shown; the reverse when hidden.
    // Shown, it is visible at once, so that its first button can take the focus.
    component SwitchingGrid: Item {
        id: grid
        property bool shown
        // Where the keyboard focus goes when the grid comes up.
        property Item firstButton
        anchors.fill: parent
        opacity: grid.shown ? 1 : 0
        scale: grid.shown ? 1 : 0.94
        visible: grid.shown || grid.opacity > 0
        enabled: grid.shown
        // After the switch has settled: the other grid disabled, this one enabled.
        onShownChanged: {
            if (grid.shown)
                followSwitch.restart();
        }
        Timer {
            id: followSwitch
            interval: 0
            onTriggered: root._followGridSwitch()
        }
        Behavior on opacity { NumberAnimation { duration: 350 } }
        Behavior on scale { NumberAnimation { duration: 350 } }
    }

    component MainMenuGrid: SwitchingGrid {
        firstButton: greenButton
        GridLayout {
            anchors.fill: parent
            anchors.margins: 10
            anchors.bottomMargin: 6
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
            SportButton {
                id: greenButton
                objectName: "btnGreen"
                // The screen opens with the focus here.
                focus: true
                title: root.l10n.t("btn_green")
                subtitle: "Access zones"
                imagePath: "green.png"
                tint: "#FF00C853"
                glyph: Icons.arrowForward
                showArrow: true
                onClicked: screenState.showGreenMenu = true
            }
            CategoryButton {
                objectName: "btnFairway"
                category: "fairway"
                title: root.l10n.t("fairway")
                glyph: Icons.grass
                onScored: points => root.engine.applyPoints(points)
            }
            CategoryButton {
                objectName: "btnBunker"
                category: "bunker"
                title: root.l10n.t("bunker")
                glyph: Icons.warning
                onScored: points => root.engine.applyPoints(points)
            }
            CategoryButton {
                objectName: "btnWater"
                category: "water"
                title: root.l10n.t("water")
                glyph: Icons.water
                onScored: points => root.engine.applyPoints(points)
            }
        }
    }

    component GreenMenuGrid: SwitchingGrid {
        firstButton: flagButton
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            anchors.bottomMargin: 6
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 3
                spacing: 8
                CategoryButton {
                    id: flagButton
                    objectName: "btnFlag"
                    category: "green_flag"
                    title: "Flag\ncircle"
                    glyph: Icons.flag
                    onScored: points => root.engine.applyPoints(points)
                }
                CategoryButton {
                    objectName: "btnYellow"
                    category: "green_yellow"
                    title: "Yellow\ncircle"
                    glyph: Icons.flag
                    onScored: points => root.engine.applyPoints(points)
                }
                CategoryButton {
                    objectName: "btnOrange"
                    category: "green_orange"
                    title: "Orange\ncircle"
                    glyph: Icons.flag
                    onScored: points => root.engine.applyPoints(points)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 2
                spacing: 8
                CategoryButton {
                    objectName: "btnGreenOut"
                    category: "green_out"
                    title: "On the green,"
                    glyph: Icons.outlinedFlag
                    onScored: points => root.engine.applyPoints(points)
                }
                CategoryButton {
                    objectName: "btnHoleInOne"
                    category: "hole_in_one"
                    title: "Hole in One"
                    glyph: Icons.star
                    highlighted: true
                    iconColor: "white"
                    onScored: points => root.engine.applyPoints(points)
                }
            }
            GridBackButton {
                objectName: "btnBack"
                text: root.l10n.t("back")
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                onClicked: screenState.showGreenMenu = false
            }
        }
    }
}
