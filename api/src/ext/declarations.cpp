/*
 * Makes and names uninterpreted terms and types, and logs each step so that a script can repeat
 * it. Both kinds of declaration go through declare, which checks or invents the name, has the
 * library create the symbol and records its handle. The counters, handles and log belong to the
 * state of one error handling. Names are checked before the library or the log is touched, so a
 * refused name leaves no trace.
 */
#include "ext/declarations.hpp"

#include <stdexcept>

#include "ext/state.hpp"
#include "format/symbol.hpp"

namespace Norvi2::Ext {
namespace {

// The log is a script, so it can only declare what SMT-LIB can write.
template <class EH>
void require_writable(const std::string& name) {
  if (!Format::can_be_written(name)) {
    EH::raise_bindings_error("SMT-LIB cannot write the name %s", name);
  }
}

// The create callback gets the final name and returns the library's handle, which is a term or a
// type.
template <class EH, class Create>
int32_t declare(Declared& declared, const std::optional<std::string>& name, const Create& create) {
  if (name) require_writable<EH>(*name);
  // Only symbols without a name advance the counter: after x1 and a symbol named a, the next is
  // x2. The number is spent even if create raises.
  const int32_t handle = create(name ? *name : "x" + std::to_string(++declared.count));
  // Once the list of handles is gone it is not started again, since a partial list would pass for
  // a complete one. Numbering goes on regardless.
  if (declared.handles) declared.handles->push_back(handle);
  return handle;
}

// Handles are appended as they are made, so reading backwards gives the newest first. A missing
// list is reported as std::invalid_argument and not through the error handling.
std::vector<int32_t> newest_first(const Declared& declared, const char* otherwise) {
  if (!declared.handles) throw std::invalid_argument(otherwise);
  return {declared.handles->rbegin(), declared.handles->rend()};
}

}  // namespace

template <class EH>
term_t Declarations<EH>::declare_term(type_t type, const std::optional<std::string>& name) {
  const term_t term = declare<EH>(state<EH>().terms, name, [&](const std::string& chosen) {
    return HighTerm<EH>::new_uninterpreted(type, chosen);
  });
  // The entry needs the handle, so it can only follow the creation. A declaration that the library
  // rejects is therefore not logged.
  state<EH>().log.push_front(ActionForms::DeclareFun{term, type});
  return term;
}

template <class EH>
type_t Declarations<EH>::declare_type(const std::optional<std::string>& name,
                                      std::optional<int> cardinality) {
  const type_t type = declare<EH>(state<EH>().types, name, [&](const std::string& chosen) {
    return HighType<EH>::new_uninterpreted(chosen, cardinality);
  });
  state<EH>().log.push_front(ActionForms::DeclareSort{type, cardinality});
  return type;
}

template <class EH>
Terms Declarations<EH>::declared_terms() {
  return newest_first(state<EH>().terms,
                      "Can't safely tell you all uninterpreted terms after garbage collection");
}

template <class EH>
std::vector<type_t> Declarations<EH>::declared_types() {
  return newest_first(state<EH>().types,
                      "Can't safely tell you all uninterpreted types after garbage collection");
}

template <class EH>
void Declarations<EH>::define_term(term_t term, const std::string& name) {
  require_writable<EH>(name);
  // Here the term exists already, so the entry precedes the naming and stays if the naming raises.
  // If finding the type raises, nothing is logged.
  state<EH>().log.push_front(ActionForms::DefineFun{name, term, HighTerm<EH>::type_of_term(term)});
  HighTerm<EH>::Names::set(term, name);
}

template <class EH>
void Declarations<EH>::define_type(type_t type, const std::string& name) {
  require_writable<EH>(name);
  state<EH>().log.push_front(ActionForms::DefineSort{name, type});
  HighType<EH>::Names::set(type, name);
}

// The script is rendered from the old log before the assignment replaces it. With record set, an
// earlier collection's entry is rendered as well, so scripts nest. Without it, the single entry
// holds an empty script.
template <class EH>
void Declarations<EH>::garbage_collect(const Terms& terms, const std::vector<type_t>& types,
                                       bool keep_named, bool record) {
  // The log's handles are no roots: it can only be rendered before they go.
  state<EH>().log = {ActionForms::GarbageCollect{record ? GlobalLog<EH>::to_sexp() : Script{}}};
  HighAPI<EH>::GC::garbage_collect(terms, types, keep_named);
}

NORVI_EXT_INSTANTIATE(Declarations);

}  // namespace Norvi2::Ext
