// Types, terms and models as s-expressions that the parser reads back.
#pragma once

#include <string>

#include "models/model.hpp"
#include "terms/term.hpp"
#include "text/layout.hpp"

namespace norvi {

std::string print_type(Type type, Frame frame);
std::string print_term(Term t, Frame frame);
std::string print_terms(TermSpan terms, Frame frame, bool horizontal);

/// One (= term value) to a line. Irrational numbers and functions have no constant term, and print
/// as (root-of polynomial lower upper) and (function (arguments -> result) ... (else result)).
std::string print_values(const Model& model, TermSpan terms, Frame frame);
/// The same for all that the model defines, its quotients by zero included.
std::string print_model(const Model& model, Frame frame);

}  // namespace norvi
