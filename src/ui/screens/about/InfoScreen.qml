pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// The about screen: the author, the application, contact and donation links,
// and the way out of the application. Apart from three keys its texts are
// fixed English.
Page {
    id: root
    objectName: "infoScreen"
    required property LanguageProvider provider
    // Not drawn: the name screen readers give the screen.
    title: qsTrId("about_title")

    signal backRequested
    // The shell ends the process with status 0.
    signal exitRequested

    // Both go through AboutInfo's URL opener and never change the screen.
    function _launchEmail() {
        AboutInfo.launchEmail();
    }
    function _launchPayPal() {
        AboutInfo.launchPayPal();
    }

    // Scrolls a control reached with the keyboard into view.
    function _reveal(item: Item) {
        Scrolling.reveal(body, item, 16, 0);
    }

    Keys.onEscapePressed: root.backRequested()

    // 900 ms once: the body fades in (ease-out) and rises from 12 % of its height (ease-out-cubic).
    ParallelAnimation {
        id: _entryController
        running: true
        NumberAnimation {
            id: _fadeAnim
            target: body
            property: "opacity"
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            id: _slideAnim
            target: bodySlide
            property: "fraction"
            from: 0.12
            to: 0
            duration: 900
            easing.type: Easing.OutCubic
        }
    }

    // 2200 ms each way for as long as the screen exists; it rests while the
    // screen is covered or its window is hidden or minimised.
    ShownOnTop {
        id: shown
        screen: root
    }
    // 0.92 to 1.05 and back (ease-in-out); a new frame only when the monogram
    // visibly grows or shrinks.
    readonly property bool pulsing: _pulseController.running
    readonly property real _pulseAnim: _pulseController.value
    SlowPulse {
        id: _pulseController
        running: shown.running
        from: 0.92
        to: 1.05
        duration: 2200
        extent: monogram.width
    }

    background: Rectangle {
        color: Theme.aboutBackground
        clip: true
        Rectangle {
            x: parent.width - 170
            y: -90
            width: 260
            height: 260
            radius: 130
            color: Theme.aboutCircleGreen
        }
        Rectangle {
            x: -130
            y: parent.height - 190
            width: 320
            height: 320
            radius: 160
            color: Theme.aboutCircleMint
        }
        Rectangle {
            x: -70
            y: 200
            width: 140
            height: 140
            radius: 70
            color: Theme.aboutCircleAmber
        }
    }

    header: Item {
        implicitHeight: 56

        IconToolButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("back")
            // The screen opens with the focus here: Enter goes back, Tab goes on to the links.
            focus: true
            Accessible.role: Accessible.Button
            glyph: Icons.arrowBack
            iconSize: 20
            iconColor: Theme.onColorSecondary
            onClicked: root.backRequested()
        }
        Text {
            objectName: "aboutTitle"
            anchors.centerIn: parent
            text: qsTrId("about_title").toUpperCase()
            textFormat: Text.PlainText
            color: Theme.onColorFaint
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.letterSpacing: 3.0
        }
    }

    Flickable {
        id: body
        objectName: "aboutBody"
        anchors.fill: parent
        opacity: 0
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        transform: Translate {
            id: bodySlide
            property real fraction: 0.12
            y: bodySlide.fraction * body.height
        }
        ScrollIndicator.vertical: ScrollIndicator {}

        // Everything but the monogram is drawn once into a texture and reused
        // while the monogram pulses, instead of anew on each of its frames.
        // Full width, so that the rows' glows beside the column are kept.
        Item {
            width: body.width
            height: column.implicitHeight
            layer.enabled: true

            ColumnLayout {
                id: column
                x: 28
                width: body.width - 56
                spacing: 0

                // The monogram's place; it is drawn beside the layer below.
                Item {
                    id: monogramPlace
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 32
                    implicitWidth: monogram.implicitWidth
                    implicitHeight: monogram.implicitHeight
                }

                // The texts of this screen are read out too (a plain Text is not shown to screen readers).
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    objectName: "authorName"
                    text: AboutInfo.authorName
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    color: Theme.onColor
                    font.pixelSize: 26
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 0.5
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 6
                    implicitWidth: roleText.implicitWidth + 28
                    implicitHeight: roleText.implicitHeight + 12
                    radius: 20
                    color: Theme.rolePill
                    border.width: 1
                    border.color: Theme.rolePillBorder
                    Text {
                        id: roleText
                        anchors.centerIn: parent
                        objectName: "authorRole"
                        text: "Developer & Golf Enthusiast"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        textFormat: Text.PlainText
                        color: Theme.accentOnDark
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        font.letterSpacing: 0.8
                    }
                }

                ProductCard {
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                }

                ContactTile {
                    id: contact
                    objectName: "contactRow"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    glyph: Icons.email
                    caption: "Email"
                    value: AboutInfo.contactAddress
                    accent: Theme.contactAccent
                    onClicked: root._launchEmail()
                    onRevealRequested: root._reveal(contact)
                }

                ActionRow {
                    id: donation
                    objectName: "donationRow"
                    partName: "donation"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    text: "Support the app"
                    subtitle: "Make a donation via PayPal"
                    badge: "PayPal"
                    Accessible.role: Accessible.Link
                    Accessible.name: "Support the app, Make a donation via PayPal"
                    glyph: Icons.volunteerActivism
                    tileColor: Theme.tileOnColor
                    gradientFill: true
                    fill: Theme.donationStart
                    fillEnd: Theme.donationEnd
                    glowColor: Theme.donationGlow
                    onClicked: root._launchPayPal()
                    onRevealRequested: root._reveal(donation)
                }

                AboutFooter {
                    Layout.fillWidth: true
                    Layout.topMargin: 32
                }

                ActionRow {
                    id: exitRow
                    objectName: "exitRow"
                    partName: "exit"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 32
                    text: qsTrId("exit_title")
                    Accessible.name: exitRow.text
                    glyph: Icons.exitToApp
                    tileColor: Theme.glass
                    fill: Theme.exitRow
                    restBorderColor: Theme.exitRowBorder
                    glowColor: Theme.exitRowGlow
                    onClicked: root.exitRequested()
                    onRevealRequested: root._reveal(exitRow)
                }
            }
        }

        Monogram {
            id: monogram
            x: column.x + monogramPlace.x
            y: column.y + monogramPlace.y
            scale: root._pulseAnim
        }
    }
}
