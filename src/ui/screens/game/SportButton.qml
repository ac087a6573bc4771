pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// An animated scoring button: picture, veil, icon, title and points badge.
PlainButton {
    id: root
    property string title
    property string subtitle
    property string imagePath
    property color tint
    property string glyph
    property string badge
    property bool showArrow: false
    property bool highlighted: false
    property color flagColor: Theme.transparent
    property real flagSize: 16
    property color iconColor: Theme.onColor
    // The key that presses it, as a small cap beside the badge; empty for none.
    property string keyHint
    // What screen readers hear about that key.
    property string keyHintDescription

    // A key press shows as a press: down for the length of the shrink, then back.
    function flash() {
        root._flashing = true;
        flashTimer.restart();
    }
    property bool _flashing: false
    Timer {
        id: flashTimer
        interval: 120
        onTriggered: root._flashing = false
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    text: root.title.replace("\n", " ")
    // Read as one phrase: the title's own comma and double spaces are dropped.
    Accessible.name: (root.text.replace(/,\s*$/, "") + ", " + root.subtitle).replace(/\s+/g, " ")
    Accessible.description: root.keyHintDescription

    // Shrinks to 93 % while held; back on release or when the press is cancelled.
    scale: root.pressed || root._flashing ? 0.93 : 1.0
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.InOutQuad } }

    background: Item {
        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: -5
            glowRadius: 7
            spread: 0
            cornerRadius: 18 + 7
            color: Theme.withAlpha(root.tint, 80)
        }
        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: root.width
                    height: root.height
                    radius: 18
                }
            }
            Rectangle {
                anchors.fill: parent
                color: root.highlighted ? Theme.surface : Theme.scoringBase
            }
            AssetImage {
                anchors.fill: parent
                name: root.imagePath
            }
            LinearGradient {
                anchors.fill: parent
                visible: !root.highlighted
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.scoringVeil }
                    GradientStop {
                        position: 1.0
                        color: Theme.withAlpha(root.tint, 100)
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                visible: root.highlighted
                color: Theme.scoringHighlightVeil
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 4
                color: root.tint
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: root.visualFocus
            radius: 18
            color: Theme.transparent
            border.width: 3
            border.color: Theme.onColor
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 12 - root.leftPadding
            anchors.rightMargin: 12 - root.rightPadding
            anchors.topMargin: 10 - root.topPadding
            anchors.bottomMargin: 14 - root.bottomPadding
            spacing: 0

            Rectangle {
                implicitWidth: 34
                implicitHeight: 34
                radius: 10
                color: root.highlighted ? Theme.transparent
                                         : Theme.withAlpha(root.tint, 60)
                border.width: 1.5
                border.color: root.highlighted
                              ? Theme.withAlpha(root.iconColor, 130)
                              : Theme.withAlpha(root.tint, 130)
                MaterialIcon {
                    anchors.centerIn: parent
                    icon: root.glyph
                    size: 18
                    color: root.iconColor
                }
            }
            Item { Layout.fillHeight: true }
            Text {
                objectName: "buttonTitle"
                Layout.fillWidth: true
                text: root.title
                color: Theme.onColor
                font.pixelSize: 13
                font.weight: Font.Black
                font.letterSpacing: 0.3
                // 1.25 times the type size from one baseline to the next; a
                // proportional height would scale the font's own, taller line.
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(font.pixelSize * 1.25)
                wrapMode: Text.Wrap
                layer.enabled: true
                layer.effect: DropShadow {
                    transparentBorder: true
                    radius: 6
                    samples: 13
                    color: Theme.textShadow
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: root.subtitle
                color: Theme.scoringMark
                font.pixelSize: 11
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
        }

        Rectangle {
            objectName: "keyHint"
            visible: root.keyHint !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10 - root.topPadding + 2
            // Left of the badge or the arrow, whichever the button has.
            anchors.rightMargin: 10 - root.rightPadding
                                 + (root.badge !== "" ? root.badge.length * 8 + 18 + 6 : 0)
                                 + (root.showArrow ? 26 + 6 : 0)
            implicitWidth: Math.max(20, root.keyHint.length * 7 + 10)
            implicitHeight: 20
            radius: 5
            color: Theme.scoringBadge
            border.width: 1
            border.color: Theme.scoringMark
            Text {
                anchors.centerIn: parent
                text: root.keyHint
                font.pixelSize: 11
                font.weight: Font.Bold
                color: Theme.onColor
            }
        }
        Rectangle {
            visible: root.badge !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10 - root.topPadding
            anchors.rightMargin: 10 - root.rightPadding
            implicitWidth: root.badge.length * 8 + 18
            implicitHeight: 24
            radius: 20
            color: Theme.scoringBadge
            border.width: 1.5
            border.color: root.highlighted
                          ? Theme.withAlpha(root.iconColor, 200)
                          : Theme.withAlpha(root.tint, 180)
            Text {
                anchors.centerIn: parent
                text: root.badge
                font.pixelSize: 13
                font.weight: Font.Black
                color: root.highlighted ? root.iconColor : root.tint
            }
        }
        Rectangle {
            visible: root.showArrow
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10 - root.topPadding
            anchors.rightMargin: 10 - root.rightPadding
            width: 26
            height: 26
            radius: 10
            color: Theme.withAlpha(root.tint, 180)
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.chevronRight
                size: 14
                color: Theme.onColor
            }
        }
        Item {
            visible: root.flagColor.a > 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 12 - root.rightPadding
            anchors.bottomMargin: 14 - root.bottomPadding
            width: root.flagSize + 10
            height: root.flagSize + 10
            RectangularGlow {
                anchors.fill: parent
                glowRadius: 4
                cornerRadius: width / 2 + 4
                color: Theme.withAlpha(root.flagColor, 150)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: root.flagColor
                border.width: 2
                border.color: Theme.onColor
                MaterialIcon {
                    anchors.centerIn: parent
                    icon: Icons.flag
                    size: 13
                    color: Theme.textPrimary
                }
            }
        }
    }
}
