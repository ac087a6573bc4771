pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// Asks a clear leader to play the last hole in earnest. Meant to live on the
// window's overlay; open() it and carry on at `closed`. Only its button
// closes it: neither the veil nor Escape does.
Dialog {
    id: root
    objectName: "fairPlayDialog"
    required property AppLocalizations localizations

    readonly property color orange: "#FFFF9800"

    function withAlpha(c: color, alpha: int): color {
        return Qt.rgba(c.r, c.g, c.b, alpha / 255);
    }

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    title: root.localizations.t("fair_play_title")
    header: null
    footer: null
    padding: 0
    background: null
    x: 20
    width: (root.parent ? root.parent.width : 424) - 40
    height: Math.min(root.implicitHeight, (root.parent ? root.parent.height : 960) - 80)
    y: Math.round(((root.parent ? root.parent.height : 960) - root.height) / 2)
    contentHeight: card.implicitHeight

    // Screen readers announce the title; Qt itself names the popup only once
    // accessibility is switched on, and not again when the title changes.
    PopupAccessibleName {
        popup: root
        name: root.title
    }

    onAboutToShow: understoodButton.tabbed = false

    Overlay.modal: Rectangle {
        color: "#A0000000"
    }

    // Grows with an elastic overshoot while fading in; the button closes it at once.
    enter: Transition {
        NumberAnimation {
            property: "scale"
            from: 0
            to: 1
            duration: 600
            easing.type: Easing.OutElastic
        }
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 600
            // ease-in
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
    }
    exit: Transition {}

    // Taller than the window can hold (large fonts): the card scrolls.
    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: card.implicitHeight
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: card
            width: parent.width
            height: card.implicitHeight
            implicitHeight: cardColumn.implicitHeight

            RectangularGlow {
                anchors.fill: parent
                anchors.margins: -5
                glowRadius: 30
                spread: 0.1
                cornerRadius: 28 + 5 + 30
                color: root.withAlpha(root.orange, 60)
            }
            Rectangle {
                id: cardShape
                anchors.fill: parent
                radius: 28
                visible: false
            }
            LinearGradient {
                anchors.fill: parent
                source: cardShape
                start: Qt.point(0, 0)
                end: Qt.point(card.width, card.height)
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FF1A1000" }
                    GradientStop { position: 0.5; color: "#FF2D1F00" }
                    GradientStop { position: 1.0; color: "#FF1A1200" }
                }
            }

            ColumnLayout {
                id: cardColumn
                width: parent.width
                spacing: 0

                // Title band
                Item {
                    Layout.fillWidth: true
                    Layout.topMargin: 1.5
                    Layout.leftMargin: 1.5
                    Layout.rightMargin: 1.5
                    implicitHeight: bandRow.implicitHeight + 28

                    Rectangle {
                        anchors.fill: parent
                        radius: 27
                        gradient: bandGradient
                    }
                    // Square lower corners.
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: parent.height / 2
                        gradient: bandGradient
                    }
                    Gradient {
                        id: bandGradient
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "#FFEF6C00" }
                        GradientStop { position: 1.0; color: "#FFE64A19" }
                    }
                    Row {
                        id: bandRow
                        anchors.centerIn: parent
                        spacing: 10

                        Rectangle {
                            id: pulsingIcon
                            objectName: "pulsingIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 36
                            height: 36
                            radius: 18
                            color: "#1EFFFFFF"
                            MaterialIcon {
                                anchors.centerIn: parent
                                icon: Icons.warning
                                size: 22
                                color: "white"
                            }
                            // Rests while the window is hidden or minimised.
                            ShownOnTop {
                                id: iconShown
                                screen: pulsingIcon
                            }
                            SequentialAnimation on scale {
                                id: iconPulse
                                running: root.visible
                                paused: iconPulse.running && !iconShown.running
                                loops: Animation.Infinite
                                NumberAnimation { from: 1.0; to: 1.12; duration: 1400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
                                NumberAnimation { from: 1.12; to: 1.0; duration: 1400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
                            }
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, card.width - 36 - 10 - 48)
                            text: root.localizations.t("fair_play_title")
                            font.capitalization: Font.AllUppercase
                            font.pixelSize: 16
                            font.weight: Font.Black
                            font.letterSpacing: 2.0
                            color: "white"
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }

                // Emblem
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 28
                    implicitWidth: 90
                    implicitHeight: 90

                    RadialGradient {
                        anchors.fill: parent
                        horizontalRadius: 45
                        verticalRadius: 45
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: root.withAlpha(root.orange, 50) }
                            GradientStop { position: 1.0; color: "transparent" }
                        }
                    }
                    RectangularGlow {
                        anchors.fill: emblemCircle
                        anchors.margins: -3
                        glowRadius: 14
                        spread: 0.2
                        cornerRadius: 35 + 3 + 14
                        color: root.withAlpha(root.orange, 100)
                    }
                    Rectangle {
                        id: emblemCircle
                        anchors.centerIn: parent
                        width: 70
                        height: 70
                        radius: 35
                        visible: false
                    }
                    LinearGradient {
                        anchors.fill: emblemCircle
                        source: emblemCircle
                        start: Qt.point(0, 0)
                        end: Qt.point(70, 70)
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: "#FFF57C00" }
                            GradientStop { position: 1.0; color: "#FFBF360C" }
                        }
                    }
                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: Icons.sportsGolf
                        size: 36
                        color: "white"
                    }
                    Rectangle {
                        x: parent.width - 10 - width
                        y: parent.height - 2 - height
                        width: 24
                        height: 24
                        radius: 12
                        color: "#FFFFCA28"
                        border.width: 2
                        border.color: "#FF1A1200"
                        MaterialIcon {
                            anchors.centerIn: parent
                            icon: Icons.flag
                            size: 13
                            color: "#DE000000"
                        }
                    }
                }

                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: root.localizations.t("fair_play_subtitle")
                    color: "#FFFFB74D"
                    font.pixelSize: 15
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 0.4
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: 1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "transparent" }
                        GradientStop { position: 0.5; color: root.withAlpha(root.orange, 100) }
                        GradientStop { position: 1.0; color: "transparent" }
                    }
                }
                Label {
                    objectName: "fairPlayBody"
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: root.localizations.t("fair_play_body")
                    color: "#D2FFFFFF"
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    // 1.65 times the font size per line; a proportional height would
                    // multiply the font's own, taller, line spacing instead.
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 14 * 1.65
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                // Rule box; its line is the same in every language.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    implicitHeight: ruleRow.implicitHeight + 24
                    radius: 14
                    color: "#14F44336"
                    border.width: 1
                    border.color: "#50F44336"

                    Row {
                        id: ruleRow
                        anchors.centerIn: parent
                        spacing: 10

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 + 12
                            height: 18 + 12
                            radius: 15
                            color: "#28F44336"
                            MaterialIcon {
                                anchors.centerIn: parent
                                icon: Icons.block
                                size: 18
                                color: "#FFFF5252"
                            }
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Fairway / Rough  →  0 pt  ✗"
                            color: "#FFE57373"
                            font.pixelSize: 13
                            font.bold: true
                            font.letterSpacing: 0.5
                        }
                    }
                }

                AppButton {
                    id: understoodButton
                    objectName: "understoodButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 10 + 8
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 28
                    focus: true
                    text: root.localizations.t("fair_play_understood")
                    Accessible.name: understoodButton.text
                    // The only control: Tab stays on it and from then on shows where the focus is.
                    property bool tabbed: false
                    Keys.onTabPressed: understoodButton.tabbed = true
                    Keys.onBacktabPressed: understoodButton.tabbed = true
                    topPadding: 16
                    bottomPadding: 16
                    leftPadding: 16
                    rightPadding: 16
                    topInset: 0
                    bottomInset: 0
                    onClicked: root.close()

                    background: Rectangle {
                        radius: 16
                        color: understoodButton.down ? "#FFEF6C00" : "#FFFB8C00"
                        border.width: understoodButton.visualFocus || (understoodButton.tabbed && understoodButton.activeFocus) ? 2 : 0
                        border.color: "white"
                        layer.enabled: true
                        layer.effect: DropShadow {
                            transparentBorder: true
                            verticalOffset: 4
                            radius: 12
                            samples: 25
                            color: root.withAlpha(root.orange, 100)
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Item { Layout.fillWidth: true }
                        MaterialIcon {
                            icon: Icons.handshake
                            size: 20
                            color: "white"
                        }
                        Label {
                            Layout.maximumWidth: understoodButton.availableWidth - 28
                            text: understoodButton.text
                            color: "white"
                            font.pixelSize: 15
                            font.weight: Font.ExtraBold
                            font.letterSpacing: 0.5
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 28
                color: "transparent"
                border.width: 1.5
                border.color: root.withAlpha(root.orange, 120)
            }
        }
    }
}
