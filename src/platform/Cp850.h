#pragma once
// Code page 850, the OEM code page of older text exports, to and from the
// UTF-8 text of the program.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp850 {

// Code page 850 bytes to UTF-8.
std::string Decode(std::string_view bytes);

// UTF-8 to code page 850 bytes. A character the code page cannot hold, or a
// byte that is not valid UTF-8, becomes "?" and counts in *lost.
std::string Encode(std::string_view utf8, std::size_t* lost = nullptr);

// The code page 850 byte of one code point, or -1 when it has none.
int ByteOf(char32_t codePoint);

}  // namespace cp850
