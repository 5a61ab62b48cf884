// A caption and its value on one line. The value is the node `valueName`; what the template adds stands after it.
HBox {
    property alias caption: captionLabel.text
    property alias valueName: valueLabel.objectName
    property alias text: valueLabel.text
    readonly property alias value: valueLabel

    Caption { id: captionLabel }
    Value { id: valueLabel }
}
