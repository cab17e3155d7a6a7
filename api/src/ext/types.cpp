/*
 * Prints an error report one field to a line, with the printers that go with NoErrorHandling.
 */
#include "ext/types.hpp"

#include "ext/printing.hpp"

namespace Norvi2::Ext::Types {

void pp_error_report(Format::Formatter& out, const High::error_report& report) {
  const auto pp_term = TermPrinter<NoErrorHandling>::pp;
  const auto pp_type = TypePrinter<NoErrorHandling>::pp;
  // A %a consumes a printer and then its value, so the code, terms and types take two arguments.
  Format::fprintf(out,
                  "@[<v 1> error: %s@,code: %a@,column %i line %i@,term1: %a@,term2: %a@,"
                  "type1: %a@,type2: %a@,bad val: %i@,@]",
                  HighAPI<NoErrorHandling>::ErrorPrint::string(), pp_error_code, report.code,
                  report.column, report.line, pp_term, report.term1, pp_term, report.term2, pp_type,
                  report.type1, pp_type, report.type2, report.badval);
}

}  // namespace Norvi2::Ext::Types
