#pragma once
// The old numbers of running text, found one at a time.
#include <pybind11/pybind11.h>

#include "numbersettings.h"

namespace ternavelpy {

// Yields (start, end, number, new text or None, kind) for each old number of
// the text, places counted in characters as Python counts them.
class NumberFinder {
public:
    NumberFinder(pybind11::str text, const NumberSettings& settings);
    pybind11::tuple Next();

private:
    pybind11::str text_;  // holds the UTF-8 the finder reads
    NumberSettings settings_;
    Py_ssize_t size_ = 0;  // set with utf8_, after it
    const char* utf8_;
    ternavel_finder finder_;
    std::size_t from_ = 0;
    // A byte place and the characters before it, for counting on from there.
    std::size_t byte_ = 0;
    std::size_t characters_ = 0;

    std::size_t CharactersTo(std::size_t byte);
};

}  // namespace ternavelpy
