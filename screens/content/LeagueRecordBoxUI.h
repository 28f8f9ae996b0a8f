#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "net/LeagueMessages.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The record box (overlay slot LeagueRecordBoxUI, depth 910): one element per match of the
// history, in the history's order; each element's lineup buttons reach onClickRoster.
class LeagueRecordBoxUI : public UIBase, public engine::Authored {
  public:
    static LeagueRecordBoxUI* Open(const std::vector<Net::LeagueMessages::LeagueMatchHistory>& history);

    void Init() override;
    void Apply(const std::vector<Net::LeagueMessages::LeagueMatchHistory>& list);
    void ApplyItem(const Net::LeagueMessages::LeagueMatchHistory& item);
    void RequestRoster(int matchIndex, int p1, int p2) {
        if (onClickRoster) onClickRoster(matchIndex, p1, p2);
    }
    // Drops every element and hides the box.
    void Close();
    void Clear() override {
        UIBase::Clear();
        Close();
    }
    bool Shuts() override {
        Close();
        return true;
    }

    std::function<void(int matchIndex, int p1, int p2)> onClickRoster;
    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> goRoot;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
