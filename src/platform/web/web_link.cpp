/*
 * Accepts an address by comparing the lower-cased text before its first colon with two schemes.
 */
#include "platform/web/web_link.hpp"

#include <cctype>

namespace v2 {

bool isWebLink(const std::string& url) {
  std::string scheme;
  for (const char c : url) {
    if (c == ':') break;
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Without a colon the loop consumes everything, so the sizes match.
  if (scheme.size() == url.size()) return false;  // no scheme at all
  const std::string rest = url.substr(scheme.size() + 1);
  return (scheme == "http" || scheme == "https") && rest.size() > 2 && rest.rfind("//", 0) == 0;
}

}  // namespace v2
