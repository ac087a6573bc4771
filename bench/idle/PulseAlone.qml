import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MarrowbyTrevanto

// One pulse with nothing else in the window: a plain disc of the pulsing
// item's size, on a plain background. What such a pulse costs at the least.
ApplicationWindow {
    id: window
    width: 424
    height: 960
    visible: true
    color: Theme.aboutBackground
    Material.primary: Material.Green

    property real extent: 100
    property real from: 0.92
    property real to: 1.05
    property int duration: 2200
    // Every frame (as an animation runs) or only when the edge moves by half a pixel.
    property bool everyFrame: false

    SlowPulse {
        id: stepped
        running: !window.everyFrame
        from: window.from
        to: window.to
        duration: window.duration
        extent: window.extent
    }
    property real animated: window.from
    SequentialAnimation on animated {
        running: window.everyFrame
        loops: Animation.Infinite
        NumberAnimation { from: window.from; to: window.to; duration: window.duration; easing.type: Easing.InOutQuad }
        NumberAnimation { from: window.to; to: window.from; duration: window.duration; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        objectName: "pulse"
        anchors.centerIn: parent
        width: window.extent
        height: window.extent
        radius: window.extent / 2
        color: Theme.monogramStart
        scale: window.everyFrame ? window.animated : stepped.value
    }
}
