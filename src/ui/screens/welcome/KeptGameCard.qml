pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The kept game's card, made from its file once a game is offered and gone
// with it: the screen that shows it needs no component of its own (the
// history is built asynchronously, and one of its own could only be made
// while it is). Discard asks through `question`.
Loader {
    id: root
    required property KeptGameQuestion question
    property color fill: Theme.glassDark

    signal resumeRequested

    function follow() {
        if (!root.question.offer.available)
            root.source = "";
        else if (!root.item)
            root.setSource("ResumeCard.qml", { offer: root.question.offer, color: root.fill });
    }
    Component.onCompleted: root.follow()
    Connections {
        target: root.question.offer
        function onChanged() {
            root.follow();
        }
    }
    Connections {
        target: root.item
        ignoreUnknownSignals: true
        function onResumeRequested() {
            root.resumeRequested();
        }
        function onDiscardRequested() {
            root.question.askDiscard();
        }
    }
}
