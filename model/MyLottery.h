#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameError.h"
#include "foundation/MyRandom.h"

namespace MyLib {

// Picks one element with weight i² for the 1-based position i, so later elements are strongly
// favoured (earlier ones with RouletteReverse).
template <class T>
class MyLottery {
public:
    // An empty list gives T's default value (nullptr for pointers). A list whose weight sum
    // passes what one uniform draw can reach (about 1860 elements) is refused with
    // engine::ArgumentError rather than drawing from a wrapped sum.
    T Roulette(const std::vector<T>& lotterys) const {
        if (lotterys.empty()) {
            return T{};
        }
        const int64_t sum = WeightSum(lotterys.size());
        const int64_t r = MyRandom::Get(static_cast<int>(sum));
        int64_t running = 0;
        for (size_t i = 0; i < lotterys.size(); ++i) {
            const auto position = static_cast<int64_t>(i) + 1;
            running += position * position;
            if (running > r) {
                return lotterys[i];
            }
        }
        throw engine::GameError("MyLottery: draw beyond the weight sum");
    }

    T RouletteReverse(const std::vector<T>& lotterys) const {
        return Roulette(std::vector<T>(lotterys.rbegin(), lotterys.rend()));
    }

private:
    static int64_t WeightSum(size_t count) {
        int64_t sum = 0;
        for (size_t i = 1; i <= count; ++i) {
            const auto position = static_cast<int64_t>(i);
            sum += position * position;
            if (sum > INT_MAX) {
                throw engine::ArgumentError("MyLottery: too many elements for one draw");
            }
        }
        return sum;
    }
};

} // namespace MyLib
