#include "conversion.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace py = pybind11;

namespace ternavelpy {
namespace {

// Values are read with the interpreter's lock, converted without it and
// written with it again, a batch at a time so that memory stays bounded.
constexpr std::size_t kBatch = 1 << 14;

struct Value {
    const char* utf8 = nullptr;  // null: no text, kept as it is
    Py_ssize_t size = 0;
    ternavel_result result;
};

// None, NaN and pandas.NA: what a column holds where it holds nothing.
bool IsMissing(PyObject* value) {
    return value == Py_None || (PyFloat_Check(value) && std::isnan(PyFloat_AS_DOUBLE(value))) ||
           std::string_view(Py_TYPE(value)->tp_name) == "NAType";
}

// The UTF-8 a str holds already, without a copy; None and NaN have none.
Value Read(PyObject* value) {
    Value read;
    if (PyUnicode_Check(value)) {
        read.utf8 = PyUnicode_AsUTF8AndSize(value, &read.size);
        if (read.utf8 == nullptr) throw py::error_already_set();
    } else if (!IsMissing(value)) {
        throw py::type_error(std::string("un texte est attendu, pas ") + Py_TYPE(value)->tp_name);
    }
    return read;
}

ternavel_status ConvertValue(Value& value, const NumberSettings& settings) {
    // The window's text is its reading of what was typed.
    const auto convert = settings.form == TERNAVEL_FORM_DISPLAY ? ternavel_convert_typed : ternavel_convert;
    return convert(value.utf8, static_cast<std::size_t>(value.size), settings.origin, settings.form, &value.result);
}

void ConvertBatch(std::vector<Value>& values, const NumberSettings& settings) {
    py::gil_scoped_release unlocked;
    for (Value& value : values)
        if (value.utf8 != nullptr) ConvertValue(value, settings);
}

// What ternavel-convert writes for the value: its new text when it is a
// French number, the window's text in the display form, else the value.
PyObject* Output(PyObject* original, const Value& value, const NumberSettings& settings) {
    const auto kind = static_cast<ternavel_kind>(value.result.kind);
    const bool written = value.utf8 != nullptr && (Written(kind) || settings.form == TERNAVEL_FORM_DISPLAY);
    if (value.utf8 != nullptr && !written && settings.errors == OnError::oeRaise) RaiseNumberError(original, kind);
    if (!written || !value.result.changed) return Py_NewRef(original);
    // Every text is ASCII but the window's message, and so needs no decoding.
    const bool message = kind == TERNAVEL_UNRECOGNISED;
    PyObject* text = message ? PyUnicode_FromStringAndSize(value.result.text, value.result.length)
                             : PyUnicode_New(value.result.length, 127);
    if (text == nullptr) throw py::error_already_set();
    if (!message) std::memcpy(PyUnicode_1BYTE_DATA(text), value.result.text, value.result.length);
    return text;
}

// Converts count values at in into new references at out, which holds
// nulls or references of its own to replace.
void ConvertObjects(PyObject* const* in, PyObject** out, std::size_t count, const NumberSettings& settings) {
    std::vector<Value> values;
    values.reserve(std::min(count, kBatch));
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t size = std::min(kBatch, count - first);
        values.clear();
        for (std::size_t i = 0; i < size; ++i) values.push_back(Read(in[first + i]));
        ConvertBatch(values, settings);
        for (std::size_t i = 0; i < size; ++i) {
            PyObject* written = Output(in[first + i], values[i], settings);
            Py_XSETREF(out[first + i], written);
        }
    }
}

}  // namespace

py::str Convert(py::handle text, const NumberSettings& settings) {
    if (!PyUnicode_Check(text.ptr()))
        throw py::type_error(std::string("un texte est attendu, pas ") + Py_TYPE(text.ptr())->tp_name);
    Value value = Read(text.ptr());
    ConvertValue(value, settings);
    return py::reinterpret_steal<py::str>(Output(text.ptr(), value, settings));
}

py::list ConvertMany(py::iterable values, const NumberSettings& settings) {
    // A list of its own, which no other thread changes while the lock is let go.
    const auto in = py::reinterpret_steal<py::list>(PySequence_List(values.ptr()));
    if (!in) throw py::error_already_set();
    const auto count = static_cast<std::size_t>(PyList_GET_SIZE(in.ptr()));
    py::list out(count);
    ConvertObjects(&PyList_GET_ITEM(in.ptr(), 0), &PyList_GET_ITEM(out.ptr(), 0), count, settings);
    return out;
}

py::object ConvertSeries(py::handle series, const NumberSettings& settings) {
    const py::module_ numpy = py::module_::import("numpy");
    const py::object objects = numpy.attr("object_");
    const bool pandas = py::hasattr(series, "index") && py::hasattr(series, "to_numpy");
    const py::object column = pandas ? series.attr("to_numpy")(py::arg("dtype") = objects) : py::reinterpret_borrow<py::object>(series);
    // A copy of its own, which no other thread changes while the lock is let go.
    const py::array in = numpy.attr("array")(column, py::arg("dtype") = objects, py::arg("copy") = true);
    if (in.ndim() != 1) throw py::value_error("une colonne est attendue : un tableau \u00e0 une dimension");
    const auto count = static_cast<std::size_t>(in.size());
    py::array out = numpy.attr("empty")(count, py::arg("dtype") = objects);
    ConvertObjects(static_cast<PyObject* const*>(in.data()), static_cast<PyObject**>(out.mutable_data()), count,
                   settings);
    if (!pandas) return out;
    return series.attr("__class__")(out, py::arg("index") = series.attr("index"), py::arg("name") = series.attr("name"),
                                    py::arg("copy") = false);
}

}  // namespace ternavelpy
