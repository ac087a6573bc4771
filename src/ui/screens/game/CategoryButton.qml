pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// The scoring button of one category of the points table: its points, badge,
// subtitle, tone, picture and flag marker come from the table's owner.
SportButton {
    id: root
    required property string category
    readonly property var look: ScoringButtons.button(root.category)

    // Released: record a shot worth these points.
    signal scored(int points)

    subtitle: root.look.subtitle
    imagePath: root.look.image
    tint: Theme.toneColor(root.look.tone)
    badge: root.look.badge
    flagColor: Theme.toneColor(root.look.flagTone)
    flagSize: root.look.flagSize
    onClicked: root.scored(root.look.points)
}
