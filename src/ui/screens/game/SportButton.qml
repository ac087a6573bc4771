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
    property color flagColor: "transparent"
    property real flagSize: 16
    property color iconColor: "white"

    Layout.fillWidth: true
    Layout.fillHeight: true
    text: root.title.replace("\n", " ")
    // Read as one phrase: the title's own comma and double spaces are dropped.
    Accessible.name: (root.text.replace(/,\s*$/, "") + ", " + root.subtitle).replace(/\s+/g, " ")

    // Shrinks to 93 % while held; back on release or when the press is cancelled.
    scale: root.pressed ? 0.93 : 1.0
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.InOutQuad } }

    background: Item {
        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: -5
            glowRadius: 7
            spread: 0
            cornerRadius: 18 + 7
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 80 / 255)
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
                color: root.highlighted ? "white" : "#FF424242"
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
                    GradientStop { position: 0.0; color: "#78000000" }
                    GradientStop {
                        position: 1.0
                        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 100 / 255)
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                visible: root.highlighted
                color: "#50000000"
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
            color: "transparent"
            border.width: 3
            border.color: "white"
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
                color: root.highlighted ? "transparent"
                                         : Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 60 / 255)
                border.width: 1.5
                border.color: root.highlighted
                              ? Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, 130 / 255)
                              : Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 130 / 255)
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
                color: "white"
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
                    color: "#DE000000"
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: root.subtitle
                color: "#B4FFFFFF"
                font.pixelSize: 11
                font.weight: Font.Medium
                wrapMode: Text.Wrap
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
            color: "#8C000000"
            border.width: 1.5
            border.color: root.highlighted
                          ? Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, 200 / 255)
                          : Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 180 / 255)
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
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 180 / 255)
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.chevronRight
                size: 14
                color: "white"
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
                color: Qt.rgba(root.flagColor.r, root.flagColor.g, root.flagColor.b, 150 / 255)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: root.flagColor
                border.width: 2
                border.color: "white"
                MaterialIcon {
                    anchors.centerIn: parent
                    icon: Icons.flag
                    size: 13
                    color: "#DE000000"
                }
            }
        }
    }
}
