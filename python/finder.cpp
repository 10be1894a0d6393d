/*
 * Steps through the numbers of a text, giving for each its place, its source, its converted form
 * and its kind. The search works on UTF-8 bytes, while Python counts characters, so positions are
 * translated on the way by a count that resumes where it stopped.
 */
#include "finder.h"

namespace py = pybind11;

namespace ternavelpy {

NumberFinder::NumberFinder(py::str text, const NumberSettings& settings)
    : text_(std::move(text)), settings_(settings), utf8_(PyUnicode_AsUTF8AndSize(text_.ptr(), &size_)) {
    if (utf8_ == nullptr) throw py::error_already_set();
    ternavel_finder_init(&finder_, utf8_, static_cast<std::size_t>(size_), 0);
}

// Every byte but UTF-8's continuation bytes begins a character.
std::size_t NumberFinder::CharactersTo(std::size_t byte) {
    // The count only moves forward, so start must be asked before end. In "é5" the 5 begins at
    // byte 2 but at character 1.
    for (; byte_ < byte; ++byte_) characters_ += (static_cast<unsigned char>(utf8_[byte_]) & 0xC0) != 0x80;
    return characters_;
}

py::tuple NumberFinder::Next() {
    ternavel_span span;
    if (ternavel_find_next(&finder_, from_, &span) == 0) throw py::stop_iteration();
    from_ = span.end;
    ternavel_result result;
    ternavel_convert_typed(utf8_ + span.begin, span.end - span.begin, settings_.origin, settings_.form, &result);
    const auto kind = static_cast<ternavel_kind>(result.kind);
    const std::size_t start = CharactersTo(span.begin);
    const std::size_t end = CharactersTo(span.end);
    const py::str number(utf8_ + span.begin, span.end - span.begin);
    const py::object written = Written(kind) ? py::object(py::str(result.text, result.length)) : py::none();
    return py::make_tuple(start, end, number, written, KindName(kind));
}

}  // namespace ternavelpy
