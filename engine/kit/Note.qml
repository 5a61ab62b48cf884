// A quiet explanation.
Label {
    color: Theme.caption
    font.pixelSize: Theme.smallSize
}
