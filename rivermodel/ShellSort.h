#pragma once
// The Shell sort the flow programs have always used for profiles and ranks.
// Its order among equal keys is part of what users see (which of two equal
// depths is drawn first, which site gets which tied rank position), so it is
// kept rather than replaced by std::sort.
#include <utility>

// First gap (n - 1) div 2, but 1 for exactly two items; the gap halves; each
// insertion walk stops at the first pair already in order.
template <typename Items, typename Greater> void ShellSort(Items &items, Greater outOfOrder)
{
    const int n = static_cast<int>(items.size());
    int gap = n == 2 ? 1 : (n - 1) / 2;
    while (gap > 0) {
        for (int i = gap; i < n; ++i)
            for (int j = i - gap; j >= 0 && outOfOrder(items[j], items[j + gap]); j -= gap)
                std::swap(items[j], items[j + gap]);
        gap /= 2;
    }
}
