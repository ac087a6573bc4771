import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    width: 424
    height: 960
    visible: false
    Material.primary: Material.Green
}
