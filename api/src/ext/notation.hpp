// A notation is a text that a type or term prints as. Most are never printed, so the text is only
// produced when it is first needed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "format/format.hpp"

namespace Norvi2::Ext {

// These hold for every instance.
inline bool use_type_names = true;
inline bool use_term_names = true;
inline bool use_type_notations = true;
inline bool use_term_notations = true;

class Notation {
 public:
  explicit Notation(std::function<std::string()> render) : render_(std::move(render)) {}

  const std::string& text() {
    if (!text_) text_ = render_();
    return *text_;
  }

 private:
  std::function<std::string()> render_;
  std::optional<std::string> text_;
};

// Each lookup gives an optional value, absent here if its switch is off.
template <class Lookup, class Key>
auto match_n(bool on, const Lookup& lookup, const Key& key) -> decltype(lookup(key)) {
  if (!on) return std::nullopt;
  return lookup(key);
}

template <class Lookup1, class Lookup2, class Key>
auto match_nn(bool on1, const Lookup1& lookup1, bool on2, const Lookup2& lookup2, const Key& key)
    -> decltype(lookup1(key)) {
  auto first = match_n(on1, lookup1, key);
  return first ? first : match_n(on2, lookup2, key);
}

// Hands `replace` the key and the notation made of the format and copies of its arguments.
template <class Replace, class Key, class... Args>
void notation(const Replace& replace, const Key& key, std::string format, Args... args) {
  replace(key, Notation([format = std::move(format), ... args = std::move(args)] {
            return Format::asprintf(format, args...);
          }));
}

}  // namespace Norvi2::Ext
