// The extension module under the ternavel package: libternavel's interface
// in Python's terms.
#include <pybind11/pybind11.h>

#include "conversion.h"
#include "finder.h"
#include "numbersettings.h"

namespace py = pybind11;
using namespace pybind11::literals;
using ternavelpy::ReadSettings;

PYBIND11_MODULE(_ternavel, module) {
    module.doc() = "The conversions of libternavel; import the ternavel package rather than this module.";
    module.attr("__version__") = TERNAVEL_VERSION;
    ternavelpy::DefineNumberError(module);

    module.def(
        "convert",
        [](py::handle text, const std::string& origin, const std::string& form, const std::string& errors) {
            return ternavelpy::Convert(text, ReadSettings(origin, form, errors));
        },
        "text"_a, py::kw_only(), "origin"_a = "province", "form"_a = "national", "errors"_a = "raise",
        R"(The number to dial since 18 October 1996 for a number of the old plan, in the form.

A French number already of today's plan is written in the form too. With
errors="raise", any other value raises NumberError (its kind says why:
"unrecognised", "foreign", "no-new-form", "too-long", "not-a-number",
"no-number"); with errors="keep", it comes back as it is.

The value is a stored one, made of digits and the separators " .-()/+" and no
longer than 23 characters; the "display" form reads it as the window's box
does instead, skipping what is not a digit, and gives the window's text.

origin: where a plain 8-digit number lies, "province" or "ile-de-france".
form: "display", "national" (01 45 67 89 01), "e164" (+33145678901),
      "international" (+33 1 45 67 89 01) or "tel" (tel:+33-1-45-67-89-01).)");

    module.def(
        "convert_many",
        [](py::iterable values, const std::string& origin, const std::string& form, const std::string& errors) {
            return ternavelpy::ConvertMany(values, ReadSettings(origin, form, errors));
        },
        "values"_a, py::kw_only(), "origin"_a = "province", "form"_a = "national", "errors"_a = "keep",
        R"(A list of the values converted as convert() converts each, in one call.

By default (errors="keep") a value that is no French number stays as it is,
as ternavel-convert leaves it; None, NaN and pandas.NA stay too. The
conversions run without the interpreter's lock, so other threads go on.)");

    module.def(
        "convert_series",
        [](py::handle series, const std::string& origin, const std::string& form, const std::string& errors) {
            return ternavelpy::ConvertSeries(series, ReadSettings(origin, form, errors));
        },
        "series"_a, py::kw_only(), "origin"_a = "province", "form"_a = "national", "errors"_a = "keep",
        R"(A column converted as convert_many() converts it: a pandas Series gives a
Series of the same index and name, anything else NumPy reads as one
dimension gives a NumPy array of objects.)");

    py::class_<ternavelpy::NumberFinder>(module, "_NumberFinder")
        .def(py::init([](py::str text, const std::string& origin, const std::string& form) {
                 return ternavelpy::NumberFinder(std::move(text), ReadSettings(origin, form, "keep"));
             }),
             "text"_a, "origin"_a, "form"_a)
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &ternavelpy::NumberFinder::Next);
}
