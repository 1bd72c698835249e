/*
 * Turns a request into the address to send and into a line for the log. Both are put together by
 * Address, and only Url adds the secret query, so whatever is logged must come from Describe.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <cctype>

namespace platform {
namespace {

std::string Address(const HttpRequest& request, const HttpFields& query) {
  // Without a host the address is just the path and query.
  const std::string origin = request.host.empty() ? "" : "https://" + request.host;
  return origin + request.path + (query.empty() ? "" : "?" + UrlEncode(query));
}

}  // namespace

std::string HttpRequest::Url() const {
  HttpFields wholeQuery = query;
  wholeQuery.insert(wholeQuery.end(), secretQuery.begin(), secretQuery.end());
  return Address(*this, wholeQuery);
}

std::string HttpRequest::Describe() const {
  if (form.empty()) return "GET " + Address(*this, query);
  return fmt::format("POST {} {}", Address(*this, query), UrlEncode(form));
}

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~";
  std::string encoded;
  for (const char c : text) {
    // isalnum is undefined for negative values, which a plain char may hold for bytes above 127. A
    // two-byte UTF-8 letter becomes two escapes, as "é" gives "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    const bool isPlain = std::isalnum(byte) || kPlainMarks.find(c) != std::string_view::npos;
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string UrlEncode(const HttpFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += UrlEncode(name) + '=' + UrlEncode(value);
  }
  return encoded;
}

}  // namespace platform
