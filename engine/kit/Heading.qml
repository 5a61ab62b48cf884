// The name of a row or a card.
Label {
    font.pixelSize: Theme.headingSize
}
