pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQml.Models
import MarrowbyTrevanto

// Where a game is prepared: holes, player names, and how to set up the simulator.
Page {
    id: root
    objectName: "setupScreen"
    required property LanguageProvider provider
    // Not drawn: the name screen readers give the screen.
    title: qsTrId("setup_title")

    // Holes as read from the field at the last redraw; the arrows step from it.
    property int holes: 9

    signal historyRequested
    signal languageRequested
    signal aboutRequested
    signal startRequested(var names, int holes)

    function redraw() {
        root.holes = setup.holesFromText(holesCard.text);
    }

    function stepHoles(delta: int) {
        const next = root.holes + delta;
        if (next < 1 || next > 36)
            return;
        holesCard.text = String(next);
        root.redraw();
    }

    function confirmHoles() {
        const confirmed = setup.confirmedHoles(holesCard.text);
        if (confirmed !== holesCard.text) {
            holesCard.text = confirmed;
            root.redraw();
        }
        holesCard.releaseFocus();
        root.forceActiveFocus();
    }

    function nameFieldTexts() {
        const texts = [];
        for (let i = 0; i < nameModel.count; ++i)
            texts.push(nameModel.get(i).name);
        return texts;
    }

    function _addPlayer() {
        nameModel.append({ name: "" });
        root.redraw();
        focusNewRow.restart();
    }

    function _removePlayer(index: int) {
        if (nameModel.count <= 1)
            return;
        nameModel.remove(index);
        root.redraw();
    }

    function _startGame() {
        setup.startGame(root.nameFieldTexts(), holesCard.text);
    }

    // The text field of the row at `index`, or null.
    function nameField(index: int): Item {
        const row = nameRows.itemAt(index);
        if (!row)
            return null;
        const pending = [row];
        while (pending.length > 0) {
            const item = pending.pop();
            if (item.objectName === "nameField")
                return item;
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i]);
        }
        return null;
    }

    ListModel {
        id: nameModel
        ListElement { name: "" }
    }

    GameSetup {
        id: setup
        onGameRequested: (names, holes) => root.startRequested(names, holes)
        onLastSessionLoaded: (names, hasNames, holes) => {
            holesCard.text = String(holes);
            if (hasNames) {
                nameModel.clear();
                for (const name of names)
                    nameModel.append({ name: name });
            }
            root.redraw();
            focusFirstRow.restart();
        }
    }
    Component.onCompleted: setup.loadLastSession()

    // After the frame that shows the restored rows.
    Timer {
        id: focusFirstRow
        interval: 0
        onTriggered: {
            const field = root.nameField(0);
            if (field)
                field.forceActiveFocus();
        }
    }
    Timer {
        id: focusNewRow
        interval: 100
        onTriggered: {
            const field = root.nameField(nameModel.count - 1);
            if (field)
                field.forceActiveFocus();
        }
    }

    Connections {
        target: root.provider
        function onLanguageChanged() { root.redraw(); }
    }

    header: ToolBar {
        Material.foreground: Theme.onColor
        RowLayout {
            anchors.fill: parent
            spacing: 0
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: qsTrId("setup_title")
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Label.ElideRight
            }
            IconToolButton {
                objectName: "historyButton"
                glyph: Icons.history
                text: qsTrId("history")
                onClicked: root.historyRequested()
            }
            IconToolButton {
                objectName: "settingsButton"
                glyph: Icons.settings
                text: qsTrId("settings")
                onClicked: root.languageRequested()
            }
            IconToolButton {
                objectName: "aboutButton"
                glyph: Icons.infoOutline
                text: qsTrId("about")
                onClicked: root.aboutRequested()
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Keeps the focused control in view when moving through the form by keyboard.
        function reveal(item: Item) {
            Scrolling.reveal(flick, item, 16, 0);
        }

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 16

            HolesCard {
                id: holesCard
                Layout.fillWidth: true
                onStepRequested: delta => root.stepHoles(delta)
                onEdited: {
                    if (setup.isHolesInRange(holesCard.text))
                        root.redraw();
                }
                onConfirmRequested: root.confirmHoles()
                onRevealRequested: item => flick.reveal(item)
            }

            Repeater {
                id: nameRows
                model: nameModel
                delegate: NameRow {
                    id: nameRow
                    onEdited: value => nameModel.setProperty(nameRow.index, "name", value)
                    onEntered: {
                        const next = root.nameField(nameRow.index + 1);
                        if (next)
                            next.forceActiveFocus();
                    }
                    onRemoveRequested: root._removePlayer(nameRow.index)
                    onRevealRequested: item => flick.reveal(item)
                }
            }

            SetupActions {
                Layout.fillWidth: true
                onAddRequested: root._addPlayer()
                onPlayRequested: root._startGame()
                onExitRequested: root.aboutRequested()
                onRevealRequested: item => flick.reveal(item)
            }

            // Instructions heading
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.headingLine }
                MaterialIcon { icon: Icons.menuBook; size: 20; color: Theme.primary }
                Label {
                    text: qsTrId("instructions_title")
                    font.pixelSize: 14
                    font.bold: true
                    font.letterSpacing: 1.5
                    color: Theme.primary
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.headingLine }
            }

            InstructionPicture {
                Layout.fillWidth: true
            }

            InstructionsPanel {
                Layout.fillWidth: true
            }
        }
    }
}
