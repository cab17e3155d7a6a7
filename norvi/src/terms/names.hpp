// Names of types and terms. A name means the last thing it was given to; a thing prints under the
// first name it was given.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "terms/term.hpp"

namespace norvi {

template <class Handle>
class Names {
 public:
  void set(Handle handle, const std::string& name);
  /// Uncovers the name's previous meaning.
  void remove(const std::string& name);
  /// The null handle if the name means nothing.
  Handle find(const std::string& name) const;
  /// Null if the handle has no name.
  const std::string* name_of(Handle handle) const;
  /// Takes away the name that the handle prints under.
  void clear(Handle handle);

  /// Everything that has a name, hidden or not.
  std::vector<Handle> named() const;
  void forget_if(bool (*is_dead)(Handle));

 private:
  std::unordered_map<std::string, std::vector<Handle>> meanings_;
  std::unordered_map<int32_t, std::string> printed_names_;
};

Names<Term>& term_names();
Names<Type>& type_names();

}  // namespace norvi
