pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The scoring button of one category of the points table: its points, badge,
// subtitle, tone, picture, flag marker and key come from the table's owner.
SportButton {
    id: root
    required property string category
    // The screen's scoring keys: this category's key presses this button.
    property ScoringKeys keys: null
    readonly property var look: ScoringButtons.button(root.category)

    // Released: record a shot worth these points.
    signal scored(int points)

    subtitle: root.look.subtitle
    imagePath: root.look.image
    tint: Theme.toneColor(root.look.tone)
    badge: root.look.badge
    flagColor: Theme.toneColor(root.look.flagTone)
    flagSize: root.look.flagSize
    keyHint: String(root.look.key)
    keyHintDescription: qsTrId("key_hint").arg(root.look.key)
    onClicked: root.scored(root.look.points)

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
