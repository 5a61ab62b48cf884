// Tabs side by side; those beyond `columns` go on in a further line.
Tiles {
    columns: 6
    columnSpacing: 0
    rowSpacing: 0
}
