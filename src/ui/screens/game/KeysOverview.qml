pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// The keys of the game screen, for the marker with a keypad in the hand.
// Escape, a click outside or Close shuts it.
CenteredDialog {
    id: root
    objectName: "keysOverview"

    title: qsTrId("keys_title")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(400, root.overlayWidth - 32)

    ShotChoiceModel {
        id: results
    }

    // The widest key name sets the column of key caps.
    TextMetrics {
        id: capFont
        font.pixelSize: 12
        font.weight: Font.Bold
    }
    readonly property real _capColumn: {
        let widest = 0;
        for (const name of [qsTrId("key_backspace"), qsTrId("key_enter"), qsTrId("key_escape"), "F1 / ?"]) {
            capFont.text = name;
            widest = Math.max(widest, capFont.advanceWidth);
        }
        return Math.max(28, Math.ceil(widest) + 12);
    }

    component KeyRow: RowLayout {
        id: row
        property string keyName
        property string meaning
        property color meaningColor: root.Material.foreground
        Layout.fillWidth: true
        spacing: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: row.keyName + ": " + row.meaning
        // The meanings line up, whatever each key's name.
        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: root._capColumn
            implicitHeight: 24
            Rectangle {
                width: Math.max(28, capText.implicitWidth + 12)
                height: parent.height
                radius: 5
                color: Theme.keyCap
                border.width: 1
                border.color: Theme.outlineStrong
                Text {
                    id: capText
                    anchors.centerIn: parent
                    text: row.keyName
                    font: capFont.font
                    color: Theme.textPrimary
                }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: row.meaning
            textFormat: Text.PlainText
            color: row.meaningColor
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        Repeater {
            model: results
            delegate: KeyRow {
                required property int index
                required property string choice
                required property int points
                keyName: String(index + 1)
                meaning: choice
                meaningColor: Theme.shotColor(points)
            }
        }
        Label {
            objectName: "keypadNote"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: qsTrId("keys_numpad_note")
            color: Theme.textSecondary
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
        KeyRow {
            keyName: qsTrId("key_backspace")
            meaning: qsTrId("correct_last_shot")
        }
        KeyRow {
            keyName: qsTrId("key_enter")
            meaning: qsTrId("keys_enter")
        }
        KeyRow {
            keyName: qsTrId("key_escape")
            meaning: qsTrId("keys_escape")
        }
        KeyRow {
            keyName: "F1 / ?"
            meaning: qsTrId("keys_help")
        }
    }

    footer: Item {
        implicitWidth: closeButton.implicitWidth + 32
        implicitHeight: closeButton.implicitHeight + 16
        AppButton {
            id: closeButton
            objectName: "closeKeysButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            text: qsTrId("close")
            flat: true
            focus: true
            font.capitalization: Font.MixedCase
            Accessible.name: closeButton.text
            onClicked: root.close()
        }
    }
}
