// Printers of models and of the values in them.
#pragma once

#include "ext/base.hpp"
#include "format/format.hpp"

namespace Norvi2::Ext {

template <class EH>
struct ModelPrinter {
  // In the library's own syntax, cut short after `height` lines.
  static void pph(int height, Format::Formatter& out, model_t* model);
  static void pp(Format::Formatter& out, model_t* model);
};

template <class EH>
struct ValuePrinter {
  static void pp(model_t* model, Format::Formatter& out, const High::value_view& value);
  static void pp_val(model_t* model, Format::Formatter& out, const qval_t& node);
  // A value that is a term. Only an element of a sort prints as its name: 3 is 3 whoever names it.
  static void pp_constant(Format::Formatter& out, term_t constant);
};

}  // namespace Norvi2::Ext
