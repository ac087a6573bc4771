pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One player's name field, numbered from 1, with its delete button.
RowLayout {
    id: nameRow
    required property int index
    required property string name

    signal edited(string value)
    // Enter in the field.
    signal entered
    signal removeRequested
    // A part took the keyboard focus: the screen scrolls it into view.
    signal revealRequested(Item item)

    Layout.fillWidth: true
    spacing: 8

    OutlinedField {
        id: outlined
        Layout.fillWidth: true
        label: qsTrId("player_name") + " " + (nameRow.index + 1)
        text: nameRow.name
        onEdited: value => nameRow.edited(value)
        onEntered: nameRow.entered()
        onRevealRequested: nameRow.revealRequested(outlined)
    }
    RoundButton {
        id: deleteButton
        objectName: "deleteRow" + nameRow.index
        flat: true
        text: qsTrId("delete") + " – " + outlined.label
        display: AbstractButton.IconOnly
        Accessible.name: text
        Accessible.onPressAction: clicked()
        onClicked: nameRow.removeRequested()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onActiveFocusChanged: if (activeFocus) nameRow.revealRequested(deleteButton)
        contentItem: MaterialIcon {
            icon: Icons.deleteOutline
            color: Theme.danger
        }
    }
}
