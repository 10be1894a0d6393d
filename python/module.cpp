// The extension module under the ternavel package: libternavel's interface
// in Python's terms. The package wraps each function in one of Python's,
// which pickles by its name, as Dask sends it to workers, and documents it.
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
    // Comes before the functions are bound, since RaiseNumberError calls the type made here; a
    // failure ends the import with the pending Python error.
    ternavelpy::DefineNumberError(module);

    module.def(
        "convert",
        [](py::handle text, const std::string& origin, const std::string& form, const std::string& errors) {
            // The keywords are read before Convert is entered, so an unknown origin, form or
            // errors name gives ValueError whatever the text is. The text comes as a bare handle,
            // on which pybind11 makes no type check.
            return ternavelpy::Convert(text, ReadSettings(origin, form, errors));
        },
        "text"_a, py::kw_only(), "origin"_a = "province", "form"_a = "national", "errors"_a = "raise",
        "ternavel.convert without its Python wrapper.");

    // Unlike convert, errors defaults to keep, so a caller who wants NumberError must ask for
    // raise. An argument that is not iterable is refused by pybind11 with TypeError before the
    // lambda runs.
    module.def(
        "convert_many",
        [](py::iterable values, const std::string& origin, const std::string& form, const std::string& errors) {
            return ternavelpy::ConvertMany(values, ReadSettings(origin, form, errors));
        },
        "values"_a, py::kw_only(), "origin"_a = "province", "form"_a = "national", "errors"_a = "keep",
        "ternavel.convert_many without its Python wrapper.");

    module.def(
        "convert_series",
        [](py::handle series, const std::string& origin, const std::string& form, const std::string& errors) {
            return ternavelpy::ConvertSeries(series, ReadSettings(origin, form, errors));
        },
        "series"_a, py::kw_only(), "origin"_a = "province", "form"_a = "national", "errors"_a = "keep",
        "ternavel.convert_series without its Python wrapper.");

    py::class_<ternavelpy::NumberFinder>(module, "_NumberFinder")
        .def(py::init([](py::str text, const std::string& origin, const std::string& form) {
                 // The finder takes no errors keyword, but ReadSettings accepts only raise or
                 // keep, so one of them is passed as a fixed name.
                 return ternavelpy::NumberFinder(std::move(text), ReadSettings(origin, form, "keep"));
             }),
             "text"_a, "origin"_a, "form"_a)
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &ternavelpy::NumberFinder::Next);
}
