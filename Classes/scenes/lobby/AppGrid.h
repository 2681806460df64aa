#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/VQButtonImageDown.h"

/// The maker's other apps, four to a row; an icon opens its app's page in the market.
class AppGrid final : public engine::ScrollView, VQButtonImageDownDelegate {
public:
    AppGrid();

    /// Both the scrolling and the icons.
    void setEnabled(bool enabled) override;

private:
    void onVQButtonImageDownTouchEvent(engine::Button& sender, engine::TouchPhase type) override;

    /// In the order of AppsInfo::AppsList.
    std::vector<engine::Button*> icons_;
};
