pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The opening screen: the product's name over a golf picture, start and
// change language, and a game an earlier run left unfinished, offered back.
// Each draw forgets the last session.
Page {
    id: root
    objectName: "welcomeScreen"
    required property LanguageProvider provider
    readonly property AppLocalizations l10n: root.provider.localizations
    // Not drawn: the name screen readers give the screen.
    title: root.l10n.t("app_title")

    // The picture is decoded (or known to be missing): the screen is whole.
    readonly property bool pictureSettled: picture.settled

    signal startRequested
    signal changeLanguageRequested
    // Take up the offered game again; the shell reads it from `offer`.
    signal resumeRequested

    readonly property alias offer: offer
    // The game kept from an earlier run, read once the first frame is out.
    UnfinishedGameOffer { id: offer }
    Connections {
        target: root.Window.window
        enabled: !root._offerAsked
        function onFrameSwapped() {
            root._offerAsked = true;
            offer.load();
        }
    }
    property bool _offerAsked: false
    // START pressed before the read answered: answered once it has.
    property bool _startPending: false
    Connections {
        target: offer
        enabled: root._startPending
        function onChanged() {
            if (offer.loaded) {
                root._startPending = false;
                root._start();
            }
        }
    }

    // START pressed, or asked for from outside (a launcher's action).
    function requestStart() {
        root._start();
    }

    // A new game would take the kept one's place: ask first.
    function _start() {
        if (!offer.loaded) {
            root._startPending = true;
            return;
        }
        if (!offer.available) {
            root.startRequested();
            return;
        }
        root._ask(root.l10n.t("start_new_title"), root.l10n.t("start_new_body"), root.l10n.t("discard_and_start"),
                  () => {
                      offer.discard();
                      root.startRequested();
                  });
    }
    function _discard() {
        root._ask(root.l10n.t("discard_title"), root.l10n.t("discard_body"), root.l10n.t("discard"),
                  () => offer.discard());
    }
    function _ask(title: string, body: string, confirmText: string, then: var) {
        const focused = root.Window.activeFocusItem;
        const dialog = discardComponent.createObject(root.Overlay.overlay, {
            localizations: root.l10n,
            title: title,
            body: body,
            confirmText: confirmText
        }) as DiscardDialog;
        dialog.answered.connect(discard => {
            if (discard)
                then();
            // The card's buttons go with a discarded game.
            if (offer.available && focused)
                focused.forceActiveFocus();
            else
                startButton.forceActiveFocus();
        });
        dialog.closed.connect(dialog, dialog.destroy);
        dialog.open();
    }
    Component {
        id: discardComponent
        DiscardDialog {}
    }

    background: Rectangle { color: Theme.greenDeepest }

    HistoryStore { id: historyStore }
    Component.onCompleted: historyStore.clearLastSession()
    Connections {
        target: root.provider
        function onLanguageChanged() { historyStore.clearLastSession(); }
    }

    AssetImage {
        id: picture
        objectName: "welcomePicture"
        anchors.fill: parent
        name: "welcome.png"
        asynchronous: true

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.green900 }
                GradientStop { position: 1.0; color: Theme.greenDeepest }
            }
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.golfCourse
                size: 140
                color: "#4DFFFFFF"
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#22000000" }
            GradientStop { position: 0.55; color: "#88001500" }
            GradientStop { position: 1.0; color: "#BB002000" }
        }
    }

    Rectangle {
        id: badge
        objectName: "welcomeBadge"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.rightMargin: 20
        width: badgeRow.implicitWidth + 24
        height: badgeRow.implicitHeight + 14
        radius: 12
        color: "#26FFFFFF"
        border.width: 1
        border.color: "#4DFFFFFF"

        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: Icons.golfCourse
                size: 18
                color: Theme.greenAccent
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: "Trevanto"
                    color: Theme.greenAccent
                    font.pixelSize: 13
                    font.bold: true
                }
                Text {
                    text: "Add-on"
                    color: "#B3FFFFFF"
                    font.pixelSize: 10
                }
            }
        }
    }

    // Above START, over the free space under the centre block, which keeps its
    // place. Made only once a game is offered (after the first frame), so the
    // first frame does not wait for it.
    Loader {
        id: resumeCard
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
        function follow() {
            if (!offer.available)
                resumeCard.source = "";
            else if (!resumeCard.item)
                resumeCard.setSource("ResumeCard.qml", { offer: root.offer, localizations: root.l10n });
        }
        onLoaded: resumeCardFade.restart()
        Component.onCompleted: resumeCard.follow()
        // The card follows a change of language; the texts it was made with go with the old one.
        Binding {
            target: resumeCard.item
            property: "localizations"
            value: root.l10n
            when: resumeCard.item !== null
        }
        Connections {
            target: offer
            function onChanged() {
                resumeCard.follow();
            }
        }
        Connections {
            target: resumeCard.item
            ignoreUnknownSignals: true
            function onResumeRequested() {
                root.resumeRequested();
            }
            function onDiscardRequested() {
                root._discard();
            }
        }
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

        Item {
            objectName: "welcomeDisc"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100

            RectangularGlow {
                anchors.centerIn: parent
                width: 120
                height: 120
                glowRadius: 20
                spread: 0.2
                cornerRadius: width / 2 + glowRadius
                color: "#4D69F0AE"
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "#802E7D32"
            }
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.golfCourse
                size: 54
                color: "white"
            }
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            text: "Marrowby"
            color: "white"
            font.pixelSize: 48
            font.weight: Font.Black
            layer.enabled: true
            layer.effect: DropShadow {
                verticalOffset: 3
                radius: 10
                samples: 21
                color: "#99000000"
            }
        }
        Text {
            objectName: "welcomeSubtitle"
            Layout.alignment: Qt.AlignHCenter
            text: "SCORE TRACKER"
            color: Theme.greenAccent
            font.pixelSize: 13
            font.letterSpacing: 5
            font.weight: Font.Medium
        }

        Item { Layout.fillHeight: true; Layout.preferredHeight: 1 }

        AppButton {
            id: startButton
            objectName: "startButton"
            Layout.fillWidth: true
            Layout.leftMargin: 32
            Layout.rightMargin: 32
            implicitHeight: 58
            focus: true
            text: root.l10n.t("start")
            onClicked: root._start()

            background: Rectangle {
                radius: 16
                color: startButton.down ? Qt.darker(Theme.greenBright, 1.15) : Theme.greenBright
                border.width: startButton.visualFocus ? 3 : 0
                border.color: "white"
            }
            contentItem: Item {
                implicitHeight: 24
                Row {
                anchors.centerIn: parent
                spacing: 10
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: startButton.text
                    color: Theme.nearBlack
                    font.pixelSize: 18
                    font.weight: Font.Black
                    font.letterSpacing: 2
                }
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: Icons.arrowForward
                    color: Theme.nearBlack
                }
                }
            }
        }

        AppButton {
            id: languageButton
            objectName: "changeLanguageButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            Layout.bottomMargin: 28
            flat: true
            text: root.l10n.t("change_language")
            onClicked: root.changeLanguageRequested()

            background: Rectangle {
                radius: 8
                color: languageButton.down ? "#1AFFFFFF" : "transparent"
                border.width: languageButton.visualFocus ? 2 : 0
                border.color: "#B3FFFFFF"
            }
            contentItem: Row {
                spacing: 8
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: Icons.language
                    size: 20
                    color: "#B3FFFFFF"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageButton.text
                    color: "#B3FFFFFF"
                    font.pixelSize: 15
                }
            }
        }
    }
}
