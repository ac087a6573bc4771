pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MarrowbyTrevanto

// Second, first and third place side by side, bottoms aligned.
RowLayout {
    id: root
    objectName: "podium"
    required property WinnerBoard board

    spacing: 4

    Repeater {
        model: root.board.podium
        delegate: PodiumBlock {
            board: root.board
        }
    }
    // With two places the third stays empty, so that first place stands in the middle.
    Item {
        visible: root.board.podiumCount === 2
        Layout.fillWidth: true
        Layout.preferredWidth: 104
    }
}
