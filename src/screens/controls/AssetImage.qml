pragma ComponentBehavior: Bound
import QtQuick

// A shipped picture, centred and scaled down to fit (never enlarged). Children
// are the drawn replacement, shown only when the file cannot be loaded.
Item {
    id: root
    property string name
    property bool asynchronous: false
    readonly property bool failed: image.status === Image.Error
    // Still being read: neither the picture nor its replacement is showing yet.
    readonly property bool loading: image.status === Image.Loading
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
