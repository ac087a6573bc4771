pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// A wide clickable row on a glowing box: an icon tile, a title (and a second
// line), an optional pill and a chevron. Its parts are named after `partName`
// ("donation" gives donationTitle, donationSubtitle, donationBadge).
PlainButton {
    id: row
    property string partName
    property string glyph
    property string subtitle
    property string badge
    property color glowColor
    property color tileColor
    // A solid fill, or a diagonal gradient from `fill` to `fillEnd`.
    property color fill
    property color fillEnd
    property bool gradientFill: false
    property color restBorderColor: Theme.transparent

    // Took the keyboard focus: the screen scrolls it into view.
    signal revealRequested

    padding: 16
    opacity: row.down ? 0.85 : 1
    onActiveFocusChanged: if (activeFocus) row.revealRequested()
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Item {
        RectangularGlow {
            y: 5
            width: parent.width
            height: parent.height
            glowRadius: 7
            spread: 0
            cornerRadius: 16 + 7
            color: row.glowColor
        }
        Rectangle {
            anchors.fill: parent
            visible: !row.gradientFill
            radius: 16
            color: row.fill
            border.width: row.visualFocus ? 2 : 1
            border.color: row.visualFocus ? Theme.onColor : row.restBorderColor
        }
        GradientBox {
            anchors.fill: parent
            visible: row.gradientFill
            radius: 16
            startColor: row.fill
            endColor: row.fillEnd
            borderColor: row.visualFocus ? Theme.onColor : row.restBorderColor
            borderWidth: 2
        }
    }
    contentItem: RowLayout {
        spacing: 14
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: row.tileColor
            MaterialIcon {
                anchors.centerIn: parent
                icon: row.glyph
                size: 22
                color: Theme.onColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                objectName: row.partName + "Title"
                text: row.text
                textFormat: Text.PlainText
                color: Theme.onColor
                font.pixelSize: 15
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                objectName: row.partName + "Subtitle"
                visible: row.subtitle !== ""
                text: row.subtitle
                textFormat: Text.PlainText
                color: Theme.onColorSecondary
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Label {
            objectName: row.partName + "Badge"
            visible: row.badge !== ""
            leftPadding: 8
            rightPadding: 8
            topPadding: 4
            bottomPadding: 4
            text: row.badge
            textFormat: Text.PlainText
            color: Theme.onColor
            font.pixelSize: 12
            font.weight: Font.ExtraBold
            background: Rectangle {
                radius: 8
                color: Theme.tileOnColor
            }
        }
        MaterialIcon {
            icon: Icons.chevronRight
            size: 20
            color: Theme.onColorSecondary
        }
    }
}
