// Checking and exporting formulas without a context.
#pragma once

#include <optional>

#include "high/glue.hpp"

namespace Norvi2::High {

// An absent `logic` or `delegate` reaches the library as a null pointer, and `model` says whether
// a model is wanted at all.
struct OneShotOptions {
  std::optional<std::string> logic = {};
  bool model = false;
  std::optional<std::string> delegate = {};
};

template <class EH>
struct OneShot {
  /// The model is present if it was asked for, and null if there is none.
  using Answer = std::pair<smt_status, std::optional<model_t*>>;
  /// The status, and whether a file was written.
  using Exported = Outcome<EH, std::pair<smt_status, bool>>;

  // The answer is not an outcome of the policy: an error status arrives as the first half of the
  // pair under every `EH`.
  static Answer check_formula(term_t f, const OneShotOptions& options = {}) {
    return check(options, norvi_check_formula, f);
  }

  static Answer check_formulas(TermList fs, const OneShotOptions& options = {}) {
    return check(options, norvi_check_formulas, fs.data(), fs.count());
  }

  static auto has_delegate(const std::string& name) {
    return Glue<EH>::toBool(norvi_has_delegate(name.c_str()));
  }

  static Exported export_formula_to_dimacs(term_t f, const std::string& file, bool simplify) {
    return write(norvi_export_formula_to_dimacs, f, file.c_str(), simplify);
  }

  static Exported export_formulas_to_dimacs(TermList fs, const std::string& file, bool simplify) {
    return write(norvi_export_formulas_to_dimacs, fs.data(), fs.count(), file.c_str(), simplify);
  }

 private:
  // The pointer belongs to the string inside the options, so it is good only while they live,
  // which covers the call made in `check`.
  static const char* or_null(const std::optional<std::string>& s) {
    return s ? s->c_str() : nullptr;
  }

  // The formulas go first in the library's parameters, as one term or as an array and its count,
  // and the pack lets both forms share this code.
  static Answer check(const OneShotOptions& options, auto f, auto... formulas) {
    model_t* model = nullptr;
    const smt_status status =
        Low::Conv::smt_status::read(f(formulas..., or_null(options.logic),
                                      options.model ? &model : nullptr, or_null(options.delegate)));
    // With `model` unset the second half is `nullopt`. With it set, the pointer is passed on even
    // if the library left it null, and a model that is present is the caller's to free.
    return {status, options.model ? std::optional(model) : std::nullopt};
  }

  // `status` is filled by the library call, which has finished before `fmap` runs the function
  // that reads it. That function captures by reference, so it must run before `write` returns.
  static Exported write(auto f, auto... inputs) {
    smt_status_t status{};
    return Glue<EH>::fmap(Glue<EH>::toBool(f(inputs..., &status)), [&](bool written) {
      return std::pair(Low::Conv::smt_status::read(status), written);
    });
  }
};

}  // namespace Norvi2::High
