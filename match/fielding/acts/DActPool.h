#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Storage for one fielder's acts, handed back when an act leaves his list and reused by the next:
// a match queues thousands of acts and clears them every pitch, so after the first plays an act
// costs no heap allocation. Every act takes a block of one size, whatever its kind.
class DActPool {
  public:
    static constexpr std::size_t BlockSize = 256;

    // Gives an act's block back to its pool.
    struct Recycle {
        DActPool* pool = nullptr;
        void operator()(DAct* act) const {
            void* block = dynamic_cast<void*>(act);
            act->~DAct();
            pool->spare.push_back(block);
        }
    };
    using Ptr = std::unique_ptr<DAct, Recycle>;

    DActPool() = default;
    DActPool(const DActPool&) = delete;
    DActPool& operator=(const DActPool&) = delete;
    // Every act made here must be gone first.
    ~DActPool() {
        for (void* block : spare) ::operator delete(block);
    }

    template <typename T>
    Ptr Make() {
        static_assert(std::is_base_of_v<DAct, T>);
        static_assert(sizeof(T) <= BlockSize, "an act outgrew the pool's block: raise BlockSize");
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        void* block = nullptr;
        if (spare.empty()) {
            block = ::operator new(BlockSize);
        } else {
            block = spare.back();
            spare.pop_back();
        }
        try {
            return Ptr(new (block) T(), Recycle{this});
        } catch (...) {
            spare.push_back(block);
            throw;
        }
    }

  private:
    std::vector<void*> spare;
};

}  // namespace Zelt::Mechanism
