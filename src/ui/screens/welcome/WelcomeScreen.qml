pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// The opening screen: the product's name over a golf picture, start and
// change language, and a game an earlier run left unfinished, offered back.
// Each draw forgets the last session.
Page {
    id: root
    objectName: "welcomeScreen"
    required property LanguageProvider provider
    // Not drawn: the name screen readers give the screen.
    title: qsTrId("app_title")

    // The pictures are decoded (or known to be missing): the screen is whole.
    readonly property bool pictureSettled: backdrop.settled && title.settled

    signal startRequested
    signal changeLanguageRequested
    // Take up the offered game again; the shell reads it from `offer`.
    signal resumeRequested

    readonly property UnfinishedGameOffer offer: kept.offer
    // The game kept from an earlier run, read once the first frame is out.
    KeptGameQuestion {
        id: kept
        focusReturn: focusReturn
    }
    Connections {
        target: root.Window.window
        enabled: !root._offerAsked
        function onFrameSwapped() {
            root._offerAsked = true;
            kept.offer.load();
        }
    }
    property bool _offerAsked: false

    // START pressed, or asked for from outside (a launcher's action).
    function requestStart() {
        root._start();
    }

    // A new game would take the kept one's place: ask first.
    function _start() {
        kept.beforeNewGame(() => root.startRequested());
    }
    FocusReturn {
        id: focusReturn
        screen: root
        fallback: startButton
    }

    background: Rectangle { color: Theme.welcomeBackground }

    HistoryStore { id: historyStore }
    Component.onCompleted: historyStore.clearLastSession()
    Connections {
        target: root.provider
        function onLanguageChanged() { historyStore.clearLastSession(); }
    }

    WelcomeBackdrop {
        id: backdrop
        anchors.fill: parent
    }

    WelcomeBadge {
        id: badge
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.rightMargin: 20
    }

    // Above START, over the free space under the centre block, which keeps its
    // place. Made only once a game is offered (after the first frame), so the
    // first frame does not wait for it.
    KeptGameCard {
        id: resumeCard
        question: kept
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        y: column.y + startButton.y + startButton.topInset - height - 20
        opacity: 0
        NumberAnimation {
            id: resumeCardFade
            target: resumeCard
            property: "opacity"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
        onLoaded: resumeCardFade.restart()
        onResumeRequested: root.resumeRequested()
    }

    // Below the badge: the centre block sits midway between the badge and START.
    ColumnLayout {
        id: column
        anchors.top: badge.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 0

        Item { Layout.fillHeight: true; Layout.preferredHeight: 1 }

        WelcomeTitle {
            id: title
            Layout.alignment: Qt.AlignHCenter
        }

        Item { Layout.fillHeight: true; Layout.preferredHeight: 1 }

        BrightButton {
            id: startButton
            objectName: "startButton"
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            focus: true
            text: qsTrId("start")
            fill: Theme.actionOnDark
            ink: Theme.textPrimary
            glyph: Icons.arrowForward
            glyphLast: true
            contentSpacing: 10
            contentHeight: 24
            onClicked: root._start()
        }

        GhostButton {
            objectName: "changeLanguageButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            Layout.bottomMargin: 28
            text: qsTrId("change_language")
            glyph: Icons.language
            onClicked: root.changeLanguageRequested()
        }
    }
}
