/*
 * Moves two amounts in a straight line over a shared duration and hands each pair to onApplyCost.
 * ApplyBoth stores a run and stops the old one, ApplyCost restarts the clock, and Update advances
 * it.
 */
#include "ui/CostChangeUI.h"

#include "engine/Time.h"

void CostChangeUI::Awake() {
    RegisterMethod("ApplyCost", [this] { ApplyCost(); });
}

void CostChangeUI::ApplyBoth(float t, int goldPrev, int goldCurr, int diaPrev, int diaCurr) {
    duration_ = t;
    goldPrev_ = goldPrev;
    goldCurr_ = goldCurr;
    diaPrev_ = diaPrev;
    diaCurr_ = diaCurr;
    running_ = false;
    Write(goldPrev, diaPrev);
}

void CostChangeUI::OnCostUpdate() {
    if (isActiveAndEnabled()) ApplyCost();
}

void CostChangeUI::ApplyCost() {
    elapsed_ = 0.0f;
    running_ = true;
}

void CostChangeUI::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::deltaTime();
    // A duration of zero ends on the first update, without reaching the division.
    if (elapsed_ < duration_) {
        float rate = elapsed_ / duration_;
        // The cast drops the fraction: from 100 to 105, halfway gives 100 + 2 = 102.
        Write(goldPrev_ + static_cast<int>(rate * static_cast<float>(goldCurr_ - goldPrev_)),
              diaPrev_ + static_cast<int>(rate * static_cast<float>(diaCurr_ - diaPrev_)));
        return;
    }
    // Cleared before the callbacks, so one of them can start a new run that stays running.
    running_ = false;
    Write(goldCurr_, diaCurr_);
    if (onEnd) onEnd();
}

void CostChangeUI::Write(int gold, int dia) {
    if (onApplyCost) onApplyCost(gold, dia);
}
