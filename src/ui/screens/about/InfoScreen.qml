pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes as Shapes
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The about screen: the author, the application, contact and donation links,
// and the way out of the application. Apart from three keys its texts are
// fixed English.
Page {
    id: root
    objectName: "infoScreen"
    required property LanguageProvider provider
    readonly property AppLocalizations l10n: root.provider.localizations
    // Not drawn: the name screen readers give the screen.
    title: root.l10n.t("about_title")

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
    readonly property bool pulsing: _pulseController.running && !_pulseController.paused
    SequentialAnimation {
        id: _pulseController
        running: true
        paused: _pulseController.running && !shown.running
        loops: Animation.Infinite
        NumberAnimation {
            id: _pulseAnim
            target: monogram
            property: "scale"
            from: 0.92
            to: 1.05
            duration: 2200
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: monogram
            property: "scale"
            from: 1.05
            to: 0.92
            duration: 2200
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#FF0D1F0E"
        clip: true
        Rectangle {
            x: parent.width - 170
            y: -90
            width: 260
            height: 260
            radius: 130
            color: "#0F4CAF50"
        }
        Rectangle {
            x: -130
            y: parent.height - 190
            width: 320
            height: 320
            radius: 160
            color: "#0A69F0AE"
        }
        Rectangle {
            x: -70
            y: 200
            width: 140
            height: 140
            radius: 70
            color: "#0AFFC107"
        }
    }

    header: Item {
        implicitHeight: 56

        IconToolButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.l10n.t("back")
            // The screen opens with the focus here: Enter goes back, Tab goes on to the links.
            focus: true
            Accessible.role: Accessible.Button
            glyph: Icons.arrowBack
            iconSize: 20
            iconColor: "#B3FFFFFF"
            onClicked: root.backRequested()
        }
        Text {
            objectName: "aboutTitle"
            anchors.centerIn: parent
            text: root.l10n.t("about_title").toUpperCase()
            textFormat: Text.PlainText
            color: "#61FFFFFF"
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

        ColumnLayout {
            id: column
            x: 28
            width: body.width - 56
            spacing: 0

            Item {
                id: monogram
                objectName: "monogram"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 32
                implicitWidth: 130
                implicitHeight: 130
                scale: 0.92

                Shapes.Shape {
                    anchors.fill: parent
                    Shapes.ShapePath {
                        strokeColor: "transparent"
                        fillGradient: Shapes.RadialGradient {
                            centerX: 65
                            centerY: 65
                            centerRadius: 65
                            focalX: 65
                            focalY: 65
                            GradientStop { position: 0.0; color: "#2669F0AE" }
                            GradientStop { position: 1.0; color: "#0069F0AE" }
                        }
                        PathAngleArc {
                            centerX: 65
                            centerY: 65
                            radiusX: 65
                            radiusY: 65
                            startAngle: 0
                            sweepAngle: 360
                        }
                    }
                }
                RectangularGlow {
                    anchors.centerIn: parent
                    width: 110
                    height: 110
                    glowRadius: 15
                    spread: 0.1
                    cornerRadius: 55 + 15
                    color: "#594CAF50"
                }
                GradientBox {
                    anchors.centerIn: parent
                    width: 100
                    height: 100
                    radius: 50
                    startColor: "#FF43A047"
                    endColor: "#FF1B5E20"
                    borderColor: "#4D69F0AE"
                    borderWidth: 2
                }
                Text {
                    anchors.centerIn: parent
                    objectName: "authorInitials"
                    text: AboutInfo.authorInitials
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 32
                    font.weight: Font.Black
                    font.letterSpacing: 2.0
                }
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
                color: "white"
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
                color: "#1A69F0AE"
                border.width: 1
                border.color: "#4069F0AE"
                Text {
                    id: roleText
                    anchors.centerIn: parent
                    objectName: "authorRole"
                    text: "Developer & Golf Enthusiast"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    color: "#FF69F0AE"
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    font.letterSpacing: 0.8
                }
            }

            // The application card.
            Item {
                Layout.fillWidth: true
                Layout.topMargin: 40
                implicitHeight: cardRow.implicitHeight + 36

                RectangularGlow {
                    x: 0
                    y: 6
                    width: parent.width
                    height: parent.height
                    glowRadius: 8
                    spread: 0
                    cornerRadius: 20 + 8
                    color: "#4D000000"
                }
                GradientBox {
                    anchors.fill: parent
                    radius: 20
                    startColor: "#FF1C3320"
                    endColor: "#FF142718"
                    borderColor: "#12FFFFFF"
                }
                RowLayout {
                    id: cardRow
                    anchors.fill: parent
                    anchors.margins: 18
                    spacing: 14

                    Rectangle {
                        implicitWidth: 56
                        implicitHeight: 56
                        radius: 16
                        color: "#FF388E3C"
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.golfCourse
                            size: 30
                            color: "white"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3
                        Text {
                            Layout.fillWidth: true
                            objectName: "productName"
                            text: "Marrowby Trevanto"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 18
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Text {
                            Layout.fillWidth: true
                            objectName: "productTagline"
                            text: "Score Tracker for Trevanto"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            textFormat: Text.PlainText
                            color: "#61FFFFFF"
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        implicitWidth: versionText.implicitWidth + 20
                        implicitHeight: versionText.implicitHeight + 10
                        radius: 12
                        color: "#1FFFC107"
                        border.width: 1
                        border.color: "#4DFFC107"
                        Text {
                            id: versionText
                            anchors.centerIn: parent
                            objectName: "productVersion"
                            text: "v1.0"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            textFormat: Text.PlainText
                            color: "#FFFFD54F"
                            font.pixelSize: 12
                            font.bold: true
                        }
                    }
                }
            }

            ContactTile {
                objectName: "contactRow"
                Layout.fillWidth: true
                Layout.topMargin: 16
                glyph: Icons.email
                caption: "Email"
                value: AboutInfo.contactAddress
                accent: "#FF42A5F5"
                onClicked: root._launchEmail()
            }

            // The donation row.
            PlainButton {
                id: donation
                objectName: "donationRow"
                Layout.fillWidth: true
                Layout.topMargin: 16
                padding: 16
                text: "Support the app"
                Accessible.role: Accessible.Link
                Accessible.name: "Support the app, Make a donation via PayPal"
                opacity: donation.down ? 0.85 : 1
                onClicked: root._launchPayPal()
                onActiveFocusChanged: if (activeFocus) root._reveal(donation)
                HoverHandler { cursorShape: Qt.PointingHandCursor }

                background: Item {
                    RectangularGlow {
                        y: 5
                        width: parent.width
                        height: parent.height
                        glowRadius: 7
                        spread: 0
                        cornerRadius: 16 + 7
                        color: "#50009CDE"
                    }
                    GradientBox {
                        anchors.fill: parent
                        radius: 16
                        startColor: "#FF003087"
                        endColor: "#FF009CDE"
                        borderColor: donation.visualFocus ? "white" : "transparent"
                        borderWidth: 2
                    }
                }
                contentItem: RowLayout {
                    spacing: 14
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 12
                        color: "#33FFFFFF"
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.volunteerActivism
                            size: 22
                            color: "white"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            objectName: "donationTitle"
                            text: "Support the app"
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 15
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Text {
                            Layout.fillWidth: true
                            objectName: "donationSubtitle"
                            text: "Make a donation via PayPal"
                            textFormat: Text.PlainText
                            color: "#B3FFFFFF"
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 4
                        bottomPadding: 4
                        objectName: "donationBadge"
                        text: "PayPal"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 12
                        font.weight: Font.ExtraBold
                        background: Rectangle {
                            radius: 8
                            color: "#33FFFFFF"
                        }
                    }
                    MaterialIcon {
                        icon: Icons.chevronRight
                        size: 20
                        color: "#B3FFFFFF"
                    }
                }
            }

            // The separator.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 32
                spacing: 12
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: "#1FFFFFFF"
                }
                MaterialIcon {
                    icon: Icons.golfCourse
                    size: 16
                    color: "#3DFFFFFF"
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: "#1FFFFFFF"
                }
            }

            Text {
                objectName: "copyrightLine"
                Layout.fillWidth: true
                Layout.topMargin: 20
                text: root.l10n.t("copyright")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                color: "#B3FFFFFF"
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            // Three pieces: font fallback would take a plain black-and-white
            // heart from a system font, so the heart names the bundled colour
            // emoji font itself.
            Row {
                objectName: "madeWith"
                readonly property string text: "Made with ❤️ for Golf Simulators"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Text {
                    anchors.baseline: heart.baseline
                    text: "Made with "
                    textFormat: Text.PlainText
                    color: "#B3FFFFFF"
                    font.pixelSize: 11
                    Accessible.ignored: true
                }
                Text {
                    id: heart
                    text: "❤️"
                    textFormat: Text.PlainText
                    font.family: "Marrowby Emoji"
                    font.pixelSize: 11
                    opacity: 0.7
                    Accessible.ignored: true
                }
                Text {
                    anchors.baseline: heart.baseline
                    text: " for Golf Simulators"
                    textFormat: Text.PlainText
                    color: "#B3FFFFFF"
                    font.pixelSize: 11
                    Accessible.ignored: true
                }
            }

            // The exit row.
            PlainButton {
                id: exitRow
                objectName: "exitRow"
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.bottomMargin: 32
                padding: 16
                text: root.l10n.t("exit_title")
                Accessible.name: exitRow.text
                opacity: exitRow.down ? 0.85 : 1
                onClicked: root.exitRequested()
                onActiveFocusChanged: if (activeFocus) root._reveal(exitRow)
                HoverHandler { cursorShape: Qt.PointingHandCursor }

                background: Item {
                    RectangularGlow {
                        y: 5
                        width: parent.width
                        height: parent.height
                        glowRadius: 7
                        spread: 0
                        cornerRadius: 16 + 7
                        color: "#3CF44336"
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: "#B4B71C1C"
                        border.width: exitRow.visualFocus ? 2 : 1
                        border.color: exitRow.visualFocus ? "white" : "#64F44336"
                    }
                }
                contentItem: RowLayout {
                    spacing: 14
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 12
                        color: "#26FFFFFF"
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.exitToApp
                            size: 22
                            color: "white"
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: exitRow.text
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 15
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    MaterialIcon {
                        icon: Icons.chevronRight
                        size: 20
                        color: "#B3FFFFFF"
                    }
                }
            }
        }
    }

    // A box filled with a top-left to bottom-right gradient.
    component GradientBox: Item {
        id: box
        property color startColor
        property color endColor
        property real radius
        property color borderColor: "transparent"
        property real borderWidth: 1

        Rectangle {
            id: shape
            anchors.fill: parent
            radius: box.radius
            visible: false
        }
        LinearGradient {
            anchors.fill: parent
            source: shape
            start: Qt.point(0, 0)
            end: Qt.point(box.width, box.height)
            gradient: Gradient {
                GradientStop { position: 0.0; color: box.startColor }
                GradientStop { position: 1.0; color: box.endColor }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: box.radius
            color: "transparent"
            border.width: box.borderWidth
            border.color: box.borderColor
        }
    }

    // `_ContactTile`: a clickable row with an icon, a caption and a value in an accent colour.
    component ContactTile: PlainButton {
        id: tile
        property string glyph
        property string caption
        property string value
        property color accent

        padding: 16
        text: tile.caption
        // Qt 6.4 still announces it as a button: a control's role is its type's.
        Accessible.role: Accessible.Link
        Accessible.name: tile.caption + ", " + tile.value
        opacity: tile.down ? 0.85 : 1
        onActiveFocusChanged: if (activeFocus) root._reveal(tile)
        HoverHandler { cursorShape: Qt.PointingHandCursor }

        background: Rectangle {
            radius: 16
            color: "#0AFFFFFF"
            border.width: tile.visualFocus ? 2 : 1
            border.color: tile.visualFocus ? tile.accent : "#0FFFFFFF"
        }
        contentItem: RowLayout {
            spacing: 14
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 31 / 255)
                MaterialIcon {
                    anchors.centerIn: parent
                    icon: tile.glyph
                    size: 20
                    color: tile.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    objectName: "tileCaption"
                    text: tile.caption
                    textFormat: Text.PlainText
                    color: "#61FFFFFF"
                    font.pixelSize: 11
                    font.letterSpacing: 0.5
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    objectName: "tileValue"
                    text: tile.value
                    textFormat: Text.PlainText
                    color: tile.accent
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
            MaterialIcon {
                icon: Icons.chevronRight
                size: 20
                color: "#4DFFFFFF"
            }
        }
    }
}
