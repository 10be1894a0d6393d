/*
 * Reports errors without throwing WriteError; the text from strerror may be overwritten by its
 * next call.
 */
#include "complaint.h"

#include <cstring>

namespace convert {

void Complain(Output& err, std::string_view message) {
    try {
        err.Write("ternavel-convert : ");
        err.Write(message);
        err.Put('\n');
        err.Flush();
    } catch (const WriteError&) {
    }
}

std::string_view SystemError(int error) { return std::strerror(error); }

}  // namespace convert
