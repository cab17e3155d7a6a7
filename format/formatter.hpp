// Text laid out in nested boxes by Oppen's algorithm: whether a break hint becomes a new line
// depends on what follows it, but never on more than a line of it, so time is linear.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Format {

// Which break hints of a box become new lines.
enum class Box {
  h,           // none
  v,           // all
  hv,          // none if the box fits on the line, else all
  hov,         // those whose next item does not fit
  structural,  // as hov, and also those that move the next item left of the line's indentation
};

class Formatter {
 public:
  static constexpr int64_t margin = 78;
  // Without this bound, the output would be quadratic in the depth of the boxes.
  static constexpr int64_t max_indent = 68;

  explicit Formatter(std::ostream& stream);
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;
  ~Formatter();

  void text(std::string_view text);
  void open_box(Box kind, int indent = 0);
  // Does nothing when no box is open.
  void close_box();
  // Either a new line or that many spaces.
  void break_hint(int spaces);
  // Writes everything out. Open boxes stay open, and what is unfinished counts as not fitting.
  void flush();

  // Whether any write has failed. The stream may buffer, so flush before asking.
  bool failed() const;

 private:
  struct Token {
    enum class Kind { text, open, close, hint } kind;
    int64_t start = 0;            // the width of everything before it, laid out on one line
    std::optional<int64_t> size;  // of the text, the box, or the hint and its next item
    Box box = Box::h;
    int amount = 0;  // a box's indentation, a hint's spaces
    std::string text = {};
  };
  struct Frame {
    Box kind;
    int64_t indent;
  };
  // The serial numbers of the tokens whose size an open box has yet to settle.
  struct Unsettled {
    std::optional<uint64_t> opening, hint;
  };

  uint64_t enqueue(Token token);
  void settle(std::optional<uint64_t> serial);
  void advance(bool force);
  void lay_out(const Token& token);
  void enter(const Token& opening);
  bool fits(const Token& token) const;
  bool breaks(const Token& hint) const;
  void new_line();
  void write(std::string_view text);

  std::ostream& stream_;
  // Laid out but not written: an unbuffered stream would make a system call for each token.
  std::string line_;
  std::deque<Token> queue_;
  uint64_t dequeued_ = 0;
  int64_t total_ = 0;
  std::vector<Unsettled> unsettled_{Unsettled{}};
  std::vector<Frame> frames_{{Box::hov, 0}};
  int64_t column_ = 0;
  int64_t line_indent_ = 0;
};

// Both are flushed when the process ends.
Formatter& std_formatter();
Formatter& err_formatter();

}  // namespace Format
