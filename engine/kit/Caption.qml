import QtQuick
import QtQuick.Layouts

// A few quiet words beside a figure; as wide as they are.
Note {
    Layout.fillWidth: false
    wrapMode: Text.NoWrap
}
