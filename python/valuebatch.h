#pragma once
// Values of a column converted a batch at a time: read and written with the
// interpreter's lock, converted without it.
#include <pybind11/pybind11.h>

#include <cstddef>
#include <vector>

#include "numbersettings.h"

namespace ternavelpy {

class ValueBatch {
public:
    // Values a batch holds at most: few enough to stay in the cache from
    // their reading to their writing.
    static constexpr std::size_t capacity = 1 << 10;

    // For a column of count values.
    ValueBatch(const NumberSettings& settings, std::size_t count);
    ~ValueBatch();
    ValueBatch(const ValueBatch&) = delete;
    ValueBatch& operator=(const ValueBatch&) = delete;

    // Takes count values (at most the capacity) into the empty batch, each
    // with a reference of its own, so that the column may change while the
    // lock is let go: TypeError for a value that is neither text nor missing.
    void Read(PyObject* const* values, std::size_t count);
    // Converts what was read, the lock let go meanwhile.
    void Convert();
    // Puts what ternavel-convert writes for each value read into out, whose
    // slots hold nulls or references to replace (NumberError first where
    // asked), and lets the values go, which may run Python code.
    void Write(PyObject** out);

private:
    struct Value {
        PyObject* object;
        const char* utf8;  // null: no text, kept as it is
        Py_ssize_t size;
        ternavel_result result;
    };

    NumberSettings settings_;
    std::vector<Value> values_;  // of the capacity, the first count_ read
    std::size_t count_ = 0;

    PyObject* Output(const Value& value) const;
    void Release();
};

}  // namespace ternavelpy
