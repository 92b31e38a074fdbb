/*
 * Writes an order as one line of text for the logs.
 */
#include "core/order.h"

#include <fmt/core.h>

namespace tl {

std::string Order::ToStringCustom() const {
    std::string line =
        fmt::format("O: lstep {} plrNet: {} i1: {}; i2: {}; b: {}; xTimesK: {}; yTimesK: {} received gstep: {}", stepId,
                    playerNetId, i1, i2, b, xTimesK, yTimesK, gamestepItWasReceived);
    // ids is tested first, so an order without a list adds nothing.
    for (std::size_t k = 0; ids && k < ids->size(); ++k) line += fmt::format("Id {}: {}", k, (*ids)[k]);
    return line;
}

}  // namespace tl
