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
