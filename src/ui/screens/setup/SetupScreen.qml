pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQml.Models
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Where a game is prepared: holes, player names, and how to set up the simulator.
Page {
    id: root
    objectName: "setupScreen"
    required property LanguageProvider provider
    readonly property AppLocalizations l10n: root.provider.localizations
    // Not drawn: the name screen readers give the screen.
    title: root.l10n.t("setup_title")

    // Holes as read from the field at the last redraw; the arrows step from it.
    property int holes: 9

    signal historyRequested
    signal languageRequested
    signal aboutRequested
    signal startRequested(var names, int holes)

    function redraw() {
        root.holes = setup.holesFromText(holesField.text);
    }

    function stepHoles(delta: int) {
        const next = root.holes + delta;
        if (next < 1 || next > 36)
            return;
        holesField.text = String(next);
        root.redraw();
    }

    function confirmHoles() {
        const confirmed = setup.confirmedHoles(holesField.text);
        if (confirmed !== holesField.text) {
            holesField.text = confirmed;
            root.redraw();
        }
        holesField.focus = false;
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
        setup.startGame(root.nameFieldTexts(), holesField.text);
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
            holesField.text = String(holes);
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
        Material.foreground: "white"
        RowLayout {
            anchors.fill: parent
            spacing: 0
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: root.l10n.t("setup_title")
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Label.ElideRight
            }
            IconToolButton {
                objectName: "historyButton"
                glyph: Icons.history
                text: root.l10n.t("history")
                onClicked: root.historyRequested()
            }
            IconToolButton {
                objectName: "settingsButton"
                glyph: Icons.settings
                text: root.l10n.t("settings")
                onClicked: root.languageRequested()
            }
            IconToolButton {
                objectName: "aboutButton"
                glyph: Icons.infoOutline
                text: root.l10n.t("about")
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

            // Holes card
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 84
                radius: 16
                color: "white"
                layer.enabled: true
                layer.effect: DropShadow {
                    transparentBorder: true
                    verticalOffset: 1
                    radius: 6
                    samples: 13
                    color: "#26000000"
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 12

                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 20
                        color: Theme.green500
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.golfCourse
                            size: 22
                            color: "white"
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: root.l10n.t("how_many_holes")
                        font.pixelSize: 15
                        font.weight: Font.Medium
                        color: Theme.nearBlack
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        implicitWidth: 40 + 1 + 56 + 1 + 40
                        implicitHeight: 52
                        radius: 12
                        color: "#FFF1F8E9"
                        border.color: "#FFC8E6C9"

                        Row {
                            anchors.fill: parent
                            StepButton {
                                objectName: "holesDown"
                                glyph: Icons.chevronLeft
                                text: root.l10n.t("how_many_holes") + " −1"
                                onClicked: root.stepHoles(-1)
                            }
                            Rectangle { width: 1; height: 52; color: "#FFC8E6C9" }
                            TextField {
                                id: holesField
                                objectName: "holesField"
                                width: 56
                                height: 52
                                padding: 0
                                text: "9"
                                horizontalAlignment: TextInput.AlignHCenter
                                verticalAlignment: TextInput.AlignVCenter
                                font.pixelSize: 22
                                font.bold: true
                                color: Theme.green900
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                background: null
                                Accessible.name: root.l10n.t("how_many_holes")
                                onTextEdited: {
                                    if (setup.isHolesInRange(holesField.text))
                                        root.redraw();
                                }
                                Keys.onReturnPressed: root.confirmHoles()
                                Keys.onEnterPressed: root.confirmHoles()
                                // The arrow keys step like the buttons beside the field.
                                Keys.onUpPressed: root.stepHoles(1)
                                Keys.onDownPressed: root.stepHoles(-1)
                                // Reached with Tab, the number is selected so that typing replaces it.
                                onActiveFocusChanged: {
                                    if (!activeFocus)
                                        return;
                                    flick.reveal(holesField);
                                    if (holesField.focusReason === Qt.TabFocusReason
                                            || holesField.focusReason === Qt.BacktabFocusReason)
                                        holesField.selectAll();
                                }
                            }
                            Rectangle { width: 1; height: 52; color: "#FFC8E6C9" }
                            StepButton {
                                objectName: "holesUp"
                                glyph: Icons.chevronRight
                                text: root.l10n.t("how_many_holes") + " +1"
                                onClicked: root.stepHoles(1)
                            }
                        }
                    }
                }
            }

            // Player names
            Repeater {
                id: nameRows
                model: nameModel
                delegate: NameRow {}
            }


            // Actions
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ActionButton {
                    objectName: "addPlayerButton"
                    text: root.l10n.t("add_player")
                    glyph: Icons.personAdd
                    fill: "#FF1E88E5"
                    onClicked: root._addPlayer()
                }
                ActionButton {
                    objectName: "playButton"
                    text: root.l10n.t("play")
                    fill: Theme.green700
                    bold: true
                    onClicked: root._startGame()
                }
                Item { Layout.fillWidth: true }
                ActionButton {
                    objectName: "exitButton"
                    text: root.l10n.t("exit")
                    glyph: Icons.exitToApp
                    fill: "#FFE53935"
                    onClicked: root.aboutRequested()
                }
            }

            // Instructions heading
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 10
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "#FFBDBDBD" }
                MaterialIcon { icon: Icons.menuBook; size: 20; color: Theme.green700 }
                Label {
                    text: root.l10n.t("instructions_title")
                    font.pixelSize: 14
                    font.bold: true
                    font.letterSpacing: 1.5
                    color: Theme.green700
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "#FFBDBDBD" }
            }

            // Instructions picture
            Item {
                Layout.fillWidth: true
                implicitHeight: 160

                Item {
                    id: pictureBox
                    anchors.fill: parent
                    visible: !picture.failed
                    layer.enabled: true
                    layer.effect: OpacityMask {
                        maskSource: Rectangle {
                            width: pictureBox.width
                            height: pictureBox.height
                            radius: 16
                        }
                    }
                    Rectangle { anchors.fill: parent; color: "#FF1B2A1C" }
                    AssetImage {
                        id: picture
                        objectName: "instructionPicture"
                        anchors.fill: parent
                        name: "instruction.png"
                        asynchronous: true
                        // The simulator's settings screen, named by the caption drawn over it.
                        Accessible.role: Accessible.Graphic
                        Accessible.name: root.l10n.t("instructions_gps_title")
                    }
                    Rectangle {
                        anchors.fill: parent
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: "transparent" }
                            GradientStop { position: 1.0; color: "#8C000000" }
                        }
                    }
                    Rectangle {
                        x: 16
                        y: parent.height - height - 14
                        width: badgeText.implicitWidth + 20
                        height: badgeText.implicitHeight + 10
                        radius: height / 2
                        color: Theme.green700
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            text: root.l10n.t("instructions_gps_title")
                            color: "white"
                            font.pixelSize: 13
                            font.bold: true
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    visible: picture.failed
                    radius: 16
                    color: Theme.lightGrey
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.brokenImage
                        size: 48
                        color: "#FF9E9E9E"
                    }
                }
            }

            // Instructions panel
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: panel.implicitHeight + 32
                radius: 16
                color: "#FFF7F9F7"
                border.color: "#FFE8EDE8"

                ColumnLayout {
                    id: panel
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12

                    InstructionStep { objectName: "instructionStep1"; number: "1"; glyph: Icons.sportsGolf; tint: "#FF388E3C"; text: root.l10n.t("instruction_step1") }
                    InstructionStep { objectName: "instructionStep2"; number: "2"; glyph: Icons.people; tint: "#FF1E88E5"; text: root.l10n.t("instruction_step2") }
                    InstructionStep { objectName: "instructionStep3"; number: "3"; glyph: Icons.tune; tint: "#FFF57C00"; text: root.l10n.t("instruction_step3") }

                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "#FFE0E0E0" }
                    RuleBlock {
                        glyph: Icons.emojiEvents
                        circle: "#FFFFF8E1"
                        accent: "#FFFF8F00"
                        title: root.l10n.t("game_rules_title")
                        body: root.l10n.t("game_rules_body")
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "#FFE0E0E0" }
                    RuleBlock {
                        readonly property string rule: root.l10n.t("wood_border_rule")
                        glyph: Icons.fence
                        circle: "#FFEFEBE9"
                        accent: "#FF6D4C41"
                        title: rule.split("\n")[0]
                        body: rule.substring(rule.lastIndexOf("\n") + 1)
                    }
                }
            }
        }
    }

    component NameRow: RowLayout {
        id: nameRow
        required property int index
        required property string name
        Layout.fillWidth: true
        spacing: 8

        OutlinedField {
            id: outlined
            Layout.fillWidth: true
            label: root.l10n.t("player_name") + " " + (nameRow.index + 1)
            text: nameRow.name
            onEdited: value => nameModel.setProperty(nameRow.index, "name", value)
            onEntered: {
                const next = root.nameField(nameRow.index + 1);
                if (next)
                    next.forceActiveFocus();
            }
        }
        RoundButton {
            objectName: "deleteRow" + nameRow.index
            flat: true
            text: root.l10n.t("delete") + " – " + outlined.label
            display: AbstractButton.IconOnly
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: root._removePlayer(nameRow.index)
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onActiveFocusChanged: if (activeFocus) flick.reveal(this)
            contentItem: MaterialIcon {
                icon: Icons.deleteOutline
                color: "#FFE53935"
            }
        }
    }

    component StepButton: PlainButton {
        id: step
        property string glyph
        width: 40
        height: 52
        Accessible.name: step.text
        background: Rectangle {
            color: step.down ? "#FFC8E6C9" : "transparent"
            border.width: step.visualFocus ? 2 : 0
            border.color: Theme.green700
            radius: 4
        }
        contentItem: MaterialIcon {
            icon: step.glyph
            size: 26
            color: Theme.green700
        }
    }

    component ActionButton: AppButton {
        id: action
        property string glyph
        property color fill
        property bool bold: false
        implicitHeight: 44
        leftPadding: 14
        rightPadding: 14
        onActiveFocusChanged: if (activeFocus) flick.reveal(action)
        background: Rectangle {
            radius: 12
            color: action.down ? Qt.darker(action.fill, 1.15) : action.fill
            border.width: action.visualFocus ? 3 : 0
            border.color: Qt.darker(action.fill, 1.6)
        }
        contentItem: Row {
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: action.glyph !== ""
                icon: action.glyph
                size: 20
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: action.text
                color: "white"
                font.pixelSize: 15
                font.weight: action.bold ? Font.Black : Font.Medium
                font.letterSpacing: action.bold ? 1 : 0
            }
        }
    }

    // A text field drawn with a rounded outline and its label on the border.
    component OutlinedField: Item {
        id: outlinedRoot
        property string label
        property string text
        signal edited(string value)
        signal entered

        implicitHeight: 56

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6
            radius: 8
            color: "white"
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.green700 : "#FF9E9E9E"
        }
        TextField {
            id: input
            objectName: "nameField"
            anchors.fill: parent
            anchors.topMargin: 6
            leftPadding: 14
            rightPadding: 14
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 16
            text: outlinedRoot.text
            background: null
            Accessible.name: outlinedRoot.label
            onTextEdited: outlinedRoot.edited(input.text)
            Keys.onReturnPressed: outlinedRoot.entered()
            Keys.onEnterPressed: outlinedRoot.entered()
            // A name longer than the field shows its start whenever the field is not being edited.
            onActiveFocusChanged: {
                if (activeFocus)
                    flick.reveal(outlinedRoot);
                else
                    input.ensureVisible(0);
            }
            onTextChanged: if (!activeFocus) input.ensureVisible(0)
        }
        // The label sits inside while the field is empty and unfocused, on the border otherwise.
        Label {
            id: floatingLabel
            readonly property bool floating: input.activeFocus || input.text.length > 0
            x: 10
            y: floating ? -2 : 6 + (parent.height - 6 - height) / 2
            leftPadding: 4
            rightPadding: 4
            text: outlinedRoot.label
            font.pixelSize: floating ? 12 : 16
            color: input.activeFocus ? Theme.green700 : "#FF757575"
            background: Rectangle { color: "white"; visible: floatingLabel.floating }
            Accessible.ignored: true
        }
    }

    // One step of the instructions. Laid out by hand, not by a RowLayout: the
    // text's height depends on its width, which a layout settles too late on
    // the first frame (the text then keeps a two-line box and sits high).
    component InstructionStep: Item {
        id: stepRow
        property string number
        property string glyph
        property color tint
        property string text
        Layout.fillWidth: true
        implicitHeight: Math.max(stepIcon.height, stepText.implicitHeight)

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: stepRow.tint
            Text {
                anchors.centerIn: parent
                text: stepRow.number
                color: "white"
                font.pixelSize: 12
                font.bold: true
            }
        }
        Rectangle {
            id: stepIcon
            objectName: "stepIcon"
            x: 24 + 10
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 8
            color: Qt.rgba(stepRow.tint.r, stepRow.tint.g, stepRow.tint.b, 26 / 255)
            MaterialIcon {
                anchors.centerIn: parent
                icon: stepRow.glyph
                size: 20
                color: stepRow.tint
            }
        }
        Label {
            id: stepText
            objectName: "stepText"
            x: stepIcon.x + stepIcon.width + 10
            width: stepRow.width - stepText.x
            anchors.verticalCenter: parent.verticalCenter
            text: stepRow.text
            font.pixelSize: 14
            color: Theme.nearBlack
            wrapMode: Text.Wrap
        }
    }

    component RuleBlock: RowLayout {
        id: rule
        property string glyph
        property color circle
        property color accent
        property string title
        property string body
        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: rule.circle
            MaterialIcon {
                anchors.centerIn: parent
                icon: rule.glyph
                size: 22
                color: rule.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: rule.title
                font.pixelSize: 15
                font.bold: true
                color: rule.accent
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: rule.body
                font.pixelSize: 13
                color: Theme.darkGrey
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
    }
}
