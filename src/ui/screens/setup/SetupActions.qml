pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// Add a player and PLAY at the left, Exit at the right edge; always enabled.
RowLayout {
    id: root

    signal addRequested
    signal playRequested
    signal exitRequested
    // A button took the keyboard focus: the screen scrolls it into view.
    signal revealRequested(Item item)

    spacing: 8

    SetupButton {
        objectName: "addPlayerButton"
        text: qsTrId("add_player")
        glyph: Icons.personAdd
        fill: Theme.addPlayerButton
        onClicked: root.addRequested()
    }
    SetupButton {
        objectName: "playButton"
        text: qsTrId("play")
        fill: Theme.primary
        bold: true
        onClicked: root.playRequested()
    }
    Item { Layout.fillWidth: true }
    SetupButton {
        objectName: "exitButton"
        text: qsTrId("exit")
        glyph: Icons.exitToApp
        fill: Theme.danger
        onClicked: root.exitRequested()
    }

    component SetupButton: AppButton {
        id: action
        property string glyph
        property color fill
        property bool bold: false
        implicitHeight: 44
        leftPadding: 14
        rightPadding: 14
        onActiveFocusChanged: if (activeFocus) root.revealRequested(action)
        background: Rectangle {
            radius: 12
            color: action.down ? Qt.darker(action.fill, 1.15) : action.fill
            border.width: action.visualFocus ? 3 : 0
            border.color: Qt.darker(action.fill, 1.6)
        }
        contentItem: Row {
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: action.glyph !== ""
                icon: action.glyph
                size: 20
                color: Theme.onColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: action.text
                color: Theme.onColor
                font.pixelSize: 15
                font.weight: action.bold ? Font.Black : Font.Medium
                font.letterSpacing: action.bold ? 1 : 0
            }
        }
    }
}
