pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The call to action of a dark screen: a bright rounded fill, darker while
// pressed and ringed in white under the keyboard focus, with an icon beside
// its text.
AppButton {
    id: root
    required property color fill
    required property color ink
    property string glyph
    property real glyphSize: 24
    // The icon after the text instead of before it.
    property bool glyphLast: false
    property int textWeight: Font.Black
    property real textSpacing: 2
    property real contentSpacing: 8
    property real contentHeight: 28

    implicitHeight: 58
    Accessible.name: root.text

    background: Rectangle {
        radius: 16
        color: root.down ? Qt.darker(root.fill, 1.15) : root.fill
        border.width: root.visualFocus ? 3 : 0
        border.color: Theme.onColor
    }
    contentItem: Item {
        implicitHeight: root.contentHeight
        Row {
            anchors.centerIn: parent
            spacing: root.contentSpacing
            layoutDirection: root.glyphLast ? Qt.RightToLeft : Qt.LeftToRight
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: root.glyph
                size: root.glyphSize
                color: root.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.ink
                font.pixelSize: 18
                font.weight: root.textWeight
                font.letterSpacing: root.textSpacing
            }
        }
    }
}
