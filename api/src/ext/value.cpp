/*
 * Prints whole models as the library's text, and single values by their kind. pp_val reveals a
 * node and passes the view to pp, which sends the components of functions and tuples back through
 * pp_val, so nested values print recursively. The model has to stay alive throughout, since nodes
 * are revealed from it.
 */
#include "ext/value.hpp"

#include "ext/term_renderer.hpp"

namespace Norvi2::Ext {
namespace {

// Binds the model, because a list printer passes on just the formatter and the node.
template <class EH>
auto node_printer(model_t* model) {
  return [model](Format::Formatter& out, const qval_t& node) {
    ValuePrinter<EH>::pp_val(model, out, node);
  };
}

template <class EH>
void pp_function(model_t* model, Format::Formatter& out, const High::function_value& function) {
  const auto pp_node = node_printer<EH>(model);
  const auto pp_mapping = [&](Format::Formatter&, const auto& mapping) {
    const auto& [arguments, result] = mapping;
    // Parentheses enclose the arguments unless there is exactly one.
    Format::fprintf(out, arguments.size() == 1 ? "@[@[%a@] --> %a@]" : "@[@[(%a)@] --> %a@]",
                    Format::pp_list(pp_node), arguments, pp_node, result);
  };
  // A function without mappings is its default alone; the general format would leave a stray
  // semicolon before it.
  if (function.mappings.empty()) {
    return Format::fprintf(out, "{ @[<v>@[_ --> %a@]@] }", pp_node, function.default_value);
  }
  Format::fprintf(out, "{ @[<v>%a;@,@[_ --> %a@]@] }", Format::pp_list(pp_mapping),
                  function.mappings, pp_node, function.default_value);
}

}  // namespace

template <class EH>
void ModelPrinter<EH>::pph(int height, Format::Formatter& out, model_t* model) {
  Format::fprintf(out, "%s", HighAPI<EH>::PP::model_string(model, High::display{100, height, 0}));
}

template <class EH>
void ModelPrinter<EH>::pp(Format::Formatter& out, model_t* model) {
  pph(1000, out, model);
}

template <class EH>
void ValuePrinter<EH>::pp(model_t* model, Format::Formatter& out, const High::value_view& value) {
  Common::match(
      value, [&](const High::Value::Fun& function) { pp_function<EH>(model, out, function); },
      [&](const High::Value::Algebraic& a) {
        Format::fprintf(out, "%s", High::Algebraic::to_string(a.number.get()));
      },
      [&](const High::Value::Tuple& tuple) {
        Format::fprintf(out, "(%a)", Format::pp_list(node_printer<EH>(model)), tuple.components);
      },
      [&](const auto& constant) { pp_constant(out, HighTerm<EH>::const_as_term(constant)); });
}

template <class EH>
void ValuePrinter<EH>::pp_val(model_t* model, Format::Formatter& out, const qval_t& node) {
  pp(model, out, HighModel<EH>::reveal(model, node));
}

template <class EH>
void ValuePrinter<EH>::pp_constant(Format::Formatter& out, term_t constant) {
  const bool is_element = norvi_term_constructor(constant) == NORVI_SCALAR_CONSTANT;
  // Names can be switched off here but not on. A number prints as its value even if it has been
  // given a name, while a scalar keeps its name if names are enabled.
  const Setting names(use_term_names, use_term_names && is_element);
  TermPrinter<EH>::pp(out, constant);
}

NORVI_EXT_INSTANTIATE(ModelPrinter);
NORVI_EXT_INSTANTIATE(ValuePrinter);

}  // namespace Norvi2::Ext
