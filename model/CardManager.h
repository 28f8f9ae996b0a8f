#pragma once
#include "foundation/Singleton.h"

// The account's player cards, one per player definition.
class CardManager : public Singleton<CardManager> {
public:
    // Leaves the manager fresh with room for `capacity` cards.
    void Initialize(int capacity);
    void Destroy();

private:
    friend class Singleton<CardManager>;
    CardManager() = default;
};
