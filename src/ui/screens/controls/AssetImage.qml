pragma ComponentBehavior: Bound
import QtQuick

// A shipped picture, centred and scaled down to fit (never enlarged). Children
// are the drawn replacement, shown only when the file cannot be loaded.
Item {
    id: root
    property string name
    property bool asynchronous: false
    readonly property bool failed: image.status === Image.Error
    // Either the picture or its replacement is showing: nothing is still being read.
    readonly property bool settled: root.name === "" || image.status === Image.Ready || image.status === Image.Error
    default property alias replacement: replacementHolder.data

    Image {
        id: image
        anchors.centerIn: parent
        width: Math.min(root.width, image.sourceSize.width)
        height: Math.min(root.height, image.sourceSize.height)
        fillMode: Image.PreserveAspectFit
        asynchronous: root.asynchronous
        source: root.name === "" ? "" : Theme.asset(root.name)
        visible: status === Image.Ready
        Accessible.ignored: true
    }
    Item {
        id: replacementHolder
        anchors.fill: parent
        visible: root.failed
    }
}
