#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// A POST if it has a form, otherwise a GET.
struct HttpRequest {
  std::string host;  // "name" or "name:port".
  std::string path;
  HttpFields query;
  HttpFields form;
  HttpFields secretQuery;    // Sent after `query`, and never logged.
  HttpFields secretHeaders;  // Never logged, and sent to no other host.

  std::string Url() const;

  // Method, address and form, less the secrets.
  std::string Describe() const;
};

struct HttpAnswer {
  bool succeeded = false;  // False after a connection, certificate or protocol error.
  std::string text;        // The body, or what went wrong where there is none.
};

// A request under way. Its answer is filled in on the main thread, at the start of a later frame. A request whose call
// nobody holds any longer may be abandoned: hold the call until the answer has come.
struct HttpCall {
  std::optional<HttpAnswer> answer;
};

class Http {
 public:
  virtual ~Http() = default;

  // Returns at once. Every call ends with an answer, whatever the time scale.
  virtual std::shared_ptr<const HttpCall> Send(const HttpRequest& request) = 0;
};

std::string UrlEncode(std::string_view text);

// "name=value&name=value", as in a query or a form.
std::string UrlEncode(const HttpFields& fields);

}  // namespace platform
