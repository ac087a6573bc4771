pragma ComponentBehavior: Bound
import QtQuick

// Gives the keyboard focus back once a dialog has closed: to the item that
// held it when the dialog opened, while that item is still shown and usable
// on the screen, otherwise to `fallback`.
QtObject {
    id: root
    required property Item screen
    property Item fallback: null

    property Item _saved: null

    // Call as the dialog opens.
    function remember() {
        root._saved = root.screen.Window.activeFocusItem;
    }
    // What was remembered is of no use any more (its part of the screen is going).
    function forget() {
        root._saved = null;
    }
    function giveBack() {
        const item = root._saved;
        root._saved = null;
        if (item && item !== root.screen && item.visible && item.enabled && root.isWithin(item, root.screen))
            item.forceActiveFocus();
        else if (root.fallback)
            root.fallback.forceActiveFocus();
    }
    function isWithin(item: Item, ancestor: Item): bool {
        for (let parent = item; parent; parent = parent.parent) {
            if (parent === ancestor)
                return true;
        }
        return false;
    }
}
