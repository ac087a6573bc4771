pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MarrowbyTrevanto

// One shot category: its label, a bar as long as its share, the percentage.
RowLayout {
    id: bar
    required property var modelData
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: barLabel.text + " " + share.text
    Label {
        id: barLabel
        Layout.preferredWidth: 140
        text: qsTrId(bar.modelData.key)
        font.pixelSize: 12
        color: Theme.textPrimary
        elide: Text.ElideRight
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 14
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: Theme.statsBarTrack
        }
        Rectangle {
            objectName: "categoryBar"
            width: parent.width * bar.modelData.share
            height: parent.height
            radius: 7
            color: Theme.toneColor(ScoringButtons.button(bar.modelData.key).tone)
        }
    }
    Label {
        id: share
        Layout.preferredWidth: 44
        horizontalAlignment: Text.AlignRight
        text: Math.round(bar.modelData.share * 100) + " %"
        font.pixelSize: 12
        color: Theme.textMuted
    }
}
