pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MarrowbyTrevanto

// The game an earlier run left unfinished, and the question asked before it
// is thrown away, on its own or for a new game. Every way to a new game goes
// through beforeNewGame(), so a kept game is never replaced unasked.
Item {
    id: root
    // Gives the keyboard focus back once the question is answered.
    required property FocusReturn focusReturn
    readonly property alias offer: offer

    UnfinishedGameOffer { id: offer }

    // Runs `then` once no kept game stands in the way: at once when there is
    // none, after the question when there is one (not at all when it is kept).
    function beforeNewGame(then: var) {
        if (!offer.loaded) {
            root._pending = then;
            return;
        }
        if (!offer.available) {
            then();
            return;
        }
        root._ask(true, () => {
            offer.discard();
            then();
        });
    }
    function askDiscard() {
        root._ask(false, () => offer.discard());
    }

    // A new game asked for before the read answered: decided once it has.
    property var _pending: null
    Connections {
        target: offer
        enabled: root._pending !== null
        function onChanged() {
            if (!offer.loaded)
                return;
            const then = root._pending;
            root._pending = null;
            root.beforeNewGame(then);
        }
    }

    function _ask(startingNew: bool, then: var) {
        root.focusReturn.remember();
        const dialog = Qt.createComponent("DiscardDialog.qml").createObject(root.Overlay.overlay, {
            startingNew: startingNew
        }) as DiscardDialog;
        dialog.answered.connect(discard => {
            if (discard)
                then();
            // Controls shown for the kept game go with it.
            if (!offer.available)
                root.focusReturn.forget();
            root.focusReturn.giveBack();
        });
        dialog.closed.connect(dialog, dialog.destroy);
        dialog.open();
    }
}
