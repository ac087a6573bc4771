pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// Asks before a game is left: `answered` is true for Abandon, false for
// Continue game and for every way of closing without an answer.
QuestionDialog {
    id: root
    objectName: "abandonDialog"
    required property AppLocalizations localizations

    title: root.localizations.t("abandon_title")
    body: root.localizations.t("abandon_body")
    bodyName: "abandonBody"
    rejectName: "continueButton"
    rejectText: root.localizations.t("continue_game")
    acceptName: "abandonButton"
    acceptText: root.localizations.t("abandon")
}
