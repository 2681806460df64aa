/*
 * Keeps cells just for the rows in sight: a scroll works out the range of visible rows, hides and
 * pools the cells outside it, and fills pooled or new cells for rows that lack one.
 */
#include "engine/ui/TableView.h"

namespace engine {

void TableView::reloadData() {
    // An empty range pools every cell, so rows kept from the old data are filled again.
    recycleOutside(0, 0);
    rowCount_ = source_.rowCount();
    setContentHeight(source_.contentHeight());
}

void TableView::onScrolled() {
    const float rowHeight = source_.rowHeight();
    const float hiddenAbove = content().height() + offset() - height();
    const int first = std::max(0, static_cast<int>(hiddenAbove / rowHeight));
    // With rows 40 high, a view of 100 and 50 hidden above, first is 1 and end is ceil(150 / 40) =
    // 4, so the partly visible rows 1 and 3 have cells too.
    const int end = std::min(rowCount_, static_cast<int>(std::ceil((hiddenAbove + height()) / rowHeight)));
    recycleOutside(first, end);

    for (int row = first; row < end; ++row) {
        if (cells_.contains(row)) continue;
        if (spareCells_.empty()) spareCells_.push_back(content().add(source_.makeCell()));
        Node* cell = cells_[row] = spareCells_.back();
        spareCells_.pop_back();
        cell->setPosition({0, content().height() - static_cast<float>(row + 1) * rowHeight});
        cell->setVisible(true);
        source_.fillCell(*cell, row);
    }
}

void TableView::recycleOutside(int first, int end) {
    std::erase_if(cells_, [&](const auto& entry) {
        const auto& [row, cell] = entry;
        if (row >= first && row < end) return false;
        cell->setVisible(false);
        source_.cellWillRecycle(*cell);
        spareCells_.push_back(cell);
        return true;
    });
}

}  // namespace engine
