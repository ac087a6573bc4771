pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// A title-bar button showing one icon; its text is the tooltip and the name
// screen readers announce.
ToolButton {
    id: root
    property string glyph
    property color iconColor: Theme.onColor
    property real iconSize: 24

    display: AbstractButton.IconOnly
    Accessible.name: root.text
    ToolTip.visible: root.hovered || root.visualFocus
    ToolTip.delay: 500
    ToolTip.text: root.text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    // Qt 6.4 buttons ignore a screen reader's press action.
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }

    contentItem: MaterialIcon {
        icon: root.glyph
        size: root.iconSize
        color: root.iconColor
    }
}
