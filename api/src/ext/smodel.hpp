// A model does not say which of its values matter, so it travels with its support: the terms that
// it is meant to fix, in an order that printing and conversions follow.
#pragma once

#include <memory>
#include <utility>

#include "ext/base.hpp"
#include "format/format.hpp"

namespace Norvi2::Ext {

struct SupportedModel {
  Terms support;
  model_t* model;
};

struct FreeModel {
  void operator()(model_t* model) const { norvi_free_model(model); }
};
using OwnedModel = std::unique_ptr<model_t, FreeModel>;

template <class EH>
struct SupportedModels {
  using t = SupportedModel;
  using Assignment = std::vector<std::pair<term_t, term_t>>;

  struct Assumed {
    // Makes every variable true. If there is no variable, it is the model that was given.
    t smodel;
    Terms variables;
    // Each ties a variable to the assumption that it stands for.
    Terms sides;
  };

  // The default support is every term that the model defines. A null model raises.
  static t make(model_t* model, std::optional<Terms> support = {});
  static void free(const t& smodel);
  static void pp(Format::Formatter& out, const t& smodel);
  static void pp_with(const Format::ListStyle& style, Format::Formatter& out, const t& smodel);
  static t from_map(const Assignment& values, std::optional<Terms> support = {});
  static Assignment as_map(const t& smodel);
  // Literals that hold each term of the support at its value.
  static Terms as_assumptions(const t& smodel);
  // Only the MCSAT approach carries irrational values over; only the other, scalars and tuples.
  static Assumed from_assumptions(bool mcsat, const std::optional<t>& smodel, Terms assumptions);
};

}  // namespace Norvi2::Ext
