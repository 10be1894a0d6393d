#pragma once
// Numbers converted from Python: one, any iterable of them, or a column.
#include <pybind11/pybind11.h>

#include "numbersettings.h"

namespace ternavelpy {

pybind11::str Convert(pybind11::handle text, const NumberSettings& settings);

// Each value converted, or None and NaN left as they are.
pybind11::list ConvertMany(pybind11::iterable values, const NumberSettings& settings);

// A pandas Series (same index and name) or anything NumPy reads as one
// column, converted into a new one of Python objects.
pybind11::object ConvertSeries(pybind11::handle series, const NumberSettings& settings);

}  // namespace ternavelpy
