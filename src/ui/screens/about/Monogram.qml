pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes as Shapes
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The author's initials on a green disc with a soft glow behind it.
Item {
    id: root
    objectName: "monogram"
    implicitWidth: 130
    implicitHeight: 130

    Shapes.Shape {
        anchors.fill: parent
        Shapes.ShapePath {
            strokeColor: Theme.transparent
            fillGradient: Shapes.RadialGradient {
                centerX: 65
                centerY: 65
                centerRadius: 65
                focalX: 65
                focalY: 65
                GradientStop { position: 0.0; color: Theme.monogramGlow }
                GradientStop { position: 1.0; color: Theme.monogramGlowEdge }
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
        color: Theme.monogramShadow
    }
    GradientBox {
        anchors.centerIn: parent
        width: 100
        height: 100
        radius: 50
        startColor: Theme.monogramStart
        endColor: Theme.monogramEnd
        borderColor: Theme.monogramBorder
        borderWidth: 2
    }
    Text {
        anchors.centerIn: parent
        objectName: "authorInitials"
        text: AboutInfo.authorInitials
        textFormat: Text.PlainText
        color: Theme.onColor
        font.pixelSize: 32
        font.weight: Font.Black
        font.letterSpacing: 2.0
    }
}
