#include "complaint.h"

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

}  // namespace convert
