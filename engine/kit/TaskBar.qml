// The bar of a timed task. It takes no room while its "ImageBg" is hidden.
VBox {
    objectName: "ProgressBar"

    Bar { objectName: "ImageBg"; labelName: "TextTime" }
}
