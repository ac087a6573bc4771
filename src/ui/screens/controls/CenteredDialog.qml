pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A modal dialog centred on the window's overlay (on the window's first size
// while it has no parent yet) and announced to screen readers by its title.
Dialog {
    id: root
    // The space it is centred in.
    readonly property real overlayWidth: root.parent ? root.parent.width : 424
    readonly property real overlayHeight: root.parent ? root.parent.height : 960

    modal: true
    focus: true
    // Whole pixels: a fractional position smears the edges of the shadow layer.
    x: Math.round((root.overlayWidth - root.width) / 2)
    y: Math.round((root.overlayHeight - root.height) / 2)

    // Qt itself names the popup only once accessibility is switched on, and
    // not again when the title changes.
    PopupAccessibleName {
        popup: root
        name: root.title
    }
}
