#pragma once

#include "engine/ui/TableView.h"

/// A table view that can take more rows without losing its place.
class VQTableView final : public engine::TableView {
public:
    using TableView::TableView;
    static VQTableView* create(engine::TableSource& source, engine::Size size) {
        return engine::make<VQTableView>(source, size);
    }

    void reload(engine::Vec2 offset) {
        reloadData();
        setOffset(offset.y);
    }
    void stopScroll() { stopFling(); }
};
