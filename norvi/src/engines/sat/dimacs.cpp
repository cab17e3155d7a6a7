// The file is written here rather than by CaDiCaL, which hands some file names to a shell.
#include <fstream>
#include <sstream>

#include "base/failure.hpp"
#include "engines/sat/encoding.hpp"
#include "engines/sat/sat_engine.hpp"

namespace norvi {
namespace {

// Collects the clauses as text, because the DIMACS header, which precedes them, needs their
// number.
struct ClauseText : CaDiCaL::ClauseIterator {
  std::ostringstream text;
  size_t count = 0;
  bool has_empty_clause = false;

  bool clause(const std::vector<int>& literals) override {
    for (int literal : literals) text << literal << ' ';
    text << "0\n";
    ++count;
    has_empty_clause |= literals.empty();
    // Returning true keeps the traversal going.
    return true;
  }
};

}  // namespace

smt_status_t export_dimacs(TermSpan formulas, const char* filename, bool simplify) {
  Encoding encoding;
  for (Term formula : formulas) encoding.clauses.require(encoding.blaster.wire(formula));
  // Without simplification the result 0 stands for undecided, and the export goes on.
  const smt_status_t status = status_of(simplify ? encoding.solver.simplify() : 0, STATUS_UNKNOWN);
  if (status != STATUS_UNKNOWN) return status;

  ClauseText clauses;
  encoding.solver.traverse_clauses(clauses);
  // A contradiction can surface while the clauses are being added, so this is checked even if
  // nothing was simplified.
  if (clauses.has_empty_clause) return STATUS_UNSAT;
  if (clauses.count == 0) return STATUS_SAT;

  std::ofstream file(filename);
  file << "p cnf " << encoding.clauses.num_variables() << ' ' << clauses.count << '\n'
       << clauses.text.view();
  file.close();
  // Checked after closing, which flushes: a file that failed to open and a late write error both
  // end here.
  if (!file) throw Failure{.code = OUTPUT_ERROR};
  return STATUS_UNKNOWN;
}

}  // namespace norvi
