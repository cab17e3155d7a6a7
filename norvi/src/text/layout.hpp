// Fills a frame with expressions. It stops where the frame ends, so a small frame costs little.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "text/document.hpp"

namespace norvi {

struct Frame {
  uint32_t width = std::numeric_limits<uint32_t>::max();
  uint32_t height = std::numeric_limits<uint32_t>::max();
  uint32_t offset = 0;
};

/// Each expression starts a line, unless `horizontal` and it fits on the one before. There is no
/// final newline. An atom is never split, so one that is wider than the frame sticks out.
std::string lay_out(const Document& document, std::span<const Document::Id> expressions,
                    Frame frame, bool horizontal = false);

}  // namespace norvi
