import QtQuick

// A rounded box with a thin border.
Rectangle {
    color: Theme.card
    border { color: Theme.cardBorder; width: Theme.hairline; pixelAligned: false }
    radius: Theme.wideCorner
}
