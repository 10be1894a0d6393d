#include "conversion.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "valuebatch.h"

namespace py = pybind11;

namespace ternavelpy {
namespace {

// Converts the count values that values() gives into new references at out,
// which holds nulls or references of its own to replace. values() is asked
// again for each batch, as another thread may change the column while the
// lock is let go.
template <typename Values>
void ConvertObjects(Values values, PyObject** out, std::size_t count, const NumberSettings& settings) {
    ValueBatch batch(settings, count);
    for (std::size_t first = 0; first < count; first += ValueBatch::capacity) {
        batch.Read(values() + first, std::min(ValueBatch::capacity, count - first));
        batch.Convert();
        batch.Write(out + first);
    }
}

// Where a column's values lie now, unless another thread has changed their number.
PyObject* const* Unresized(PyObject* const* values, Py_ssize_t size, Py_ssize_t count) {
    if (size != count) throw std::runtime_error("la colonne a chang\u00e9 de taille pendant sa conversion");
    return values;
}

}  // namespace

py::str Convert(py::handle text, const NumberSettings& settings) {
    if (!PyUnicode_Check(text.ptr()))
        throw py::type_error(std::string("un texte est attendu, pas ") + Py_TYPE(text.ptr())->tp_name);
    PyObject* converted = nullptr;
    PyObject* const value = text.ptr();
    ConvertObjects([&] { return &value; }, &converted, 1, settings);
    return py::reinterpret_steal<py::str>(converted);
}

py::list ConvertMany(py::iterable values, const NumberSettings& settings) {
    // The list or tuple itself, or a list of its own made from the iterable.
    const auto in = py::reinterpret_steal<py::object>(PySequence_Fast(values.ptr(), "un it\u00e9rable est attendu"));
    if (!in) throw py::error_already_set();
    const Py_ssize_t count = PySequence_Fast_GET_SIZE(in.ptr());
    py::list out(count);
    const auto items = [&] { return Unresized(PySequence_Fast_ITEMS(in.ptr()), PySequence_Fast_GET_SIZE(in.ptr()), count); };
    ConvertObjects(items, &PyList_GET_ITEM(out.ptr(), 0), static_cast<std::size_t>(count), settings);
    return out;
}

py::object ConvertSeries(py::handle series, const NumberSettings& settings) {
    const py::module_ numpy = py::module_::import("numpy");
    const py::object objects = numpy.attr("object_");
    const bool pandas = py::hasattr(series, "index") && py::hasattr(series, "to_numpy");
    const py::object column = pandas ? series.attr("to_numpy")(py::arg("dtype") = objects) : py::reinterpret_borrow<py::object>(series);
    const py::array values = numpy.attr("asarray")(column, py::arg("dtype") = objects);
    if (values.ndim() != 1) throw py::value_error("une colonne est attendue : un tableau \u00e0 une dimension");
    const py::array in = numpy.attr("ascontiguousarray")(values);
    const Py_ssize_t count = in.size();
    py::array out = numpy.attr("empty")(count, py::arg("dtype") = objects);
    const auto items = [&] { return Unresized(static_cast<PyObject* const*>(in.data()), in.size(), count); };
    ConvertObjects(items, static_cast<PyObject**>(out.mutable_data()), static_cast<std::size_t>(count), settings);
    if (!pandas) return out;
    return series.attr("__class__")(out, py::arg("index") = series.attr("index"), py::arg("name") = series.attr("name"),
                                    py::arg("copy") = false);
}

}  // namespace ternavelpy
