pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// A quiet button on a dark screen: pale text (and icon), no fill until pressed,
// a pale ring under the keyboard focus.
AppButton {
    id: root
    property string glyph

    flat: true
    Accessible.name: root.text

    background: Rectangle {
        radius: 8
        color: root.down ? Theme.ghostPressed : Theme.transparent
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.onColorSecondary
    }
    contentItem: Row {
        spacing: 8
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.glyph !== ""
            icon: root.glyph
            size: 20
            color: Theme.onColorSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: Theme.onColorSecondary
            font.pixelSize: 15
        }
    }
}
