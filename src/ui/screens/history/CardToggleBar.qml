pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// Flips a card's leaderboard open and shut; the bin at its right edge asks to
// delete the game instead.
Item {
    id: root
    required property bool expanded
    // Which game the bin deletes, for screen readers.
    required property string winner
    required property string date

    signal toggled
    signal deleteRequested
    signal shareRequested(Item anchor)
    // One of its controls took the keyboard focus.
    signal controlFocused

    function focusToggle() {
        toggle.forceActiveFocus();
    }

    PlainButton {
        id: toggle
        objectName: "toggleBar"
        anchors.fill: parent
        text: root.expanded ? qsTrId("close") : qsTrId("leaderboard")
        // The card's first control: focusing the card focuses it.
        focus: true
        Accessible.name: toggle.text
        onClicked: root.toggled()
        onActiveFocusChanged: if (activeFocus) root.controlFocused()

        background: Item {
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1.5
                anchors.topMargin: 0
                radius: root.expanded ? 0 : 18.5
                color: root.expanded ? Theme.primary : Theme.primaryContainer
            }
            // The top corners stay square.
            Rectangle {
                x: 1.5
                width: parent.width - 3
                height: parent.height / 2
                color: root.expanded ? Theme.primary : Theme.primaryContainer
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.primarySoft
            }
            // Where the keyboard focus is.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                visible: toggle.visualFocus
                radius: 14
                color: Theme.transparent
                border.width: 2
                border.color: root.expanded ? Theme.onColor : Theme.primary
            }
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 4
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: root.expanded ? Icons.keyboardArrowUp : Icons.keyboardArrowDown
                    size: 20
                    color: root.expanded ? Theme.onColor : Theme.primary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: toggle.text
                    color: root.expanded ? Theme.onColor : Theme.primary
                    font.pixelSize: 14
                    font.bold: true
                    font.letterSpacing: 0.5
                }
            }
        }
    }

    IconToolButton {
        id: shareButton
        objectName: "shareButton"
        anchors.right: deleteButton.left
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.share
        iconColor: root.expanded ? Theme.onColor : Theme.primary
        text: qsTrId("share")
        Accessible.name: text + " – " + root.winner + ", "
                         + HistoryFormat.formatDate(root.date, Qt.uiLanguage)
        onClicked: root.shareRequested(shareButton)
        onActiveFocusChanged: if (activeFocus) root.controlFocused()
    }

    IconToolButton {
        id: deleteButton
        objectName: "deleteButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.deleteOutline
        iconColor: Theme.cardDeleteIcon
        text: qsTrId("delete")
        // Every card has one: screen readers hear which game it deletes.
        Accessible.name: text + " – " + root.winner + ", "
                         + HistoryFormat.formatDate(root.date, Qt.uiLanguage)
        onClicked: root.deleteRequested()
        onActiveFocusChanged: if (activeFocus) root.controlFocused()
    }
}
