// Purification replaces a type or term, the body, by a fresh uninterpreted one that stands for it,
// and remembers the pair both ways until the next cleanup event.
#pragma once

#include <functional>
#include <utility>

#include "ext/base.hpp"

namespace Norvi2::Ext {

template <class EH>
struct SupportedModels;

// Its state lists what a computation created, newest first.
template <class Item>
using PurificationMonad = Common::StateMonad<std::vector<Item>>;

// Types and terms are handles of one C type, so their purifiers have one shape.
struct Purifier {
  // A variable and its body.
  using Definition = std::pair<int32_t, int32_t>;
  using Accu = PurificationMonad<Definition>;
  using Computation =
      std::function<std::pair<int32_t, std::vector<Definition>>(std::vector<Definition>)>;
  using Keep = std::function<bool(int32_t)>;
};

template <class EH>
struct TypePurifier : Purifier {
  // The variable, and whether this call created it. An uninterpreted type stands for itself.
  static std::pair<type_t, bool> get_var(type_t body);
  static type_t get_body(type_t variable);
  // Replaces the outermost parts that `keep` rejects.
  static Computation purify(Keep keep, type_t type);
};

template <class EH>
struct TermPurifier : Purifier {
  // An uninterpreted term stands for itself, unless `map_type` changes its type.
  static std::pair<term_t, bool> get_var(term_t body,
                                         const std::function<type_t(type_t)>& map_type = {});
  static term_t get_body(term_t variable);
  static Computation purify(Keep keep, term_t term);

 private:
  friend struct SupportedModels<EH>;

  // A variable other than the body, whatever that is.
  static std::pair<term_t, bool> stand_in(term_t body, type_t type);
};

}  // namespace Norvi2::Ext
