pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// Asks before a game goes: only "Delete" accepts; Cancel, a click outside and
// Escape leave the game.
CenteredDialog {
    id: root
    objectName: "deleteDialog"
    // The card whose game would go.
    property int index: -1

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: qsTrId("delete_game_title")

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }
    header: Label {
        text: root.title
        color: Theme.titleOnLight
        font.bold: true
        font.pixelSize: 20
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "deleteBody"
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTrId("delete_game_body")
        color: Theme.textSecondary
        font.pixelSize: 15
        wrapMode: Text.Wrap
    }

    footer: DialogFooter {
        rejectName: "deleteCancel"
        rejectText: qsTrId("cancel")
        acceptName: "deleteConfirm"
        acceptText: qsTrId("delete")
        acceptColor: Theme.danger
        onRejected: root.reject()
        onAccepted: root.accept()
    }
}
