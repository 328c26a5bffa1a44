#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// How the core says that something did not work. There are two ways:
//
// - std::optional<T>: a value, or none where none needs no words of its own
//   or the caller words it (a field's text as a number, a record line read
//   back, a folder listing).
// - Outcome<T>: the value, or a Failure carrying the message to show the
//   user, worded where the cause is known (a picture that will not load, an
//   area that cannot be calculated, a file that cannot be written or read).
//
// Drawing keeps Qt's own answer of a paint device: whether the next page
// could be started.
namespace mirubena {

// What went wrong, in the words of the message box.
struct Failure
{
    QString message;
};

template <typename T = void> class [[nodiscard]] Outcome
{
public:
    Outcome(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Outcome(Failure failure)
        : m_state(std::in_place_index<1>, std::move(failure))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T &value() { return std::get<0>(m_state); }
    const T &value() const { return std::get<0>(m_state); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // The message to show; empty when ok().
    QString message() const { return ok() ? QString() : std::get<1>(m_state).message; }

private:
    std::variant<T, Failure> m_state;
};

// Done, or the Failure; `return {};` says it worked.
template <> class [[nodiscard]] Outcome<void>
{
public:
    Outcome() = default;
    Outcome(Failure failure)
        : m_failure(std::move(failure))
    {
    }

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }

    QString message() const { return m_failure ? m_failure->message : QString(); }

private:
    std::optional<Failure> m_failure;
};

} // namespace mirubena
