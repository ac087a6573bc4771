pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// The scoring area: the main grid, or the green grid after GREEN. Presses go
// to the engine; which grid shows is the screen state's.
Item {
    id: root
    required property GameEngine engine
    required property GameScreenState screenState
    // The screen these grids belong to: its own focus counts as none.
    required property Item screen
    // A result's key presses its button, whichever grid shows.
    property ScoringKeys keys: null

    // The first button of the grid on show.
    readonly property Item firstButton: root.screenState.showGreenMenu ? greenMenu.firstButton : mainMenu.firstButton
    function focusFirst() {
        root.firstButton.forceActiveFocus();
    }
    // A grid switch hides the pressed button: the focus moves to the grid now
    // shown, unless it is elsewhere (title bar, leaderboard, a dialog).
    function _followGridSwitch() {
        const focused = root.Window.activeFocusItem;
        if (!focused || focused === root.screen || root._isWithin(focused, mainMenu) || root._isWithin(focused, greenMenu))
            root.focusFirst();
    }
    function _isWithin(item: Item, ancestor: Item): bool {
        for (let parent = item; parent; parent = parent.parent) {
            if (parent === ancestor)
                return true;
        }
        return false;
    }

    MainMenuGrid {
        id: mainMenu
        objectName: "mainMenu"
        shown: !root.screenState.showGreenMenu
    }
    GreenMenuGrid {
        id: greenMenu
        objectName: "greenMenu"
        shown: root.screenState.showGreenMenu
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
                title: qsTrId("btn_green")
                subtitle: "Access zones"
                imagePath: "green.png"
                tint: Theme.greenZone
                glyph: Icons.arrowForward
                showArrow: true
                // The green results need no second step from the keyboard.
                keyHint: "2–5"
                keyHintDescription: qsTrId("green_keys_hint")
                onClicked: root.screenState.showGreenMenu = true
            }
            CategoryButton {
                objectName: "btnFairway"
                keys: root.keys
                category: "fairway"
                title: qsTrId("fairway")
                glyph: Icons.grass
                onScored: category => root.engine.recordShot(category)
            }
            CategoryButton {
                objectName: "btnBunker"
                keys: root.keys
                category: "bunker"
                title: qsTrId("bunker")
                glyph: Icons.warning
                onScored: category => root.engine.recordShot(category)
            }
            CategoryButton {
                objectName: "btnWater"
                keys: root.keys
                category: "water"
                title: qsTrId("water")
                glyph: Icons.water
                onScored: category => root.engine.recordShot(category)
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
                    keys: root.keys
                    category: "green_flag"
                    title: "Flag\ncircle"
                    glyph: Icons.flag
                    onScored: category => root.engine.recordShot(category)
                }
                CategoryButton {
                    objectName: "btnYellow"
                    keys: root.keys
                    category: "green_yellow"
                    title: "Yellow\ncircle"
                    glyph: Icons.flag
                    onScored: category => root.engine.recordShot(category)
                }
                CategoryButton {
                    objectName: "btnOrange"
                    keys: root.keys
                    category: "green_orange"
                    title: "Orange\ncircle"
                    glyph: Icons.flag
                    onScored: category => root.engine.recordShot(category)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 2
                spacing: 8
                CategoryButton {
                    objectName: "btnGreenOut"
                    keys: root.keys
                    category: "green_out"
                    title: "On the green,"
                    glyph: Icons.outlinedFlag
                    onScored: category => root.engine.recordShot(category)
                }
                CategoryButton {
                    objectName: "btnHoleInOne"
                    keys: root.keys
                    category: "hole_in_one"
                    title: "Hole in One"
                    glyph: Icons.star
                    highlighted: true
                    iconColor: Theme.onColor
                    onScored: category => root.engine.recordShot(category)
                }
            }
            GridBackButton {
                objectName: "btnBack"
                text: qsTrId("back")
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                onClicked: root.screenState.showGreenMenu = false
            }
        }
    }
}
