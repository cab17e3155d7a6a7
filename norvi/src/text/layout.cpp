/*
 * Expressions are written into a frame of limited width and height, breaking a line where the next
 * item would not fit on it whole. An explicit stack of open lists replaces recursion, so deep
 * terms are no danger to the call stack. When the lines run out, the text ends in an ellipsis and
 * the full flag stops all further writing.
 */
#include "text/layout.hpp"

#include <algorithm>
#include <string_view>

#include "base/failure.hpp"

namespace norvi {
namespace {

constexpr std::string_view kEllipsis = " ...";
constexpr uint32_t kMaxOffset = 1 << 16;

/// Without a limit, the indentation of a deep term would be quadratic in its size.
constexpr uint64_t kMaxIndent = 40;

class Page {
 public:
  Page(const Document& document, Frame frame) : document_(document), frame_(frame) {
    if (frame.offset > kMaxOffset) throw Failure{.code = OUTPUT_ERROR, .badval = frame.offset};
    start_line(0);
  }

  void write_all(std::span<const Document::Id> expressions, bool horizontal) {
    for (size_t i = 0; i < expressions.size() && !is_full_; ++i) {
      if (i > 0) separate(expressions[i], horizontal, 0);
      write(expressions[i]);
    }
  }

  std::string take_text() { return std::move(text_); }

 private:
  struct OpenList {
    std::span<const Document::Id> items;
    size_t next;
    uint64_t indent;
    uint64_t line_of_last_item;
  };

  uint64_t column() const { return text_.size() - line_start_; }
  bool fits(uint64_t length) const { return column() + length <= frame_.width; }

  void write(Document::Id root) {
    open(root);
    while (!open_lists_.empty() && !is_full_) {
      OpenList& list = open_lists_.back();
      if (list.next == list.items.size()) {
        close();
        continue;
      }
      const Document::Id item = list.items[list.next++];
      // What follows an item that took several lines would be hard to find at its end.
      if (list.next > 1) separate(item, list.line_of_last_item == line_, list.indent);
      // Set before `open`, which may grow the stack and leave `list` dangling. If the item ends on
      // a later line, the next one starts a new line.
      list.line_of_last_item = line_;
      open(item);
    }
  }

  void open(Document::Id id) {
    const auto& [text, items, length] = document_[id];
    if (items.empty()) return append(text);
    // Under an atom as head, items are indented by two; under a list as head, by one, which aligns
    // them with it.
    const uint64_t indent = column() + (document_[items[0]].items.empty() ? 2 : 1);
    open_lists_.push_back({items, 0, std::min({indent, kMaxIndent, frame_.width / 2ul}), line_});
    append("(");
  }

  void close() {
    if (!fits(1)) new_line(open_lists_.back().indent);
    append(")");
    open_lists_.pop_back();
  }

  void separate(Document::Id next, bool may_share_line, uint64_t indent) {
    if (may_share_line && fits(1 + document_[next].length)) return append(" ");
    new_line(indent);
  }

  void append(std::string_view text) {
    if (!is_full_) text_ += text;
  }

  void new_line(uint64_t indent) {
    if (line_ >= frame_.height) return cut_short();
    text_ += '\n';
    start_line(indent);
  }

  void start_line(uint64_t indent) {
    ++line_;
    // Columns count from behind the offset, so the offset does not use up the frame's width.
    line_start_ = text_.size() + frame_.offset;
    text_.resize(line_start_ + indent, ' ');
  }

  // Drops words from the last line until the ellipsis fits. At width 10, `(foo bar b` shrinks to
  // `(foo bar`, then to `(foo`, and ends as `(foo ...`. A line without spaces is kept, even if the
  // ellipsis then sticks out.
  void cut_short() {
    while (!fits(kEllipsis.size())) {
      const size_t space = text_.rfind(' ');
      if (space == std::string::npos || space < line_start_) break;
      text_.resize(space);
    }
    append(kEllipsis);
    is_full_ = true;
  }

  const Document& document_;
  Frame frame_;
  std::string text_;
  std::vector<OpenList> open_lists_;
  uint64_t line_ = 0;
  size_t line_start_ = 0;
  bool is_full_ = false;
};

}  // namespace

std::string lay_out(const Document& document, std::span<const Document::Id> expressions,
                    Frame frame, bool horizontal) {
  // Without expressions, not even the offset's spaces are written.
  if (expressions.empty()) return {};
  Page page(document, frame);
  page.write_all(expressions, horizontal);
  return page.take_text();
}

}  // namespace norvi
