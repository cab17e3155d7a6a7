// The library's own printers, to streams, descriptors and strings.
#pragma once

#include <optional>

#include "high/glue.hpp"

namespace Norvi2::High {

// The area to print in, handed to the library in the order width, height, offset.
struct display {
  Int width;
  Int height;
  Int offset;
};

// Printing comes in three forms, to a `FILE*`, to a descriptor and to a string, which differ in
// the library function and its first argument. The private helpers add the frame and choose
// between framed and whole printing.
template <class EH>
struct PPModule {
  using G = Glue<EH>;
  using Done = Outcome<EH, Unit>;
  /// Without one, a model or a list of values is printed whole.
  using Frame = const std::optional<display>&;

  static constexpr display default_display{80, 10, 0};

  static Done type_file(FILE* out, type_t type, Frame d = {}) {
    return G::toUnit(in(d, norvi_pp_type, out, type));
  }
  static Done term_file(FILE* out, term_t t, Frame d = {}) {
    return G::toUnit(in(d, norvi_pp_term, out, t));
  }
  static Done terms_file(FILE* out, TermList ts, bool horizontal, Frame d = {}) {
    return terms(d, norvi_pp_term_array, out, ts, horizontal);
  }
  static Done model_file(FILE* out, model_t* m, Frame d = {}) {
    // Written out instead of going through `either`, which needs a result from both of its
    // functions. The result of the whole print is not looked at here, so that branch reports
    // success.
    if (d) return G::toUnit(in(d, norvi_pp_model, out, m));
    norvi_print_model(out, m);
    return EH::return_(Unit());
  }
  static Done term_values_file(FILE* out, model_t* m, TermList ts, Frame d = {}) {
    return either(d, norvi_pp_term_values, norvi_print_term_values, out, m, ts.count(), ts.data());
  }

  static Done type_fd(int fd, type_t type, Frame d = {}) {
    return G::toUnit(in(d, norvi_pp_type_fd, fd, type));
  }
  static Done term_fd(int fd, term_t t, Frame d = {}) {
    return G::toUnit(in(d, norvi_pp_term_fd, fd, t));
  }
  static Done terms_fd(int fd, TermList ts, bool horizontal, Frame d = {}) {
    return terms(d, norvi_pp_term_array_fd, fd, ts, horizontal);
  }
  static Done model_fd(int fd, model_t* m, Frame d = {}) {
    return either(d, norvi_pp_model_fd, norvi_print_model_fd, fd, m);
  }
  static Done term_values_fd(int fd, model_t* m, TermList ts, Frame d = {}) {
    return either(d, norvi_pp_term_values_fd, norvi_print_term_values_fd, fd, m, ts.count(),
                  ts.data());
  }

  static auto type_string(type_t type, Frame d = {}) {
    return G::takeString(in(d, norvi_type_to_string, type));
  }
  static auto term_string(term_t t, Frame d = {}) {
    return G::takeString(in(d, norvi_term_to_string, t));
  }
  // Strings have no whole form: without a frame the model is laid out in `default_display`, 80
  // wide and 10 high, unlike in `model_file` and `model_fd`.
  static auto model_string(model_t* m, Frame d = {}) {
    return G::takeString(in(d, norvi_model_to_string, m));
  }

 private:
  // Appends the three numbers of the frame after the inputs, so it fits library functions whose
  // parameters end with them. With no frame, a type is printed with 80, 10, 0 at the end.
  static auto in(Frame frame, auto f, auto... inputs) {
    const display d = frame.value_or(default_display);
    return f(inputs..., d.width, d.height, d.offset);
  }

  // `framed` and `whole` take the same inputs, and only `framed` takes the frame's numbers after
  // them.
  static Done either(Frame d, auto framed, auto whole, auto... inputs) {
    return G::toUnit(d ? in(d, framed, inputs...) : whole(inputs...));
  }

  // The library wants `horizontal` after the frame, while `in` puts the frame last. The lambda
  // receives the three numbers from `in` and adds the flag behind them.
  static Done terms(Frame d, auto f, auto out, TermList ts, bool horizontal) {
    return G::toUnit(
        in(d, [&](auto... frame) { return f(out, ts.count(), ts.data(), frame..., horizontal); }));
  }
};

/// The library's message for its last failure.
template <class EH>
struct ErrorPrintModule {
  // These report the state left by the last failure, so they belong right after it, before further
  // library calls.
  static constexpr Handle<EH, norvi_print_error> print{};
  static constexpr Handle<EH, norvi_print_error_fd> print_fd{};
  static auto string() { return Glue<EH>::takeString(norvi_error_string()); }
};

}  // namespace Norvi2::High
