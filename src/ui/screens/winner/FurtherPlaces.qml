pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// The places after the podium, one line each: name and score.
ColumnLayout {
    id: root
    required property WinnerBoard board

    spacing: 0

    Repeater {
        model: root.board.furtherPlayers
        delegate: Label {
            id: line
            required property Player modelData
            required property int index
            objectName: "furtherLine" + line.index
            Layout.fillWidth: true
            Layout.topMargin: line.index === 0 ? 18 : 6
            text: line.modelData ? line.modelData.name + "  " + ScoreText.formatScore(line.modelData.score) : ""
            textFormat: Text.PlainText
            color: Theme.furtherPlaceText
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
        }
    }
}
