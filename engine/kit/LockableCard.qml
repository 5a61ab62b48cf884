// A row that shows either its content, "ContentItem", or the lock panel "HideItem".
Card {
    default property alias unlocked: box.data

    VBox { id: box; objectName: "ContentItem" }
    LockPanel {}
}
