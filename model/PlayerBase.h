#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "foundation/Bit32Flag.h"
#include "foundation/ExpireTimer.h"
#include "tables/PlayerCostumeData.h"
#include "tables/PlayerData.h"
#include "tables/PlayerKindData.h"
#include "tables/PlayerTypes.h"
#include "tables/StatUnit.h"

class CostumeData;
enum class KindType;
enum class PitchStatType;
struct PlayerPitchStat;

// One player card: a player template with the account's level, tokens, ownership, open state,
// costume, lineup and roster places, and a layered stat store from which every effective stat is
// summed. Cards live in the card manager; a match works on clones and adds its own layers.
class PlayerBase {
  public:
    // The values of one pitch (PitchStatType::Max, checked where the card is defined).
    static constexpr int PitchStatCount = 4;

    // The card's open state. Open once the server opened it (btOpen 1) and its wait has expired;
    // a timer never started counts as expired.
    struct OpenUnit {
        std::uint8_t openType = 0;
        std::uint8_t btOpen = 0;
        int seconds = 0;
        ExpireTimer timer;

        bool isOpen() const { return timer.isExpire() && btOpen == 1; }
        // Copies the kind, the flag and the seconds; the clone's timer is unstarted (open at once).
        OpenUnit Clone() const { return {openType, btOpen, seconds, {}}; }
    };

    // The layered stat store. A stat query names a set of layer keys (bit key & 31) and sums the
    // layers in it, then raises the sum to the common minimum (stamina excepted). The overall
    // values are cached per flag set and go stale on any change of any layer.
    class Status {
      public:
        static constexpr int Table = 30;
        static constexpr int AddInGame = 31;
        static constexpr int Skill = 32;
        static constexpr int InningBuff = 33;

        explicit Status(int playerTID);
        Status(const Status&) = delete;
        Status& operator=(const Status&) = delete;

        // The layer under the key, or null.
        StatUnit* operator[](int idx);
        const StatUnit* operator[](int idx) const;
        // Creates the layer when absent (an existing layer keeps its values), activates its key,
        // and marks it for the overall when bOver.
        void Add(int key, bool bOver);
        // Unmarks the key for the overall; the layer stays active.
        void Remove(int key);
        void Clear() { dicStatus.clear(); }
        void Destroy() { dicStatus.clear(); }
        void OnRefresh() { isUpdate = true; }

        int GetStat(PlayerStat type, Bit32Flag flag) const;
        int GetStat(PlayerDetailStat type, Bit32Flag flag) const;
        int GetStat(StaminaType type, Bit32Flag flag) const;
        int GetPitchAverage(int pitchTID, Bit32Flag flag) const;
        int GetPitchStat(int pitchTID, PitchStatType type, Bit32Flag flag) const;
        // Every detail stat, and every value of the pitch, in one walk over the layers: each as the
        // single query gives it.
        std::array<int, StatUnit::DetailCount> GetDetailStats(Bit32Flag flag) const;
        // The named detail stats only (each below Max), the same way.
        template <size_t N>
        std::array<int, N> GetDetailStats(const std::array<PlayerDetailStat, N>& types,
                                          Bit32Flag flag) const {
            std::array<int, N> sums{};
            for (const auto& [key, layer] : dicStatus)
                if (flag.IsActive(key))
                    for (size_t i = 0; i < N; ++i)
                        sums[i] += layer.detailStats[static_cast<size_t>(types[i])];
            const int least = LimitStat(std::numeric_limits<int>::min());
            for (int& sum : sums) sum = std::max(sum, least);
            return sums;
        }
        std::array<int, PitchStatCount> GetPitchStats(int pitchTID, Bit32Flag flag) const;
        // The values of each of the pitches, each as the single query gives them, in one walk.
        void GetPitchStats(std::span<const PlayerPitchStat> pitches,
                           std::span<std::array<int, PitchStatCount>> sums, Bit32Flag flag) const;
        // At least the common minimum stat; no upper limit.
        int LimitStat(int stat) const;

        int GetBatterOverall(Bit32Flag flag);
        int GetPitcherOverall(Bit32Flag flag);
        // Pitcher: mean of D_Defense..P_Mental; batter: mean of B_Contact..R_Stamina; each in
        // single precision, rounded half away from zero, capped at the common maximum.
        void RefreshOverall(Bit32Flag flag);

        Bit32Flag overallFlag() const { return overFlag; }
        Bit32Flag statusFlag() const { return statFlag; }

        std::map<int, StatUnit> dicStatus;
        int playerTID = 0;
        bool isUpdate = true;
        int pitcherOverall = 0;
        int batterOverall = 0;
        Bit32Flag overFlag;
        Bit32Flag statFlag;
        Bit32Flag adjustFlag;

      private:
        template <typename Value>
        int Sum(Bit32Flag flag, Value value) const;
    };

    // A card for the definition (none: every stat is the common minimum), at level 1 with its
    // table layer filled.
    explicit PlayerBase(std::shared_ptr<const PlayerData> playerData);
    // The definition store's player; a card without definition when the store lacks it.
    explicit PlayerBase(int playerTID);
    PlayerBase(const PlayerBase&) = delete;
    PlayerBase& operator=(const PlayerBase&) = delete;

    // Attaches another definition (null changes nothing) and refills the table layer.
    void SetPlayerData(int playerTID);
    void SetPlayerData(std::shared_ptr<const PlayerData> data);
    int playerTID() const { return playerData ? playerData->TID : 0; }
    int cardKindTID() const { return playerData ? playerData->kind : 0; }
    // A fresh card of the same player with the account's values copied; not copied: roster
    // number and membership, and every layer but the table layer.
    std::shared_ptr<PlayerBase> Clone() const;

    PlayerHand playerHand() const;
    PlayerPitcherHand pitcherHand() const;
    int bodyType() const { return playerData ? playerData->bodyType : 0; }
    PlayerData::SwingSpeed swingSpeed() const {
        return playerData ? playerData->swingSpeed : PlayerData::SwingSpeed::None;
    }
    int speechTID() const { return playerData ? playerData->speech : 0; }
    bool isPitcher() const { return playerData && playerData->positionType == PositionType::Pitcher; }
    bool IsPitcher() const { return isPitcher(); }
    bool isLeftThrowHand() const { return IsLeftThrowHand(isPitcher()); }
    bool IsLeftThrowHand(bool bPitcher) const;
    // Left-handed batters only; switch hitters are not.
    bool isLeftHit() const;
    bool IsLeftHit() const { return isLeftHit(); }

    // The lineup position and slot of the card's own kind (pitcher or batter).
    PlayerPosition position() const { return isPitcher() ? pitcherPosition : batterPosition; }
    int slotIndex() const { return isPitcher() ? pitcherIndex : batterIndex; }
    void SetPosition(PlayerPosition pos);
    void SetIndex(int index);
    int GetPositionStat(PlayerPosition) const { return 100; }

    // The card kind row (looked up until found, then kept), or null.
    const PlayerKindData* kindData();
    // The definition's row for the current level, or null.
    const PlayerLevelData* levelData() const;

    void SetCostumeNo(int no);
    void SetCostumeData(std::shared_ptr<CostumeData> data) { costume_Data = std::move(data); }
    // The row of the costume worn (GetCostumeNo), looked up again when that changes; null when the
    // table lacks it.
    const PlayerCostumeData* partsData();
    // The costume worn: costumeNo without an owned-costume record; otherwise the account's costume
    // of that number, or 1 (the basic costume) when the account lacks it or its rental ran out.
    int GetCostumeNo() const;
    int costumeID() const { return GetCostumeNo(); }

    // Sets the level and refills the table layer.
    void SetLevel(int value);
    // The tokens collected; 0 without a level row.
    int token() const { return levelData() ? totalToken : 0; }
    int GetToken() const { return token(); }
    // Tokens needed for the next level; 0 without a level row (so above the top level too).
    int GetMaxToken() const;
    bool IsMaxToken() const { return token() >= GetMaxToken(); }
    bool IsMaxLevel() const;
    // 2 at the top level, else 1 with enough tokens, else 0.
    int GetLevelStatus() const;
    // Whether the account can pay the current level's upgrade price in money and items (tokens
    // and the top level are not looked at).
    bool IsEnableUpgrade() const;

    bool isOpen() const { return openUnit.isOpen(); }

    // Roster r is bit r+1 of rosterFlag.
    void OnActiveRoster(int rosterNo) { rosterFlag.Active(rosterNo + 1); }
    void OnRemoveRoster(int rosterNo) { rosterFlag.Remove(rosterNo + 1); }
    void OnClearRoster() { rosterFlag.Clear(); }
    bool IsIncludeToRoster() const { return rosterFlag.isActive(); }
    bool IsIncludeToRoster(int rosterNo) const { return rosterFlag.IsActive(rosterNo + 1); }

    // Sums over the active layers (or those of flag).
    int GetStat(PlayerStat type) const { return GetStat(type, playerStatus->statusFlag()); }
    int GetStat(PlayerStat type, Bit32Flag flag) const { return playerStatus->GetStat(type, flag); }
    int GetStat(PlayerDetailStat type) const { return GetStat(type, playerStatus->statusFlag()); }
    int GetStat(PlayerDetailStat type, Bit32Flag flag) const { return playerStatus->GetStat(type, flag); }
    int GetStat(StaminaType type) const { return playerStatus->GetStat(type, playerStatus->statusFlag()); }
    int GetPitchAverage(int pitchTID) const { return GetPitchAverage(pitchTID, playerStatus->statusFlag()); }
    int GetPitchAverage(int pitchTID, Bit32Flag flag) const {
        return playerStatus->GetPitchAverage(pitchTID, flag);
    }
    int GetPitchStat(int pitchTID, PitchStatType type) const {
        return GetPitchStat(pitchTID, type, playerStatus->statusFlag());
    }
    int GetPitchStat(int pitchTID, PitchStatType type, Bit32Flag flag) const {
        return playerStatus->GetPitchStat(pitchTID, type, flag);
    }
    std::array<int, StatUnit::DetailCount> GetDetailStats() const {
        return playerStatus->GetDetailStats(playerStatus->statusFlag());
    }
    template <size_t N>
    std::array<int, N> GetDetailStats(const std::array<PlayerDetailStat, N>& types) const {
        return playerStatus->GetDetailStats(types, playerStatus->statusFlag());
    }
    std::array<int, PitchStatCount> GetPitchStats(int pitchTID) const {
        return playerStatus->GetPitchStats(pitchTID, playerStatus->statusFlag());
    }
    void GetPitchStats(std::span<const PlayerPitchStat> pitches,
                       std::span<std::array<int, PitchStatCount>> sums) const {
        playerStatus->GetPitchStats(pitches, sums, playerStatus->statusFlag());
    }
    // The pitch's kind when the current level row has the pitch; KindType::None otherwise.
    KindType GetPitchKind(int pitchTID) const;
    StatUnit* baseStatus() { return (*playerStatus)[Status::Table]; }
    StatUnit* addStatus() { return (*playerStatus)[Status::AddInGame]; }
    StatUnit* skillStatus() { return (*playerStatus)[Status::Skill]; }
    StatUnit* buffStatus() { return (*playerStatus)[Status::InningBuff]; }

    std::shared_ptr<const PlayerData> playerData;
    int costumeNo = 1;
    std::shared_ptr<CostumeData> costume_Data;
    std::optional<PlayerCostumeData> parts_data;
    std::optional<PlayerKindData> kind_data;
    OpenUnit openUnit;
    bool isHave = false;
    bool isNew = false;
    int totalToken = 0;
    PlayerPosition batterPosition = PlayerPosition::Max;
    PlayerPosition pitcherPosition = PlayerPosition::Max;
    int batterIndex = -1;
    int pitcherIndex = -1;
    int level = 1;
    std::unique_ptr<Status> playerStatus;
    int pitchCount = 0;
    int rosterNO = -1;
    Bit32Flag rosterFlag;

  private:
    void Constructor();
    // Refills the table layer from the current level row.
    void InitStatus();
};
