#include "valuebatch.h"

#include <pybind11/pybind11.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace py = pybind11;

namespace ternavelpy {
namespace {

// None, NaN and pandas.NA: what a column holds where it holds nothing.
bool IsMissing(PyObject* value) {
    return value == Py_None || (PyFloat_Check(value) && std::isnan(PyFloat_AS_DOUBLE(value))) ||
           std::string_view(Py_TYPE(value)->tp_name) == "NAType";
}

// The UTF-8 a str holds already, without a copy: an ASCII str's characters
// are their own.
const char* Utf8(PyObject* text, Py_ssize_t* size) {
    if (PyUnicode_IS_COMPACT_ASCII(text)) {
        *size = PyUnicode_GET_LENGTH(text);
        return static_cast<const char*>(PyUnicode_DATA(text));
    }
    const char* utf8 = PyUnicode_AsUTF8AndSize(text, size);
    if (utf8 == nullptr) throw py::error_already_set();
    return utf8;
}

// Every text is ASCII but the window's message, and so needs no decoding.
PyObject* NewText(const ternavel_result& result) {
    if (result.kind == TERNAVEL_UNRECOGNISED) return PyUnicode_FromStringAndSize(result.text, result.length);
    return PyUnicode_FromKindAndData(PyUnicode_1BYTE_KIND, result.text, result.length);
}

}  // namespace

ValueBatch::ValueBatch(const NumberSettings& settings, std::size_t count)
    : settings_(settings), values_(std::min(count, capacity)) {}

ValueBatch::~ValueBatch() { Release(); }

void ValueBatch::Release() {
    for (; count_ > 0; --count_) Py_DECREF(values_[count_ - 1].object);
}

void ValueBatch::Read(PyObject* const* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        PyObject* object = values[i];
        const bool text = PyUnicode_Check(object);
        if (!text && !IsMissing(object))
            throw py::type_error(std::string("un texte est attendu, pas ") + Py_TYPE(object)->tp_name);
        Value& value = values_[count_++];
        value.object = Py_NewRef(object);
        value.utf8 = text ? Utf8(object, &value.size) : nullptr;
    }
}

void ValueBatch::Convert() {
    // The window's text is its reading of what was typed.
    const auto convert = settings_.form == TERNAVEL_FORM_DISPLAY ? ternavel_convert_typed : ternavel_convert;
    py::gil_scoped_release unlocked;
    for (std::size_t i = 0; i < count_; ++i)
        if (Value& value = values_[i]; value.utf8 != nullptr)
            convert(value.utf8, static_cast<std::size_t>(value.size), settings_.origin, settings_.form, &value.result);
}

// What ternavel-convert writes for the value: its new text when it is a
// French number, the window's text in the display form, else the value.
PyObject* ValueBatch::Output(const Value& value) const {
    const auto kind = static_cast<ternavel_kind>(value.result.kind);
    const bool written = value.utf8 != nullptr && (Written(kind) || settings_.form == TERNAVEL_FORM_DISPLAY);
    if (value.utf8 != nullptr && !written && settings_.errors == OnError::oeRaise)
        RaiseNumberError(value.object, kind);
    if (!written || !value.result.changed) return Py_NewRef(value.object);
    PyObject* text = NewText(value.result);
    if (text == nullptr) throw py::error_already_set();
    return text;
}

void ValueBatch::Write(PyObject** out) {
    for (std::size_t i = 0; i < count_; ++i) Py_XSETREF(out[i], Output(values_[i]));
    Release();
}

}  // namespace ternavelpy
