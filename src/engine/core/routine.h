#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace dravelin {

// What a suspended routine waits for. Made by the functions at the end of this file.
struct Wait {
    enum class Point { Frame, PhysicsStep, EndOfFrame };

    Point point = Point::Frame;
    std::function<bool()> isOver;  // Empty: the next time the loop passes the point.
};

// A coroutine that a component runs across frames (Component::StartRoutine). It can `co_await` a Wait or another
// Routine. Take parameters by value, and write it as a function: a lambda's captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs up to the next wait or the end, and passes on what the routine throws.
    void Resume();
    bool Done() const;
    const Wait& CurrentWait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(Routine next);

    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr error;
};

// Game time: stands still while the time scale is 0.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
Wait PhysicsStep();
Wait EndOfFrame();
// Asked once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);

}  // namespace dravelin
