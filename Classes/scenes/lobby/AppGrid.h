#pragma once

#include "engine/ui/TableView.h"
#include "framework/VQButtonImageDown.h"

/// The maker's other apps, four to a row; an icon opens its app's page in the market. Only the rows in sight
/// hold their icons and names, so a row that scrolls away stops its icons' downloads.
class AppGrid final : engine::TableSource, public engine::TableView, VQButtonImageDownDelegate {
public:
    AppGrid();

    bool isEmpty() const { return apps_ == 0; }
    /// Both the scrolling and the icons, also those of rows that come into sight later.
    void setEnabled(bool enabled) override;

private:
    void init() override;

    int rowCount() const override;
    float rowHeight() const override;
    float contentHeight() const override;
    void fillCell(engine::Node& cell, int row) override;
    void cellWillRecycle(engine::Node& cell) override;

    void onVQButtonImageDownTouchEvent(engine::Button& sender, engine::TouchPhase type) override;

    /// How many of AppsInfo::AppsList are shown, from its start.
    const int apps_;
};
