// The names of types and of terms, which work alike.
#include "terms/names.hpp"

#include "api/boundary.hpp"

using namespace norvi;

namespace {

// The helpers take the name table as a parameter, and Handle, deduced from it, selects the
// matching check. Handles arrive as plain int32_t, so the compiler does not notice a type handle
// paired with the table of terms; the wrappers at the end must pair them rightly.
template <class Handle>
int32_t set_name(Names<Handle>& names, int32_t handle, const char* name) {
  return guard_call([&] { names.set(Handle::checked(handle), text_of(name)); });
}

template <class Handle>
void remove_name(Names<Handle>& names, const char* name) {
  guard_call([&] { names.remove(text_of(name)); });
}

template <class Handle>
int32_t meaning(const Names<Handle>& names, const char* name, error_code_t undefined) {
  return guard_handle([&] {
    const Handle found = names.find(text_of(name));
    // The table answers an unknown name with the null handle, which becomes an error here, with a
    // code that tells types from terms.
    if (found.is_null()) throw Failure{.code = undefined};
    return found;
  });
}

template <class Handle>
int32_t clear_name(Names<Handle>& names, int32_t handle) {
  return guard_call([&] { names.clear(Handle::checked(handle)); });
}

template <class Handle>
const char* name_of(const Names<Handle>& names, int32_t handle) {
  return guard<const char*>(nullptr, [&] {
    const std::string* name = names.name_of(Handle::checked(handle));
    // Null means either no name or an error. Otherwise the pointer leads into a string that
    // belongs to the table, so the caller must not free it or keep it past a change of the name.
    return name ? name->c_str() : nullptr;
  });
}

}  // namespace

int32_t norvi_set_type_name(type_t t, const char* name) { return set_name(type_names(), t, name); }
int32_t norvi_set_term_name(term_t t, const char* name) { return set_name(term_names(), t, name); }
void norvi_remove_type_name(const char* name) { remove_name(type_names(), name); }
void norvi_remove_term_name(const char* name) { remove_name(term_names(), name); }
type_t norvi_get_type_by_name(const char* name) {
  return meaning(type_names(), name, UNDEFINED_TYPE_NAME);
}
term_t norvi_get_term_by_name(const char* name) {
  return meaning(term_names(), name, UNDEFINED_TERM_NAME);
}
int32_t norvi_clear_type_name(type_t t) { return clear_name(type_names(), t); }
int32_t norvi_clear_term_name(term_t t) { return clear_name(term_names(), t); }
const char* norvi_get_type_name(type_t t) { return name_of(type_names(), t); }
const char* norvi_get_term_name(term_t t) { return name_of(term_names(), t); }
