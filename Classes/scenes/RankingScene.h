#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "framework/VQTableView.h"
#include "network/RankingProcedure.h"
#include "scenes/BackToLobbyLayer.h"

/// The player's own record, the podium and the paged list of everybody else; every run starts from here.
class RankingScene final : public BackToLobbyLayer,
                           private Sp_A_MorvaneRankingDelegate,
                           private engine::TableSource {
public:
    ~RankingScene() override;
    static RankingScene* create() { return engine::make<RankingScene>(); }
    static engine::Scene* createScene() { return engine::Scene::with(create(), TAG_RANKING_SCENE); }

private:
    void init() override;
    void addOwnEntry();
    void addPodium();
    void addList();
    void addButtons();

    void setMyInfo();
    void showOwnEntry();
    void fillPodium();

    int rowCount() const override;
    float rowHeight() const override;
    engine::Node* makeCell() override;
    void fillCell(engine::Node& cell, int row) override;

    void onListScrolled();
    void serverRankingList();
    void onSp_A_MorvaneRankingSuccess() override;
    void onSp_A_MorvaneRankingFail(int code) override;

    void errorCallBack();
    void nextCallBack();

    engine::Sprite* myBg_ = nullptr;
    engine::Label* myRankLabel_ = nullptr;
    engine::Label* myTimeLabel_ = nullptr;
    std::array<engine::Sprite*, 3> plinths_{};
    VQTableView* tableView_ = nullptr;
    engine::MenuItem* retryItem_ = nullptr;
    engine::Node* spinner_ = nullptr;

    Sp_A_MorvaneRanking request_{this};
    /// The last page asked for: one ahead of loadedPages_ while a request is pending.
    int page_ = 0;
    int loadedPages_ = 0;
    int prevRowCount_ = 0;
    bool isLastPage_ = false;
};
