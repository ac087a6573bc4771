pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The application's name, what it is for and its version.
Item {
    id: root
    implicitHeight: cardRow.implicitHeight + 36

    RectangularGlow {
        x: 0
        y: 6
        width: parent.width
        height: parent.height
        glowRadius: 8
        spread: 0
        cornerRadius: 20 + 8
        color: Theme.productCardShadow
    }
    GradientBox {
        anchors.fill: parent
        radius: 20
        startColor: Theme.productCardStart
        endColor: Theme.productCardEnd
        borderColor: Theme.productCardBorder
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
            color: Theme.primary
            MaterialIcon {
                anchors.centerIn: parent
                icon: Icons.golfCourse
                size: 30
                color: Theme.onColor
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
                color: Theme.onColor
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
                color: Theme.onColorFaint
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Rectangle {
            implicitWidth: versionText.implicitWidth + 20
            implicitHeight: versionText.implicitHeight + 10
            radius: 12
            color: Theme.versionPill
            border.width: 1
            border.color: Theme.versionPillBorder
            Text {
                id: versionText
                anchors.centerIn: parent
                objectName: "productVersion"
                text: AboutInfo.version
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                color: Theme.versionText
                font.pixelSize: 12
                font.bold: true
            }
        }
    }
}
