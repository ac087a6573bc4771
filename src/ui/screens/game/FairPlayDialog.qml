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
CenteredDialog {
    id: root
    objectName: "fairPlayDialog"

    closePolicy: Popup.NoAutoClose
    title: qsTrId("fair_play_title")
    header: null
    footer: null
    padding: 0
    background: null
    width: root.overlayWidth - 40
    height: Math.min(root.implicitHeight, root.overlayHeight - 80)
    contentHeight: card.implicitHeight

    onAboutToShow: understoodButton.tabbed = false

    Overlay.modal: Rectangle {
        color: Theme.dialogVeil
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
                color: Theme.withAlpha(Theme.fairPlayGlow, 60)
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
                    GradientStop { position: 0.0; color: Theme.fairPlayCardStart }
                    GradientStop { position: 0.5; color: Theme.fairPlayCardMiddle }
                    GradientStop { position: 1.0; color: Theme.fairPlayCardEnd }
                }
            }

            ColumnLayout {
                id: cardColumn
                width: parent.width
                spacing: 0

                FairPlayBand {
                    Layout.fillWidth: true
                    Layout.topMargin: 1.5
                    Layout.leftMargin: 1.5
                    Layout.rightMargin: 1.5
                    title: qsTrId("fair_play_title")
                    titleWidth: card.width - 36 - 10 - 48
                    pulsing: root.visible
                }
                FairPlayEmblem {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 28
                }

                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: qsTrId("fair_play_subtitle")
                    color: Theme.fairPlaySubtitle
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
                        GradientStop { position: 0.0; color: Theme.transparent }
                        GradientStop { position: 0.5; color: Theme.withAlpha(Theme.fairPlayGlow, 100) }
                        GradientStop { position: 1.0; color: Theme.transparent }
                    }
                }
                Label {
                    objectName: "fairPlayBody"
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    text: qsTrId("fair_play_body")
                    color: Theme.fairPlayBody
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
                    color: Theme.fairPlayRule
                    border.width: 1
                    border.color: Theme.fairPlayRuleBorder

                    Row {
                        id: ruleRow
                        anchors.centerIn: parent
                        spacing: 10

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 + 12
                            height: 18 + 12
                            radius: 15
                            color: Theme.fairPlayRuleDisc
                            MaterialIcon {
                                anchors.centerIn: parent
                                icon: Icons.block
                                size: 18
                                color: Theme.fairPlayRuleIcon
                            }
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Fairway / Rough  →  0 pt  ✗"
                            color: Theme.fairPlayRuleText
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
                    text: qsTrId("fair_play_understood")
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
                        color: understoodButton.down ? Theme.fairPlayButtonPressed : Theme.fairPlayButton
                        border.width: understoodButton.visualFocus || (understoodButton.tabbed && understoodButton.activeFocus) ? 2 : 0
                        border.color: Theme.onColor
                        layer.enabled: true
                        layer.effect: DropShadow {
                            transparentBorder: true
                            verticalOffset: 4
                            radius: 12
                            samples: 25
                            color: Theme.withAlpha(Theme.fairPlayGlow, 100)
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Item { Layout.fillWidth: true }
                        MaterialIcon {
                            icon: Icons.handshake
                            size: 20
                            color: Theme.onColor
                        }
                        Label {
                            Layout.maximumWidth: understoodButton.availableWidth - 28
                            text: understoodButton.text
                            color: Theme.onColor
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
                color: Theme.transparent
                border.width: 1.5
                border.color: Theme.withAlpha(Theme.fairPlayGlow, 120)
            }
        }
    }
}
