pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// `_ContactTile`: a clickable row with an icon, a caption and a value in an accent colour.
PlainButton {
    id: tile
    property string glyph
    property string caption
    property string value
    property color accent

    // Took the keyboard focus: the screen scrolls it into view.
    signal revealRequested

    padding: 16
    text: tile.caption
    // Qt 6.4 still announces it as a button: a control's role is its type's.
    Accessible.role: Accessible.Link
    Accessible.name: tile.caption + ", " + tile.value
    opacity: tile.down ? 0.85 : 1
    onActiveFocusChanged: if (activeFocus) tile.revealRequested()
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: 16
        color: Theme.contactTile
        border.width: tile.visualFocus ? 2 : 1
        border.color: tile.visualFocus ? tile.accent : Theme.contactTileBorder
    }
    contentItem: RowLayout {
        spacing: 14
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: Theme.withAlpha(tile.accent, 31)
            MaterialIcon {
                anchors.centerIn: parent
                icon: tile.glyph
                size: 20
                color: tile.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                objectName: "tileCaption"
                text: tile.caption
                textFormat: Text.PlainText
                color: Theme.onColorFaint
                font.pixelSize: 11
                font.letterSpacing: 0.5
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                objectName: "tileValue"
                text: tile.value
                textFormat: Text.PlainText
                color: tile.accent
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
        MaterialIcon {
            icon: Icons.chevronRight
            size: 20
            color: Theme.chevronFaint
        }
    }
}
