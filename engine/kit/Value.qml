import QtQuick

// A figure at the right edge.
Label {
    horizontalAlignment: Text.AlignRight
}
