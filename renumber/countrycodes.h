#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace renumber {

// The country codes the ITU has assigned (E.164), of one to three digits, in
// the order of their texts. No code begins another, so digits begin with one
// code at most.
std::span<const std::string_view> CountryCodes();

// How many of the first digits are an assigned country code; 0 when none is.
std::size_t CountryCodeLength(std::string_view digits);

}  // namespace renumber
