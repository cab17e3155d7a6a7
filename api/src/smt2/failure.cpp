/*
 * Turns an error value from the library into the front end's own exception, carrying the library's
 * error text.
 */
#include "smt2/failure.hpp"

#include "smt2/base.hpp"

namespace Norvi2::SMT2 {

using Unchecked = Ext::WithNoErrorHandling;

// Both initialisers read the parameter, which hides the member of the same name.
Norvi_SMT2_exception::Norvi_SMT2_exception(const std::string& message)
    : std::runtime_error("Norvi2.SMT2.Norvi_SMT2_exception(\"" + message + "\")"),
      message(message) {}

term_t accepted_term(term_t term) {
  if (!Unchecked::Term::check(term)) throw Norvi_SMT2_exception(Unchecked::ErrorPrint::string());
  return term;
}

type_t accepted_type(type_t type) {
  if (!Unchecked::Type::check(type)) throw Norvi_SMT2_exception(Unchecked::ErrorPrint::string());
  return type;
}

}  // namespace Norvi2::SMT2
