/*
 * Maps each name to a stack of meanings, of which the latest counts, and each handle to the one
 * name it is printed under. The two maps are changed separately, so a printed name can outlive its
 * meaning. Terms and types have a table each, made at first use.
 */
#include "terms/names.hpp"

namespace norvi {

template <class Handle>
void Names<Handle>::set(Handle handle, const std::string& name) {
  meanings_[name].push_back(handle);
  // try_emplace keeps the first name: later ones also find the handle but do not change how it is
  // printed.
  printed_names_.try_emplace(handle.handle(), name);
}

template <class Handle>
void Names<Handle>::remove(const std::string& name) {
  const auto meanings = meanings_.find(name);
  if (meanings == meanings_.end()) return;
  // Only the latest meaning goes, which uncovers the one before it.
  meanings->second.pop_back();
  // No empty stack may stay behind, since find reads the last element without checking.
  if (meanings->second.empty()) meanings_.erase(meanings);
}

template <class Handle>
Handle Names<Handle>::find(const std::string& name) const {
  const auto meanings = meanings_.find(name);
  return meanings == meanings_.end() ? Handle() : meanings->second.back();
}

template <class Handle>
const std::string* Names<Handle>::name_of(Handle handle) const {
  const auto name = printed_names_.find(handle.handle());
  return name == printed_names_.end() ? nullptr : &name->second;
}

template <class Handle>
void Names<Handle>::clear(Handle handle) {
  const auto name = printed_names_.extract(handle.handle());
  if (!name) return;
  const auto meanings = meanings_.find(name.mapped());
  if (meanings == meanings_.end()) return;
  // Drops the handle wherever it occurs under its printed name. Any other names it was given still
  // find it.
  std::erase(meanings->second, handle);
  if (meanings->second.empty()) meanings_.erase(meanings);
}

template <class Handle>
std::vector<Handle> Names<Handle>::named() const {
  std::vector<Handle> handles;
  // A handle with several meanings in the map appears several times.
  for (const auto& [name, meanings] : meanings_)
    handles.insert(handles.end(), meanings.begin(), meanings.end());
  return handles;
}

template <class Handle>
void Names<Handle>::forget_if(bool (*is_dead)(Handle)) {
  for (auto& [name, meanings] : meanings_) std::erase_if(meanings, is_dead);
  std::erase_if(meanings_, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(printed_names_, [&](const auto& entry) { return is_dead(Handle(entry.first)); });
}

// The member templates are defined in this source file, so the handle types that use them are
// instantiated here.
template class Names<Term>;
template class Names<Type>;

Names<Term>& term_names() {
  static Names<Term> names;
  return names;
}

Names<Type>& type_names() {
  static Names<Type> names;
  return names;
}

}  // namespace norvi
