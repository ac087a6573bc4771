pragma ComponentBehavior: Bound
import QtQuick

// One glyph of the Material Icons font; decorative, so screen readers skip it.
Text {
    id: root
    property string icon
    property real size: 24

    text: root.icon
    font.family: Icons.family
    font.pixelSize: root.size
    width: root.size
    height: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
