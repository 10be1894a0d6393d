/*
 * Turns the keyword strings of the Python calls into the library's enum values, and the library's
 * kinds back into Python names and French messages. ReadSettings throws ValueError on the first
 * name it cannot match, so the settings it returns hold known values. The exception type is state
 * shared by two functions: DefineNumberError fills it when the module is made, and
 * RaiseNumberError needs it filled.
 */
#include "numbersettings.h"

namespace py = pybind11;

namespace ternavelpy {
namespace {

// Null until DefineNumberError runs. It keeps a reference of its own beside the module's, so the
// type stays alive even if the module's NumberError attribute is deleted.
PyObject* numberError = nullptr;

std::string Quoted(const std::string& name) { return "\u00ab " + name + " \u00bb"; }

ternavel_origin ReadOrigin(const std::string& name) {
    if (name == "ile-de-france") return TERNAVEL_ILE_DE_FRANCE;
    if (name == "province") return TERNAVEL_PROVINCE;
    throw py::value_error("origine inconnue " + Quoted(name) + " (ile-de-france ou province attendu)");
}

ternavel_form ReadForm(const std::string& name) {
    if (name == "display") return TERNAVEL_FORM_DISPLAY;
    if (name == "national") return TERNAVEL_FORM_NATIONAL;
    if (name == "e164") return TERNAVEL_FORM_E164;
    if (name == "international") return TERNAVEL_FORM_INTERNATIONAL;
    if (name == "tel") return TERNAVEL_FORM_TEL;
    throw py::value_error("forme inconnue " + Quoted(name) + " (display, national, e164, international ou tel attendu)");
}

OnError ReadErrors(const std::string& name) {
    if (name == "raise") return OnError::oeRaise;
    if (name == "keep") return OnError::oeKeep;
    throw py::value_error("errors inconnu " + Quoted(name) + " (raise ou keep attendu)");
}

// Converted and current numbers, the kinds Written accepts, fall to the default, as they have no
// reason to give.
const char* Why(ternavel_kind kind) {
    switch (kind) {
        case TERNAVEL_NO_NUMBER: return "aucun chiffre";
        case TERNAVEL_FOREIGN: return "num\u00e9ro \u00e9tranger, rien \u00e0 convertir";
        case TERNAVEL_UNRECOGNISED: return ternavel_unrecognised_message();
        case TERNAVEL_NO_NEW_FORM: return "ni de l'ancien plan ni du nouveau";
        case TERNAVEL_TOO_LONG: return "plus de 23 caract\u00e8res, ce n'est pas un num\u00e9ro";
        case TERNAVEL_NOT_A_NUMBER: return "autre chose que des chiffres et des s\u00e9parateurs";
        case TERNAVEL_UNCERTAIN: return "lu apr\u00e8s l'ancien 19, peut-\u00eatre un ancien num\u00e9ro mal \u00e9crit";
        default: return "";
    }
}

}  // namespace

// Braces evaluate from left to right, so when several names are unknown the error speaks of the
// origin first, then of the form.
NumberSettings ReadSettings(const std::string& origin, const std::string& form, const std::string& errors) {
    return {ReadOrigin(origin), ReadForm(form), ReadErrors(errors)};
}

const char* KindName(ternavel_kind kind) {
    switch (kind) {
        case TERNAVEL_NO_NUMBER: return "no-number";
        case TERNAVEL_CONVERTED: return "converted";
        case TERNAVEL_CURRENT: return "current";
        case TERNAVEL_FOREIGN: return "foreign";
        case TERNAVEL_UNRECOGNISED: return "unrecognised";
        case TERNAVEL_NO_NEW_FORM: return "no-new-form";
        case TERNAVEL_TOO_LONG: return "too-long";
        case TERNAVEL_NOT_A_NUMBER: return "not-a-number";
        case TERNAVEL_UNCERTAIN: return "uncertain";
    }
    return "";
}

bool Written(ternavel_kind kind) { return kind == TERNAVEL_CONVERTED || kind == TERNAVEL_CURRENT; }

void RaiseNumberError(py::handle value, ternavel_kind kind) {
    // repr keeps the quotes of a text, so the str abc with TERNAVEL_NO_NUMBER gives 'abc' : aucun
    // chiffre.
    const py::str message = py::str("{} : {}").format(py::repr(value), Why(kind));
    py::object error = py::reinterpret_borrow<py::object>(numberError)(message);
    error.attr("kind") = KindName(kind);
    error.attr("value") = value;
    // error_already_set takes over the Python error pending when it is constructed, so the object
    // must be set first, its attributes already on it.
    PyErr_SetObject(numberError, error.ptr());
    throw py::error_already_set();
}

void DefineNumberError(py::module_& module) {
    numberError = PyErr_NewExceptionWithDoc(
        "ternavel.NumberError",
        "A value that is no French number the form can write: its kind (\"unrecognised\", \"foreign\",\n"
        "\"not-a-number\"...) and the value are its attributes kind and value; the message is French.",
        PyExc_ValueError, nullptr);
    if (numberError == nullptr) throw py::error_already_set();
    module.add_object("NumberError", py::handle(numberError));
}

}  // namespace ternavelpy
