pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// How to set up the simulator in three numbered steps, then the game rules and the local rule.
Rectangle {
    id: root

    implicitHeight: panel.implicitHeight + 32
    radius: 16
    color: Theme.instructionsPanel
    border.color: Theme.instructionsPanelBorder

    ColumnLayout {
        id: panel
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        InstructionStep { objectName: "instructionStep1"; number: "1"; glyph: Icons.sportsGolf; tint: Theme.stepPractice; text: qsTrId("instruction_step1") }
        InstructionStep { objectName: "instructionStep2"; number: "2"; glyph: Icons.people; tint: Theme.stepPlayers; text: qsTrId("instruction_step2") }
        InstructionStep { objectName: "instructionStep3"; number: "3"; glyph: Icons.tune; tint: Theme.stepDistances; text: qsTrId("instruction_step3") }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        RuleBlock {
            glyph: Icons.emojiEvents
            circle: Theme.rulesDisc
            accent: Theme.rulesAccent
            title: qsTrId("game_rules_title")
            body: qsTrId("game_rules_body")
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.divider }
        RuleBlock {
            readonly property string rule: qsTrId("wood_border_rule")
            glyph: Icons.fence
            circle: Theme.localRuleDisc
            accent: Theme.localRuleAccent
            title: rule.split("\n")[0]
            body: rule.substring(rule.lastIndexOf("\n") + 1)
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
                color: Theme.onColor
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
            color: Theme.withAlpha(stepRow.tint, 26)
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
            color: Theme.textPrimary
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
                color: Theme.textMuted
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
    }
}
