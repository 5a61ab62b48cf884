import QtQuick.Layouts

// Rows of `columns` children; one that is hidden leaves no gap. Buttons in it are `wide`, which makes them equal.
GridLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 3
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap
}
