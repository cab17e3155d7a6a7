// Printing and parsing. A text is complete before any of it is written, so a call that fails on
// its arguments writes nothing.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "api/objects.hpp"
#include "text/error_text.hpp"
#include "text/parser.hpp"
#include "text/printer.hpp"

using namespace norvi;

namespace {

void send(FILE* stream, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), &deref(stream)) != text.size() ||
      std::fflush(stream) != 0)
    throw Failure{.code = OUTPUT_ERROR};
}

void send(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno != EINTR) throw Failure{.code = OUTPUT_ERROR};
    if (written > 0) text.remove_prefix(written);
  }
}

int32_t print(auto destination, auto render) {
  return guard_call([&] {
    const std::string text = render();
    send(destination, text.empty() ? text : text + '\n');
  });
}

char* to_string(auto render) {
  return guard<char*>(nullptr, [&] {
    char* copy = strdup(render().c_str());
    return copy ? copy : throw std::bad_alloc();
  });
}

// Each of these delays its work, so that it runs under the guard.
std::string last_error() { return error_text(*norvi_error_report()); }

auto a_type(type_t handle, Frame frame) {
  return [=] { return print_type(type(handle), frame); };
}

auto a_term(term_t t, Frame frame) {
  return [=] { return print_term(term(t), frame); };
}

auto some_terms(uint32_t n, const term_t handles[], Frame frame, bool horizontal) {
  return [=] { return print_terms(terms(n, handles), frame, horizontal); };
}

auto a_model(model_t* model, Frame frame = {}) {
  return [=] { return print_model(live(model).model, frame); };
}

auto some_values(model_t* model, uint32_t n, const term_t handles[], Frame frame = {}) {
  return [=] { return print_values(live(model).model, terms(n, handles), frame); };
}

}  // namespace

type_t norvi_parse_type(const char* text) {
  return guard_handle([&] { return parse_type(text_of(text)); });
}
term_t norvi_parse_term(const char* text) {
  return guard_handle([&] { return parse_term(text_of(text)); });
}

int32_t norvi_print_error(FILE* stream) { return print(stream, last_error); }
int32_t norvi_print_error_fd(int fd) { return print(fd, last_error); }
char* norvi_error_string() { return to_string(last_error); }

int32_t norvi_pp_type(FILE* stream, type_t type, uint32_t width, uint32_t height, uint32_t offset) {
  return print(stream, a_type(type, {width, height, offset}));
}
int32_t norvi_pp_term(FILE* stream, term_t t, uint32_t width, uint32_t height, uint32_t offset) {
  return print(stream, a_term(t, {width, height, offset}));
}
int32_t norvi_pp_term_array(FILE* stream, uint32_t n, const term_t terms[], uint32_t width,
                            uint32_t height, uint32_t offset, int32_t horizontal) {
  return print(stream, some_terms(n, terms, {width, height, offset}, horizontal));
}
void norvi_print_model(FILE* stream, model_t* model) { print(stream, a_model(model)); }
int32_t norvi_pp_model(FILE* stream, model_t* model, uint32_t width, uint32_t height,
                       uint32_t offset) {
  return print(stream, a_model(model, {width, height, offset}));
}
int32_t norvi_print_term_values(FILE* stream, model_t* model, uint32_t n, const term_t terms[]) {
  return print(stream, some_values(model, n, terms));
}
int32_t norvi_pp_term_values(FILE* stream, model_t* model, uint32_t n, const term_t terms[],
                             uint32_t width, uint32_t height, uint32_t offset) {
  return print(stream, some_values(model, n, terms, {width, height, offset}));
}

int32_t norvi_pp_type_fd(int fd, type_t type, uint32_t width, uint32_t height, uint32_t offset) {
  return print(fd, a_type(type, {width, height, offset}));
}
int32_t norvi_pp_term_fd(int fd, term_t t, uint32_t width, uint32_t height, uint32_t offset) {
  return print(fd, a_term(t, {width, height, offset}));
}
int32_t norvi_pp_term_array_fd(int fd, uint32_t n, const term_t terms[], uint32_t width,
                               uint32_t height, uint32_t offset, int32_t horizontal) {
  return print(fd, some_terms(n, terms, {width, height, offset}, horizontal));
}
int32_t norvi_print_model_fd(int fd, model_t* model) { return print(fd, a_model(model)); }
int32_t norvi_pp_model_fd(int fd, model_t* model, uint32_t width, uint32_t height,
                          uint32_t offset) {
  return print(fd, a_model(model, {width, height, offset}));
}
int32_t norvi_print_term_values_fd(int fd, model_t* model, uint32_t n, const term_t terms[]) {
  return print(fd, some_values(model, n, terms));
}
int32_t norvi_pp_term_values_fd(int fd, model_t* model, uint32_t n, const term_t terms[],
                                uint32_t width, uint32_t height, uint32_t offset) {
  return print(fd, some_values(model, n, terms, {width, height, offset}));
}

char* norvi_type_to_string(type_t type, uint32_t width, uint32_t height, uint32_t offset) {
  return to_string(a_type(type, {width, height, offset}));
}
char* norvi_term_to_string(term_t t, uint32_t width, uint32_t height, uint32_t offset) {
  return to_string(a_term(t, {width, height, offset}));
}
char* norvi_model_to_string(model_t* model, uint32_t width, uint32_t height, uint32_t offset) {
  return to_string(a_model(model, {width, height, offset}));
}
