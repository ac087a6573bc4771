pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// A dialog's two answers at its bottom right: a flat one that leaves things as
// they are and has the focus, and a coloured one that goes ahead. Tab and
// Shift+Tab go from one to the other, and through `chainStart` when the dialog
// has a control of its own (which then has the focus).
Item {
    id: root
    property alias rejectText: rejectButton.text
    property alias acceptText: acceptButton.text
    property alias rejectName: rejectButton.objectName
    property alias acceptName: acceptButton.objectName
    property color rejectColor: Theme.textHint
    required property color acceptColor
    property bool acceptBold: false
    property Item chainStart: null
    readonly property Item rejectControl: rejectButton
    readonly property Item acceptControl: acceptButton

    signal rejected
    signal accepted

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 8
        spacing: 8

        Item { Layout.fillWidth: true }
        AppButton {
            id: rejectButton
            Accessible.name: rejectButton.text
            flat: true
            focus: root.chainStart === null
            font.capitalization: Font.MixedCase
            Material.foreground: root.rejectColor
            KeyNavigation.tab: acceptButton
            KeyNavigation.backtab: (root.chainStart ? root.chainStart : acceptButton) as Item
            onClicked: root.rejected()
        }
        AppButton {
            id: acceptButton
            Accessible.name: acceptButton.text
            font.capitalization: Font.MixedCase
            // Medium is the style's own weight for buttons.
            font.weight: root.acceptBold ? Font.Bold : Font.Medium
            Material.background: root.acceptColor
            Material.foreground: Theme.onColor
            KeyNavigation.tab: (root.chainStart ? root.chainStart : rejectButton) as Item
            KeyNavigation.backtab: rejectButton
            onClicked: root.accepted()
        }
    }
}
