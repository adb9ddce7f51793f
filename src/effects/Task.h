#pragma once

#include <array>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zelvanta {

// A turn is a coroutine: the rules read as a straight line and `co_await`
// wherever the game waits (a walked square, a notice) or asks a seat (buy?
// which card?). Whoever runs the turn decides whether a wait takes time: the
// windows resume it from their one event loop, the headless runner and the
// strong computer's rollouts finish every wait at once.
//
//   Task<bool> MayRoll(GameState& s, GameHost& fx) {
//     if (s.cash[p] <= 0) { co_await fx.Warn(kNoCashToRoll); co_return false; }
//     co_return true;
//   }

namespace task_detail {

// Frames come and go several times a roll in the fastest games: each thread
// keeps the blocks it freed, by size, instead of asking the heap each time.
class FramePool {
 public:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kClasses = 32;  // frames up to 2 KB are pooled

  ~FramePool() {
    for (Block*& head : free_) {
      while (head) ::operator delete(std::exchange(head, head->next));
    }
  }

  void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (Block* b = free_[c]) {
      free_[c] = b->next;
      return b;
    }
    return ::operator new((c + 1) * kGrain);
  }

  void Give(void* p, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
      ::operator delete(p);
      return;
    }
    free_[c] = new (p) Block{free_[c]};
  }

  static FramePool& OfThisThread() {
    thread_local FramePool pool;
    return pool;
  }

 private:
  struct Block {
    Block* next;
  };
  static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

  std::array<Block*, kClasses> free_{};
};

// At its end a task goes on with whoever awaited it, or stops.
struct Resumer {
  bool await_ready() noexcept { return false; }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
    const std::coroutine_handle<> next = done.promise().continuation;
    return next ? next : std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

struct PromiseBase {
  std::coroutine_handle<> continuation;

  static void* operator new(std::size_t size) { return FramePool::OfThisThread().Take(size); }
  static void operator delete(void* p, std::size_t size) noexcept { FramePool::OfThisThread().Give(p, size); }

  std::suspend_never initial_suspend() noexcept { return {}; }
  Resumer final_suspend() noexcept { return {}; }
  // The rules throw nothing; a fault inside a turn is a fault of the program.
  void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  void return_value(T v) { value = std::move(v); }
  T Take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() noexcept {}
  void Take() {}
};

}  // namespace task_detail

// A piece of a turn that may wait. It runs as soon as it is called, up to
// its first wait that takes time; awaiting it goes on once it has finished.
// Destroying a task that waits ends it there, and every wait it was in is
// cancelled.
//
// A rule that finds at once that it has nothing to wait for returns a task
// that is done already (`return {};`, `return Task<bool>::Now(false);`): the
// commonest steps of the fastest games then make no coroutine frame.
//
// Write `co_await` only as a statement, an initialisation or an assignment:
// GCC 12 miscompiles a co_await inside a condition or beside && and || at -O3.
template <typename T = void>
class [[nodiscard]] Task {
  struct Nothing {};
  using Ready = std::conditional_t<std::is_void_v<T>, Nothing, std::optional<T>>;

 public:
  struct promise_type : task_detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  // Done already, with nothing to give.
  Task() requires std::is_void_v<T>
  = default;
  // Done already, giving `value`.
  template <typename U = T>
  requires(!std::is_void_v<U>) static Task Now(U value) {
    Task task;
    task.ready_ = std::move(value);
    return task;
  }

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})), ready_(std::move(other.ready_)) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
      ready_ = std::move(other.ready_);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle_.promise().continuation = awaiting; }
  T await_resume() { return Result(); }

  // Whoever resumes the wait it stopped at runs it on.
  bool Waiting() const { return handle_ && !handle_.done(); }
  bool Done() const { return !handle_ || handle_.done(); }
  // What a finished task gave.
  T Result() {
    if (handle_) return handle_.promise().Take();
    if constexpr (!std::is_void_v<T>) return std::move(*ready_);
  }
  // Ends the task wherever it waits; a finished one is let go.
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

 private:
  Task() requires(!std::is_void_v<T>) = default;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}

  std::coroutine_handle<promise_type> handle_;
  [[no_unique_address]] Ready ready_{};
};

// Set for as long as the frame that holds it lives: a task under way that a
// second press must not start again beside it.
//
//   Task<void> SaleDialog::SellAndShow() { const UnderWay deciding(deciding_); ... }
class UnderWay {
 public:
  explicit UnderWay(bool& flag) : flag_(flag) { flag_ = true; }
  ~UnderWay() { flag_ = false; }
  UnderWay(const UnderWay&) = delete;
  UnderWay& operator=(const UnderWay&) = delete;

 private:
  bool& flag_;
};

// Runs a task whose every wait finishes at once (the headless runner, the
// rollouts, a rule under test) and gives its result.
template <typename T>
T RunAtOnce(Task<T> task) {
  if (!task.Done()) throw std::logic_error("a wait that was to finish at once is still waiting");
  return task.Result();
}

}  // namespace zelvanta
