#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Authored.h"
#include "startup/ConnectInfo.h"
#include "ui/UIBase.h"

class AtlasImage;
namespace engine {
class Text;
}

// The game record of the account a platform login belongs to (overlay slot PlatformRecordBoxUI,
// depth 910, not static): name, user key, flag, level, league and points, with connect, cancel
// and details buttons. Openers set the callbacks right after Open.
class PlatformRecordBoxUI : public UIBase, public engine::Authored {
  public:
    // Shows the box with the record; null when it cannot be made.
    static PlatformRecordBoxUI* Open(const TeamCreate::ConnectInfo& info);

    // The fixed headings.
    void Init() override;
    // Shows the record on the open box.
    void Apply(const TeamCreate::ConnectInfo& info);
    // Name, user key and, when the country table knows the nation, its flag.
    void SetAccount(const TeamCreate::ConnectInfo& info);
    // Level, the league of the points (kept when no league holds them) and the points.
    void SetGameInfo(const TeamCreate::ConnectInfo& info);

    void OnClickConnect();
    // The cancel callback; the box stays open.
    void OnClickCancel();
    // The account callback with the user key and the division below the record's, while a
    // record is shown.
    void OnClickAccoutPopup();
    // The cancel callback, then hides the box and forgets the record.
    void OnClickClose();
    // Hides the box and forgets the record, without a callback.
    void Close();
    bool Shuts() override {
        OnClickClose();
        return true;
    }

    const std::optional<TeamCreate::ConnectInfo>& connectInfo() const { return connectInfo_; }

    std::function<void(int userKey, std::uint8_t division)> onClickAccountPopup;
    std::function<void()> onClickConnect;
    std::function<void()> onClickCancel;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    std::optional<TeamCreate::ConnectInfo> connectInfo_;
    engine::Handle<engine::Text> label_UserName, label_UserID, label_Tier, label_LeagueName,
        label_LeaguePoint;
    engine::Handle<engine::Text> label_TierTitle, label_LeagueTitle, label_Detail, label_Cancel,
        label_Connect;
    engine::Handle<AtlasImage> sprite_Nation;
};
