/*
 * Builds a match, tears it down and points the thread's facades at it. Both ends of its life run
 * with the match current, so code reached through the facades finds its parts.
 */
#include "match/flow/Match.h"

#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/RescLoader.h"

namespace Match {

Match::Match() : random_(engine::Random::ThreadSource()) {}

Match::~Match() {
    Match* const before = current_ == this ? nullptr : current_;
    SetCurrent(this);
    // Destroy needs gameMgr_ still set: reset() clears the pointer before deleting, and from then
    // on the facades find no manager.
    if (gameMgr_) gameMgr_->Destroy();
    gameMgr_.reset();
    rescLoader_.reset();
    dataMgr_.reset();
    simulation_ = Zelt::Mechanism::Instance::MANAGER();
    SetCurrent(before);
    engine::Random::ThreadSource() = random_;
}

bool Match::Build(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader, bool simulator) {
    SetCurrent(this);
    dataMgr_ = std::move(data);
    gameMgr_ = std::make_unique<GameManager>();
    rescLoader_ = loader ? std::move(loader) : std::make_unique<RescLoader>();
    // The data must not be null.
    return gameMgr_->Initialize(*dataMgr_, simulator);
}

void Match::MakeCurrent(Match* match) {
    current_ = match;
    Zelt::Mechanism::Instance::UseSimulation(match ? &match->simulation_ : nullptr);
    Zelt::Mechanism::DInvokeManager::UseQueue(match ? &match->invokes_ : nullptr);
    engine::Random::Use(match ? &match->random_ : nullptr);
    Zelt::Models::Resource::UseCache(match ? &match->caches_ : nullptr);
}

}  // namespace Match
