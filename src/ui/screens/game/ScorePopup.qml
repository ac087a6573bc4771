pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import MarrowbyTrevanto

// The points just scored, rising and fading over 1200 ms; clicks pass through.
Item {
    id: root
    property int points
    // The points as one shot's points are written ("+0", "-4").
    property string text
    anchors.fill: parent
    enabled: false

    Text {
        id: pointsText
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - height) / 2 - rise.value
        text: root.text
        font.pixelSize: 90
        font.bold: true
        color: root.points < 0 ? Theme.scorePopupGood : Theme.scorePopupBad
        opacity: 0
        layer.enabled: true
        layer.effect: DropShadow {
            transparentBorder: true
            radius: 20
            samples: 41
            color: Theme.deepShadow
        }
    }
    QtObject {
        id: rise
        property real value: 0
    }
    ParallelAnimation {
        running: true
        SequentialAnimation {
            NumberAnimation { target: pointsText; property: "opacity"; from: 0; to: 1; duration: 240 }
            PauseAnimation { duration: 720 }
            NumberAnimation { target: pointsText; property: "opacity"; from: 1; to: 0; duration: 240 }
        }
        NumberAnimation {
            target: rise
            property: "value"
            from: 0
            to: 130
            duration: 1200
            easing.type: Easing.OutQuad
        }
    }
}
