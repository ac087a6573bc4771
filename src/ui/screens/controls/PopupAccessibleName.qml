pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// The name screen readers announce for a popup. Qt itself names the popup's
// item only once accessibility is switched on, and not again when the text
// changes.
QtObject {
    id: root
    required property T.Popup popup
    property string name

    readonly property Item popupItem: root.popup.contentItem ? root.popup.contentItem.parent : null
    onPopupItemChanged: root._bind()
    Component.onCompleted: root._bind()
    function _bind() {
        if (root.popupItem)
            root.popupItem.Accessible.name = Qt.binding(() => root.name);
    }
}
