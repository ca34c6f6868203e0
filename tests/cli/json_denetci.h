#pragma once

#include <string_view>

namespace dengevar::test {

// Whether the text is one complete JSON value in valid UTF-8.
bool gecerliJson(std::string_view metin);

} // namespace dengevar::test
