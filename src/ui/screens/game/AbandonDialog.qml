pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// Asks before a game is left: `answered` is true for Abandon, false for
// Continue game and for every way of closing without an answer.
QuestionDialog {
    id: root
    objectName: "abandonDialog"

    title: qsTrId("abandon_title")
    body: qsTrId("abandon_body")
    bodyName: "abandonBody"
    rejectName: "continueButton"
    rejectText: qsTrId("continue_game")
    acceptName: "abandonButton"
    acceptText: qsTrId("abandon")
}
