// The three ways of reacting to a failed library call. A policy is a monad, whose `t<T>` is the
// outcome of an operation, together with the checks of raw results and two ways to fail.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "high/error.hpp"

namespace Norvi2::High {

// A snapshot of the library's error state, kept by value so that later calls cannot alter it.
// `current` has to run before another library call can replace that state.
struct LibraryError {
  error_code code;
  error_report report;

  static LibraryError current() {
    const error_report report = Error::report();
    return {Error::code(), report};
  }
};

// A failure raised by the wrappers themselves, which carries a text instead of a library code.
struct BindingsError {
  std::string message;
};

/// The checks of a policy that tests every result.
template <class Policy>
struct Testing {
  static auto return_status(smt_status status) { return test(status_is_not_error(status), status); }
  static auto return_sint(Low::sint_t result) { return test(Low::sintcheck(result), result); }
  static auto return_uint(Low::uint_t result) { return test(Low::uintcheck(result), result); }
  template <class T>
  static auto return_ptr(T* result) {
    return test(Low::ptrcheck(result), result);
  }

 private:
  // `Policy` is the class that derives from this one and supplies `return_` and
  // `raise_norvi_error`. Both must give the same type for the conditional to compile, which is why
  // raising is told `T` even where it throws. The `auto` results matter too: they put off looking
  // into `Policy` until a check is used, when that class is complete.
  template <class T>
  static auto test(bool passed, T result) {
    return passed ? Policy::return_(result) : Policy::template raise_norvi_error<T>();
  }
};

/// A policy whose outcomes are plain values and whose failures are exceptions of its own.
template <class Policy>
struct Raising {
  template <class T>
  using t = T;

  // Being nested in a template on `Policy`, this is a different type for each policy, so a handler
  // for one does not catch the other's. Code that handles both can catch `std::runtime_error`.
  struct NorviException : std::runtime_error, LibraryError {
    explicit NorviException(const LibraryError& error)
        : std::runtime_error(describe("NorviException", BaseTypes::show_error_code(error.code))),
          LibraryError(error) {}
  };

  // For the text `bad width` under `ExceptionsErrorHandling`, `what()` reads
  // `Norvi2.High.ExceptionsErrorHandling.NorviBindingsException("bad width")`, while `message`
  // holds the text without quotes.
  struct NorviBindingsException : std::runtime_error, BindingsError {
    explicit NorviBindingsException(const std::string& text)
        : std::runtime_error(describe("NorviBindingsException", '"' + text + '"')),
          BindingsError{text} {}
  };

  template <class T = Unit>
  [[noreturn]] static T raise_norvi_error() {
    throw NorviException(LibraryError::current());
  }

  template <class T = Unit, class... Args>
  [[noreturn]] static T raise_bindings_error(const char* format, const Args&... args) {
    throw NorviBindingsException(Format::asprintf(format, args...));
  }

  template <class T>
  static T return_(T value) {
    return value;
  }

  // There is nothing to test, since a failure has either thrown already or, under
  // `NoErrorHandling`, is an ordinary value. In that last case `then` runs on the failure value
  // too, and steps chained with `bind` must be ready for it.
  template <class T, class F>
  static auto bind(T value, F&& then) {
    return then(std::move(value));
  }

 private:
  static std::string describe(const char* exception, const std::string& payload) {
    return std::string("Norvi2.High.") + Policy::name + "." + exception + "(" + payload + ")";
  }
};

/// A failed call hands back the library's failure value.
struct NoErrorHandling : Raising<NoErrorHandling> {
  static constexpr const char* name = "NoErrorHandling";

  // These take the place of the checks in `Testing`, so a negative handle or a null pointer goes
  // straight to the caller. The two `raise_` functions inherited from `Raising` still throw.
  static smt_status return_status(smt_status status) { return status; }
  static Low::sint_t return_sint(Low::sint_t result) { return result; }
  static Low::uint_t return_uint(Low::uint_t result) { return result; }
  template <class T>
  static T* return_ptr(T* result) {
    return result;
  }
};

// `Testing` supplies the checks, and `Raising` supplies the `return_` and `raise_norvi_error` that
// those checks call.
struct ExceptionsErrorHandling : Raising<ExceptionsErrorHandling>,
                                 Testing<ExceptionsErrorHandling> {
  static constexpr const char* name = "ExceptionsErrorHandling";
};

/// Failures are values.
struct SumErrorHandling : Testing<SumErrorHandling> {
  // Marks a success, so that the two alternatives of `t<T>` differ whatever `T` is, even if it is
  // itself `Error`.
  template <class T>
  struct Ok {
    T value;
  };
  using Error = std::variant<LibraryError, BindingsError>;
  template <class T>
  using t = std::variant<Ok<T>, Error>;

  // The explicit `Error` is needed because the library error sits two variants deep: first in
  // `Error`, then in `t<T>`.
  template <class T = Unit>
  static t<T> raise_norvi_error() {
    return Error(LibraryError::current());
  }

  template <class T = Unit, class... Args>
  static t<T> raise_bindings_error(const char* format, const Args&... args) {
    return Error(BindingsError{Format::asprintf(format, args...)});
  }

  template <class T>
  static t<T> return_(T value) {
    return Ok<T>{std::move(value)};
  }

  // `then` must itself return an outcome, and its type is the type of the whole. On a failure
  // `then` is not called, and the `Error` moves unchanged into that type, whose value type may
  // differ from `T`.
  template <class T, class F>
  static std::invoke_result_t<F, T> bind(t<T> outcome, F&& then) {
    if (Ok<T>* ok = std::get_if<Ok<T>>(&outcome)) return then(std::move(ok->value));
    return std::get<Error>(std::move(outcome));
  }
};

template <class EH, class T>
using Outcome = typename EH::template t<T>;

}  // namespace Norvi2::High

// Needed by modules whose members are defined in a source file, since other files can then link to
// them. Use it inside `Norvi2::High`, after those definitions, and with a closing semicolon, which
// the last line leaves to the user.
#define NORVI_HIGH_INSTANTIATE(Module)             \
  template struct Module<NoErrorHandling>;         \
  template struct Module<ExceptionsErrorHandling>; \
  template struct Module<SumErrorHandling>
