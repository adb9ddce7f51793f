#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "platform/view/Pace.h"

namespace zelvanta {

// Runs `think` on a thread of its own and waits for its answer as the game
// waits: the windows keep painting and the pause button answers meanwhile.
// `think` must own what it reads (a copy of the game), never the window's.
template <typename Think>
auto ThinkAside(Think think) {
  auto answer = std::async(std::launch::async, std::move(think));
  while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) Pace::Wait(10);
  return answer.get();
}

}  // namespace zelvanta
