pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// Asks before the game in progress is thrown away, on its own or to start a
// new one: `answered` is true for the red button, false for Cancel and for
// every way of closing without an answer.
QuestionDialog {
    id: root
    objectName: "discardDialog"
    required property bool startingNew

    title: root.startingNew ? qsTrId("start_new_title") : qsTrId("discard_title")
    body: root.startingNew ? qsTrId("start_new_body") : qsTrId("discard_body")

    bodyName: "discardBody"
    rejectName: "discardCancelButton"
    rejectText: qsTrId("cancel")
    acceptName: "discardConfirmButton"
    acceptText: root.startingNew ? qsTrId("discard_and_start") : qsTrId("discard")
}
