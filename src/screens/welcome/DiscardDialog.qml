pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import MarrowbyTrevanto

// Asks before the game in progress is thrown away. Meant to live on the
// window's overlay; open() it and wait for `answered`, which comes exactly
// once per opening: true for the red button, false for Cancel and for every
// way of closing without an answer (a click outside, Escape, close()).
Dialog {
    id: root
    objectName: "discardDialog"
    required property AppLocalizations localizations
    required property string body
    required property string confirmText

    signal answered(bool discard)

    property bool _answered: false

    function _answer(discard: bool) {
        if (root._answered)
            return;
        root._answered = true;
        root.close();
        root.answered(discard);
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Whole pixels: a fractional position smears the edges of the shadow layer.
    width: Math.min(400, (root.parent ? root.parent.width : 424) - 48)
    x: Math.round(((root.parent ? root.parent.width : 424) - root.width) / 2)
    y: Math.round(((root.parent ? root.parent.height : 960) - root.height) / 2)

    Component.onCompleted: root.contentItem.parent.Accessible.name = Qt.binding(() => root.title)

    onAboutToShow: root._answered = false
    onAboutToHide: root._answer(false)

    Label {
        objectName: "discardBody"
        anchors.left: parent.left
        anchors.right: parent.right
        text: root.body
        wrapMode: Text.Wrap
    }

    footer: Item {
        implicitWidth: footerRow.implicitWidth + 32
        implicitHeight: footerRow.implicitHeight + 16

        RowLayout {
            id: footerRow
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.bottomMargin: 8
            spacing: 8

            Item { Layout.fillWidth: true }
            AppButton {
                id: cancelButton
                objectName: "discardCancelButton"
                Accessible.name: cancelButton.text
                flat: true
                // Keeping the game is the safe answer, so Enter keeps it.
                focus: true
                text: root.localizations.t("cancel")
                font.capitalization: Font.MixedCase
                KeyNavigation.tab: confirmButton
                KeyNavigation.backtab: confirmButton
                onClicked: root._answer(false)
            }
            AppButton {
                id: confirmButton
                objectName: "discardConfirmButton"
                Accessible.name: confirmButton.text
                text: root.confirmText
                font.capitalization: Font.MixedCase
                Material.background: "#FFF44336"
                Material.foreground: "white"
                KeyNavigation.tab: cancelButton
                KeyNavigation.backtab: cancelButton
                onClicked: root._answer(true)
            }
        }
    }
}
