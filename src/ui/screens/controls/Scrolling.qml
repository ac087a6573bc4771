pragma Singleton
import QtQuick

// Keeps what the keyboard reaches in sight in a scrolling view.
QtObject {
    // Scrolls `view` so that `item` shows with `margin` free around it, below
    // a bar `cover` pixels high drawn over the view's top edge.
    function reveal(view: Flickable, item: Item, margin: real, cover: real) {
        const top = item.mapToItem(view.contentItem, 0, 0).y;
        const minY = view.originY - view.topMargin;
        const maxY = Math.max(minY, view.originY + view.contentHeight + view.bottomMargin - view.height);
        if (top - cover - margin < view.contentY)
            view.contentY = Math.max(minY, top - cover - margin);
        else if (top + item.height + margin > view.contentY + view.height)
            view.contentY = Math.min(maxY, top + item.height + margin - view.height);
    }
}
