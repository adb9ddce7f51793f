#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zelvanta {

namespace later_detail {

template <typename T>
struct Slot {
  std::optional<T> value;
  void Put(T v) { value = std::move(v); }
  bool Has() const { return value.has_value(); }
  T Take() { return std::move(*value); }
};

template <>
struct Slot<void> {
  bool done = false;
  void Put() { done = true; }
  bool Has() const { return done; }
  void Take() {}
};

// What a Later that takes time shares with its Completion. Both live on the
// one thread that runs the turn, so the count needs no atomics.
template <typename T>
struct Shared {
  Slot<T> slot;
  std::coroutine_handle<> waiter;
  // Run when the turn that waited is gone before the answer came.
  std::function<void()> onCancel;
  bool cancelled = false;
  int holders = 0;

  static Shared* Hold(Shared* s) {
    if (s) ++s->holders;
    return s;
  }
  static void Drop(Shared* s) {
    if (s && --s->holders == 0) delete s;
  }
};

}  // namespace later_detail

template <typename T>
class Completion;

// What the rules wait for from the world around them: a wait, a notice, a
// seat's answer. A host that has it at once gives it at once (`return true;`);
// one that takes time hands out a Later from a Completion and completes it
// when the timer fires or the answer comes.
//
//   co_await fx.WaitSteps(1);
//   const bool confirmed = co_await fx.Confirm(kSellQuestion, kSellCaption);
template <typename T>
class [[nodiscard]] Later {
  using Shared = later_detail::Shared<T>;
  struct Nothing {};

 public:
  Later() requires std::is_void_v<T>
  = default;
  template <typename U = T>
  requires(!std::is_void_v<U>) Later(U value)
      : ready_(std::move(value)) {}  // NOLINT: an answer at hand is a Later that has come

  Later(Later&& other) noexcept : ready_(std::move(other.ready_)), shared_(std::exchange(other.shared_, nullptr)) {}
  Later& operator=(Later&&) = delete;
  Later(const Later&) = delete;
  ~Later() {
    if (shared_) [[unlikely]]
      Release();
  }

  bool await_ready() const noexcept { return !shared_ || shared_->slot.Has(); }
  void await_suspend(std::coroutine_handle<> waiter) { shared_->waiter = waiter; }
  T await_resume() {
    if (shared_) return shared_->slot.Take();
    if constexpr (!std::is_void_v<T>) return std::move(*ready_);
  }

 private:
  friend class Completion<T>;
  explicit Later(Shared* shared) : shared_(Shared::Hold(shared)) {}

  // A frame destroyed while it waited here: the turn was ended.
  void Release() {
    if (shared_->waiter && !shared_->slot.Has()) {
      shared_->waiter = {};
      shared_->cancelled = true;
      if (auto cancel = std::exchange(shared_->onCancel, nullptr)) cancel();
    }
    Shared::Drop(shared_);
  }

  [[no_unique_address]] std::conditional_t<std::is_void_v<T>, Nothing, std::optional<T>> ready_{};
  Shared* shared_ = nullptr;
};

// The host's end of a Later that takes time: completing it resumes the turn
// that waits for it, if that turn is still there.
//
//   Completion<void> done;
//   QTimer::singleShot(ms, [done]() mutable { done.Complete(); });
//   return done.later();
template <typename T>
class Completion {
  using Shared = later_detail::Shared<T>;

 public:
  Completion() : shared_(Shared::Hold(new Shared)) {}
  Completion(const Completion& other) : shared_(Shared::Hold(other.shared_)) {}
  Completion& operator=(const Completion& other) {
    Shared* held = Shared::Hold(other.shared_);
    Shared::Drop(shared_);
    shared_ = held;
    return *this;
  }
  ~Completion() { Shared::Drop(shared_); }

  Later<T> later() const { return Later<T>(shared_); }

  template <typename... V>
  void Complete(V&&... value) {
    if (shared_->slot.Has() || shared_->cancelled) return;
    shared_->slot.Put(std::forward<V>(value)...);
    shared_->onCancel = nullptr;
    if (auto waiter = std::exchange(shared_->waiter, {})) waiter.resume();
  }
  bool Completed() const { return shared_->slot.Has(); }
  // The turn that waited was ended before it was completed.
  bool Cancelled() const { return shared_->cancelled; }
  void OnCancel(std::function<void()> cancel) { shared_->onCancel = std::move(cancel); }

 private:
  Shared* shared_;
};

// What a host gave at once, taken where nothing can wait (a rollout, the
// headless runner).
template <typename T>
T TakeNow(Later<T> later) {
  if (!later.await_ready()) throw std::logic_error("an answer that was to come at once is still awaited");
  return later.await_resume();
}

}  // namespace zelvanta
