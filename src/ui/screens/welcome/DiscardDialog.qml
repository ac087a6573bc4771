pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// Asks before the game in progress is thrown away: `answered` is true for the
// red button, false for Cancel and for every way of closing without an answer.
QuestionDialog {
    id: root
    objectName: "discardDialog"
    required property AppLocalizations localizations
    required property string confirmText

    bodyName: "discardBody"
    rejectName: "discardCancelButton"
    rejectText: root.localizations.t("cancel")
    acceptName: "discardConfirmButton"
    acceptText: root.confirmText
}
