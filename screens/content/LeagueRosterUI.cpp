/*
 * Turns the lineup entries of a league message into card objects and spreads them over eleven
 * fixed cells. Apply fills the user's header first, rebuilds lstLineup from the entries, then
 * picks a card for each cell through the two finders. The finders search lstLineup alone, so they
 * find nothing before Apply or after Clear.
 */
#include "screens/content/LeagueRosterUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "model/Account.h"
#include "model/EmblemBase.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "screens/content/LeagueCardItemUI.h"
#include "ui/EmblemBaseUI.h"
#include "ui/UIUtil.h"
#include "ui/UnitUserUI.h"

void LeagueRosterUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Pitcher.get(), 901008);
    UIUtil::SetText(label_Batter.get(), 901007);
    UIUtil::SetText(label_Backup.get(), 907020);
}

void LeagueRosterUI::Clear() {
    lstPlayers.clear();
    lstLineup.clear();
    UIBase::Clear();
}

void LeagueRosterUI::Apply(const Net::LeagueMessages::LeagueUser& user,
                           const std::vector<Net::LeagueMessages::LeaguePlayer>& lineup) {
    // The user widget takes an account, so a temporary one is filled from the message; it ends
    // with this call.
    User::Account account;
    account.SetExp(user.userExp);
    account.GetLevel();
    account.SetNational(user.userNation);
    account.SetAccountName(user.userName);
    account.SetUserID(user.userKey);
    if (Unit::UnitUserUI* widget = unitUser.get()) widget->Apply(account);
    if (Unit::EmblemBaseUI* emblem = unitEmblem.get()) {
        EmblemBase parts;
        // An emblem id of 0 or less stands for no part and is left out.
        for (int id : {user.emblemBack, user.emblemIcon, user.emblemDeco})
            if (id > 0) parts.Set(id);
        emblem->Apply(&parts);
    }
    UIUtil::SetText(label_LeaguePoint.get(), Manage::Utility::GetNumberString(user.leaguePoint));
    lstPlayers = lineup;
    lstLineup.clear();
    for (const Net::LeagueMessages::LeaguePlayer& p : lineup) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildPlayerBase(p.playerID);
        // An entry the factory can't build is skipped, so lstLineup can be shorter than
        // lstPlayers, which keeps the full list.
        if (!card) continue;
        card->SetPosition(static_cast<PlayerPosition>(p.position));
        card->SetIndex(p.index);
        card->SetLevel(p.playerLv);
        card->SetCostumeNo(p.costumeID);
        card->isHave = true;
        card->openUnit.btOpen = 1;
        lstLineup.push_back(std::move(card));
    }
    if (lstLineup.empty()) return;
    // This order is the cell order: cells 0 to 2 take these three, and batting slot n goes to cell
    // 3 + n, so slot 5 lands in cell 8.
    std::array<std::shared_ptr<PlayerBase>, 11> shown{FindPlayerBase(PlayerPosition::ePP_P),
                                                      FindPlayerBase(PlayerPosition::ePP_SubP),
                                                      FindPlayerBase(PlayerPosition::ePP_SubB)};
    for (int slot = 0; slot < 8; ++slot) shown[3 + slot] = FindPlayerBatter(slot);
    for (std::size_t n = 0; n < cards.size(); ++n)
        if (LeagueCardItemUI* cell = cards[n].get(); cell && shown[n]) cell->Apply(shown[n]);
}

std::shared_ptr<PlayerBase> LeagueRosterUI::FindPlayerBase(PlayerPosition type) const {
    for (const auto& card : lstLineup)
        if (card->position() == type) return card;
    return nullptr;
}

// Pitchers are passed over, so a pitcher with the same slot index can't be taken for the batter.
std::shared_ptr<PlayerBase> LeagueRosterUI::FindPlayerBatter(int index) const {
    for (const auto& card : lstLineup)
        if (!card->isPitcher() && card->slotIndex() == index) return card;
    return nullptr;
}

void LeagueRosterUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Pitcher", label_Pitcher);
    v.Ref("label_Backup", label_Backup);
    v.Ref("label_Batter", label_Batter);
    v.Ref("label_LeaguePoint", label_LeaguePoint);
    v.Ref("unitUser", unitUser);
    v.Ref("unitEmblem", unitEmblem);
    // The names run from card0 to card10 in the cell order that Apply fills.
    for (std::size_t n = 0; n < cards.size(); ++n) v.Ref(fmt::format("card{0}", n), cards[n]);
}
