#pragma once

// -1, 0 or 1 as a is below, equal to or above b; the sort orders of the record lists use it.
template <typename T>
int ThreeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
