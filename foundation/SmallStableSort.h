#pragma once
#include <algorithm>
#include <iterator>

// A stable sort that takes nothing from the heap, for the handful of choices a pitch sorts:
// std::stable_sort allocates a buffer on every call. Quadratic, so only for short ranges.
template <typename It, typename Less>
void SmallStableSort(It first, It last, Less less) {
    for (It i = first; i != last; ++i)
        for (It j = i; j != first;) {
            It before = std::prev(j);
            if (!less(*j, *before)) break;
            std::iter_swap(j, before);
            j = before;
        }
}
