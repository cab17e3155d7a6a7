// The types that every instance shares, with the printers that need this layer.
#pragma once

#include "ext/base.hpp"
#include "ext/bool_struct.hpp"

namespace Norvi2::Ext::Types {

using namespace High::Types;

using Ext::bool_struct;

template <class Equal, class L>
bool equal_bool_struct(const Equal& leaf_equal, const bool_struct<L>& a, const bool_struct<L>& b) {
  return BoolStruct::equal(leaf_equal, a, b);
}

template <class Printer, class L>
void pp_bool_struct(const Printer& leaf_printer, Format::Formatter& out, const bool_struct<L>& s) {
  BoolStruct::pp(leaf_printer, out, s);
}

template <class Printer, class L>
std::string show_bool_struct(const Printer& leaf_printer, const bool_struct<L>& s) {
  return BoolStruct::show(leaf_printer, s);
}

// Begins with the library's message for its current error.
void pp_error_report(Format::Formatter& out, const High::error_report& report);

}  // namespace Norvi2::Ext::Types
