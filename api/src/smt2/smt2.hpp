// The SMT-LIB 2 front end, over either instance of the extended API.
#pragma once

#include "smt2/failure.hpp"
#include "smt2/numerals.hpp"
#include "smt2/parse_instruction.hpp"
#include "smt2/parse_term.hpp"
#include "smt2/parse_type.hpp"
#include "smt2/reader.hpp"
#include "smt2/script.hpp"

namespace Norvi2::SMT2 {

template <class Api>
struct Make {
  using Variables = Norvi2::SMT2::Variables;
  using Session = Sessions<Api>;
  using ParseType = TypeParser<Api>;
  using ParseTerm = TermParser<Api>;
  using ParseInstruction = InstructionParser<Api>;
  using SMT2 = Scripts<Api>;
};

}  // namespace Norvi2::SMT2
