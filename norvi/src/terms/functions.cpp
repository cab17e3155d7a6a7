/*
 * Builds applications, updates and binders after checking arity, argument types and bound
 * variables. Applying a lambda substitutes into its body, and applying an update at its own
 * arguments gives the stored value. There is no term for an existential: it becomes a negated
 * universal, which may lose variables or vanish before it is interned.
 */
#include "terms/functions.hpp"

#include <algorithm>

#include "base/failure.hpp"
#include "terms/alpha.hpp"
#include "terms/boolean.hpp"
#include "terms/one_point.hpp"
#include "terms/require.hpp"
#include "terms/substitution.hpp"
#include "terms/term_table.hpp"

namespace norvi {
namespace {

using term_table::intern;

void require_arguments(Term f, TermSpan args) {
  const Type type = f.type();
  if (type.kind() != TypeKind::Function)
    throw Failure{.code = FUNCTION_REQUIRED, .term1 = f.handle()};
  if (args.size() != type.domain().size())
    throw Failure{
        .code = WRONG_NUMBER_OF_ARGUMENTS, .type1 = type.handle(), .badval = std::ssize(args)};
  // The sizes are known to agree here, so the domain is not read past its end.
  for (size_t i = 0; i < args.size(); ++i) require_subtype(args[i], type.domain()[i]);
}

void require_distinct_variables(TermSpan variables) {
  require_nonempty(variables.size());
  TermSet seen;
  for (Term v : variables) {
    if (v.kind() != NORVI_VARIABLE) throw Failure{.code = VARIABLE_REQUIRED, .term1 = v.handle()};
    if (!seen.insert(v)) throw Failure{.code = DUPLICATE_VARIABLE, .term1 = v.handle()};
  }
}

// An update has the children function, arguments, value. Callers run require_arguments first, so
// the subspan has the right length.
bool updates(Term f, TermSpan args) {
  return f.kind() == NORVI_UPDATE_TERM &&
         std::ranges::equal(f.children().subspan(1, args.size()), args);
}

Terms call(Term f, TermSpan args) {
  Terms children{f};
  children.insert(children.end(), args.begin(), args.end());
  return children;
}

Term binder(Kind kind, Type type, TermSpan variables, Term body) {
  Terms children(variables.begin(), variables.end());
  children.push_back(body);
  return intern(kind, type, children);
}

}  // namespace

Term mk_application(Term f, TermSpan args) {
  require_arguments(f, args);
  if (f.kind() == NORVI_LAMBDA_TERM)
    return Substitution(bound_variables(f), args)(f.children().back());
  // Only identical arguments count. Different terms may still turn out equal, so any other update
  // stays under the application.
  if (updates(f, args)) return f.children().back();
  return intern(NORVI_APP_TERM, f.type().range(), call(f, args));
}

Term mk_update(Term f, TermSpan args, Term value) {
  require_arguments(f, args);
  require_subtype(value, f.type().range());
  // A second write at the same arguments replaces the first: updating f at x to v and then to w
  // builds on f itself, not on the first update.
  Terms children = call(updates(f, args) ? f[0] : f, args);
  children.push_back(value);
  return intern(NORVI_UPDATE_TERM, f.type(), children);
}

Term mk_forall(TermSpan variables, Term body) {
  require_distinct_variables(variables);
  require_bool(body);
  Terms open(variables.begin(), variables.end());
  body = apply_one_point_rule(open, body);
  // The one-point rule takes the variables it solves out of `open`. With none left, or no variable
  // in the body, the quantifier says nothing and is dropped.
  if (open.empty() || !body.has(kVariables)) return body;
  return alpha::representative(binder(NORVI_FORALL_TERM, bool_type, open, body));
}

Term mk_exists(TermSpan variables, Term body) { return !mk_forall(variables, mk_not(body)); }

Term mk_lambda(TermSpan variables, Term body) {
  require_distinct_variables(variables);
  std::vector<Type> domain(variables.size());
  // The domain follows the order of the variables, which is also the order in which arguments
  // replace them.
  std::ranges::transform(variables, domain.begin(), &Term::type);
  return binder(NORVI_LAMBDA_TERM, function_type(domain, body.type()), variables, body);
}

}  // namespace norvi
