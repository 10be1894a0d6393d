#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace convert {

// A content line of a vCard as its bytes stand, folded lines included and
// the final line end left out.
struct VcardProperty {
    bool tel = false;          // its name, after any group, is TEL
    bool hasValue = false;     // a ':' outside quotes ends its parameters
    bool uri = false;          // one of its parameters is VALUE=uri
    std::size_t valueAt = 0;   // where the value's bytes begin
    std::string value;         // unfolded
};

// Reads the name, parameters and value of the content line.
VcardProperty ReadVcardProperty(std::string_view line);

// Whether the first physical line of a content line may name TEL: false
// when its name is known and is another, true when it is TEL or the line
// ends within the name.
bool MayNameTel(std::string_view firstLine);

}  // namespace convert
