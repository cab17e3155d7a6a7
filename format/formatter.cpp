/*
 * Lays out text in two stages. Calls only queue tokens, each with its start on an imagined endless
 * line; the size of a box or hint is filled in later, when the box closes or its next hint
 * arrives. Tokens leave the front of the queue once their size is known or enough text has
 * followed, and only then are columns and line breaks decided. So unsettled_ follows the calls and
 * frames_ the tokens laid out, each with a bottom entry for what stands outside any box.
 */
#include "format/formatter.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

namespace Format {

Formatter::Formatter(std::ostream& stream) : stream_(stream) {}

Formatter::~Formatter() { flush(); }

void Formatter::text(std::string_view text) {
  // Width is counted in bytes, so a UTF-8 character of three bytes takes three columns.
  const auto width = static_cast<int64_t>(text.size());
  enqueue({.kind = Token::Kind::text, .size = width, .text = std::string(text)});
  total_ += width;
  advance(false);
}

void Formatter::open_box(Box kind, int indent) {
  const uint64_t serial =
      enqueue({.kind = Token::Kind::open, .size = {}, .box = kind, .amount = indent});
  unsettled_.push_back({serial, {}});
}

void Formatter::close_box() {
  if (unsettled_.size() == 1) return;
  settle(unsettled_.back().hint);
  settle(unsettled_.back().opening);
  unsettled_.pop_back();
  enqueue({.kind = Token::Kind::close, .size = 0});
}

void Formatter::break_hint(int spaces) {
  const uint64_t serial = enqueue({.kind = Token::Kind::hint, .size = {}, .amount = spaces});
  // The hint was queued before its spaces are added, so its size will include them.
  total_ += spaces;
  settle(std::exchange(unsettled_.back().hint, serial));
}

void Formatter::flush() {
  advance(true);
  stream_ << std::exchange(line_, {}) << std::flush;
}

bool Formatter::failed() const { return stream_.fail(); }

uint64_t Formatter::enqueue(Token token) {
  token.start = total_;
  queue_.push_back(std::move(token));
  // Serials count all tokens ever queued: with 5 dequeued and 3 waiting, the newest is 7, at index
  // 2.
  return dequeued_ + queue_.size() - 1;
}

void Formatter::settle(std::optional<uint64_t> serial) {
  // A token that was laid out before its size was known has left the queue and needs none.
  if (!serial || *serial < dequeued_) return;
  Token& token = queue_[*serial - dequeued_];
  token.size = total_ - token.start;
}

// A token need not wait for its size once more than the rest of the line has followed it.
void Formatter::advance(bool force) {
  while (!queue_.empty()) {
    const Token& token = queue_.front();
    if (!force && !token.size && column_ + total_ - token.start < margin) return;
    lay_out(token);
    queue_.pop_front();
    ++dequeued_;
  }
}

void Formatter::lay_out(const Token& token) {
  switch (token.kind) {
    case Token::Kind::text: return write(token.text);
    case Token::Kind::open: return enter(token);
    case Token::Kind::close: return frames_.pop_back();
    case Token::Kind::hint:
      return breaks(token) ? new_line() : write(std::string(token.amount, ' '));
  }
}

void Formatter::enter(const Token& opening) {
  const Frame& outer = frames_.back();
  // A box that would start too far right moves to a new line if that gains room: from column 70 to
  // an outer indentation of 4, say.
  if (column_ > max_indent && column_ > outer.indent && outer.kind != Box::h) new_line();
  // A box that fits whole becomes h, so its hints stay spaces; hence an hv box that keeps its kind
  // breaks at every hint.
  const Box kind = opening.box != Box::v && fits(opening) ? Box::h : opening.box;
  frames_.push_back({kind, column_ + opening.amount});
}

bool Formatter::fits(const Token& token) const {
  return token.size && column_ + *token.size <= margin;
}

bool Formatter::breaks(const Token& hint) const {
  const Frame& frame = frames_.back();
  switch (frame.kind) {
    case Box::h: return false;
    case Box::hov: return !fits(hint);
    case Box::structural:
      // Nothing is gained by breaking a line that holds only its indentation.
      return column_ > line_indent_ && (!fits(hint) || line_indent_ > frame.indent);
    default: return true;
  }
}

void Formatter::new_line() {
  line_indent_ = std::clamp<int64_t>(frames_.back().indent, 0, max_indent);
  line_ += '\n';
  stream_ << line_;
  line_.clear();
  // The column restarts at 0 because writing the indentation advances it.
  column_ = 0;
  write(std::string(line_indent_, ' '));
}

void Formatter::write(std::string_view text) {
  line_ += text;
  column_ += static_cast<int64_t>(text.size());
}

Formatter& std_formatter() {
  static Formatter formatter(std::cout);
  return formatter;
}

Formatter& err_formatter() {
  static Formatter formatter(std::cerr);
  return formatter;
}

}  // namespace Format
