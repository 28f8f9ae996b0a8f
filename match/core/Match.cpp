/*
 * Owns one match's data, manager and loader, together with its random source and resource caches.
 * SetCurrent switches the thread's pointer, randomness and caches together, and Scope restores the
 * previous match on leaving.
 */
#include "match/core/Match.h"

#include "match/core/DataManager.h"
#include "match/core/GameManager.h"
#include "match/core/RescLoader.h"

namespace Match {

namespace {

thread_local Match* g_current = nullptr;

}  // namespace

Match::Match() : random_(engine::Random::ThreadSource()) {}

Match::~Match() {
    Match* const before = g_current == this ? nullptr : g_current;
    // The match makes itself current while its parts are torn down, so lookups made by their
    // destructors reach this match. The data goes last because the manager was initialized with a
    // reference to it.
    SetCurrent(this);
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
    return gameMgr_->Initialize(*dataMgr_, simulator);
}

Match* Match::Current() { return g_current; }

void Match::SetCurrent(Match* match) {
    g_current = match;
    engine::Random::Use(match ? &match->random_ : nullptr);
    Zelt::Models::Resource::UseCache(match ? &match->caches_ : nullptr);
}

Match::Scope::Scope(Match* match) : previous(g_current) { SetCurrent(match); }

Match::Scope::~Scope() { SetCurrent(previous); }

}  // namespace Match
