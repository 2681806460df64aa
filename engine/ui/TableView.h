#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace engine {

/// What a TableView shows.
class TableSource {
public:
    virtual int rowCount() const = 0;
    virtual float rowHeight() const = 0;
    /// The rows fill it from the top; what they leave is empty space at the bottom.
    virtual float contentHeight() const { return static_cast<float>(rowCount()) * rowHeight(); }
    /// An empty cell, which the table places by its bottom-left corner and uses for many rows in turn; a
    /// bare node unless a source needs more.
    virtual Node* makeCell() { return make<Node>(); }
    virtual void fillCell(Node& cell, int row) = 0;
    /// The cell has gone out of sight, and waits to be filled for another row.
    virtual void cellWillRecycle(Node& /*cell*/) {}

protected:
    ~TableSource() = default;
};

/// A list of rows from the top down that keeps cells only for those in sight.
class TableView : public ScrollView {
public:
    /// The source must outlive the table. It is empty until reloadData().
    TableView(TableSource& source, Size size) : ScrollView(size), source_(source) {}

    /// Reads every row again and shows the first.
    void reloadData();

protected:
    void onScrolled() override;

private:
    void recycleOutside(int first, int end);

    TableSource& source_;
    int rowCount_ = 0;
    std::map<int, Node*> cells_;
    std::vector<Node*> spareCells_;
};

}  // namespace engine
