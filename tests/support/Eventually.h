#pragma once

// Waiting for what another process or thread does: the condition is asked again every 20 ms
// until it holds or the limit passes.

#include <chrono>
#include <functional>
#include <thread>

// Whether condition came to hold within limit.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
