#pragma once
// The keywords of the Python module as the library takes them: the origin,
// the form and what to do with a value that is no French number.
#include <pybind11/pybind11.h>

#include <string>

#include "ternavel/ternavel.h"

namespace ternavelpy {

enum class OnError { oeRaise, oeKeep };

struct NumberSettings {
    ternavel_origin origin;
    ternavel_form form;
    OnError errors;
};

// The settings the keywords name, as ternavel-convert's options name them;
// ValueError, in French, for a name it knows not.
NumberSettings ReadSettings(const std::string& origin, const std::string& form, const std::string& errors);

// The name of a kind, as Python sees it: "converted", "not-a-number"...
const char* KindName(ternavel_kind kind);

// Whether the kind is that of a French number the form writes.
bool Written(ternavel_kind kind);

// Raises ternavel.NumberError for the value, with its kind and a French message.
[[noreturn]] void RaiseNumberError(pybind11::handle value, ternavel_kind kind);

// The exception type, made once when the module is.
void DefineNumberError(pybind11::module_& module);

}  // namespace ternavelpy
