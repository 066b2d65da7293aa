#pragma once

#include <string>

namespace v2 {

// Whether the browser may be sent to `url`: only http and https addresses
// (of any case), so that a link can never run script in the page or open a
// local file.
bool isWebLink(const std::string& url);

}  // namespace v2
