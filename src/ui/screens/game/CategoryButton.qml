pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The scoring button of one category of the points table: its badge, subtitle,
// tone, picture, flag marker and key come from the table's owner. A press hands
// on the category; what it is worth is the engine's to say.
SportButton {
    id: root
    required property string category
    // The screen's scoring keys: this category's key presses this button.
    property ScoringKeys keys: null
    readonly property var look: ScoringButtons.button(root.category)

    // Released: record a shot of this category.
    signal scored(string category)

    subtitle: root.look.subtitle
    imagePath: root.look.image
    tint: Theme.toneColor(root.look.tone)
    badge: root.look.badge
    flagColor: Theme.toneColor(root.look.flagTone)
    flagSize: root.look.flagSize
    keyHint: String(root.look.key)
    keyHintDescription: qsTrId("key_hint").arg(root.look.key)
    onClicked: root.scored(root.category)

    Connections {
        target: root.keys
        function onResultPressed(category: string) {
            if (category !== root.category)
                return;
            root.flash();
            root.clicked();
        }
    }
}
