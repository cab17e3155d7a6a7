#include "ext/value.hpp"

#include "ext/printing.hpp"

namespace Norvi2::Ext {
namespace {

template <class EH>
auto node_printer(model_t* model) {
  return [model](Format::Formatter& out, const qval_t& node) {
    ValuePrinter<EH>::pp_val(model, out, node);
  };
}

template <class EH>
void pp_tuple(model_t* model, Format::Formatter& out, const std::vector<qval_t>& nodes) {
  Format::fprintf(out, "(%a)", Format::pp_list(node_printer<EH>(model)), nodes);
}

template <class EH>
void pp_function(model_t* model, Format::Formatter& out, const High::function_value& function) {
  const auto pp_node = node_printer<EH>(model);
  const auto pp_arguments = [&](Format::Formatter&, const std::vector<qval_t>& arguments) {
    arguments.size() == 1 ? pp_node(out, arguments[0]) : pp_tuple<EH>(model, out, arguments);
  };
  const auto pp_mapping = [&](Format::Formatter&, const auto& mapping) {
    const auto& [arguments, result] = mapping;
    Format::fprintf(out, "@[@[%a@] --> %a@]", pp_arguments, arguments, pp_node, result);
  };
  Format::fprintf(out, "{ @[<v>%a", Format::pp_list(pp_mapping), function.mappings);
  if (!function.mappings.empty()) Format::fprintf(out, ";@,");
  Format::fprintf(out, "@[_ --> %a@]@] }", pp_node, function.default_value);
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
      [&](const High::Value::Tuple& tuple) { pp_tuple<EH>(model, out, tuple.components); },
      [&](const auto& constant) {
        TermPrinter<EH>::pp(out, HighTerm<EH>::const_as_term(constant));
      });
}

template <class EH>
void ValuePrinter<EH>::pp_val(model_t* model, Format::Formatter& out, const qval_t& node) {
  pp(model, out, HighModel<EH>::reveal(model, node));
}

NORVI_EXT_INSTANTIATE(ModelPrinter);
NORVI_EXT_INSTANTIATE(ValuePrinter);

}  // namespace Norvi2::Ext
