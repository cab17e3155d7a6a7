// A match on a variant, written as one lambda for each case.
#pragma once

#include <utility>
#include <variant>

namespace Norvi2::Common {

template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

template <class Variant, class... Cases>
decltype(auto) match(Variant&& variant, Cases... cases) {
  return std::visit(Overloaded<Cases...>{std::move(cases)...}, std::forward<Variant>(variant));
}

}  // namespace Norvi2::Common
