#include "platform/desktop/https_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostRedirects = 5;
constexpr int kLongestPollMs = 1000;
constexpr long kFirstErrorStatus = 300;
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;

template <class Type, auto release>
using Owned = std::unique_ptr<Type, std::integral_constant<decltype(release), release>>;

// One request to one address.
struct Hop {
  std::string url;
  HttpFields form;
  HttpFields secretHeaders;
};

struct Reply {
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  long status = 0;
  std::string redirect;
  std::string body;
  std::size_t largestBody = 0;
};

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
  Reply& reply = *static_cast<Reply*>(target);
  if (reply.body.size() + count > reply.largestBody) return 0;
  reply.body.append(bytes, count);
  return count;
}

std::string UrlPiece(const std::string& url, CURLUPart which) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* piece = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parsed.get(), which, &piece, CURLU_DEFAULT_PORT);
  const Owned<char, curl_free> owned(piece);
  return owned ? owned.get() : "";
}

bool IsSameServer(const std::string& url, const std::string& other) {
  return UrlPiece(url, CURLUPART_HOST) == UrlPiece(other, CURLUPART_HOST) &&
         UrlPiece(url, CURLUPART_PORT) == UrlPiece(other, CURLUPART_PORT);
}

Owned<curl_slist, curl_slist_free_all> HeaderList(const HttpFields& headers) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
  return Owned<curl_slist, curl_slist_free_all>(list);
}

// Like curl_easy_perform, but it returns as soon as it is asked to stop.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), transfer);

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMs, nullptr);
  }

  int unread = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return result;
}

Reply Exchange(const Hop& hop, const HttpsClient::Options& options, Clock::time_point deadline,
               const std::stop_token& stop) {
  Reply reply{.largestBody = options.largestAnswer};
  const auto headers = HeaderList(hop.secretHeaders);
  const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
  const auto timeLeft = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());

  set(CURLOPT_URL, hop.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT_MS, std::max<long>(1, timeLeft.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that hangs.
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_WRITEFUNCTION, Collect);
  set(CURLOPT_WRITEDATA, &reply);
  if (!hop.form.empty()) set(CURLOPT_COPYPOSTFIELDS, UrlEncode(hop.form).c_str());
  if (!options.caFile.empty()) {
    set(CURLOPT_CAINFO, options.caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }

  reply.result = Perform(transfer.get(), stop);
  const char* redirect = nullptr;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &reply.status);
  curl_easy_getinfo(transfer.get(), CURLINFO_REDIRECT_URL, &redirect);
  if (redirect) reply.redirect = redirect;
  return reply;
}

// Redirects are followed here, because libcurl would hand our own headers to any host.
HttpAnswer Fetch(const HttpRequest& request, const HttpsClient::Options& options, const std::stop_token& stop) {
  const Clock::time_point deadline = Clock::now() + options.timeout;
  Hop hop{request.Url(), request.form, request.secretHeaders};
  for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
    Reply reply = Exchange(hop, options, deadline, stop);
    if (reply.result == CURLE_WRITE_ERROR) return {false, "The answer is too large"};
    if (reply.result != CURLE_OK) return {false, curl_easy_strerror(reply.result)};
    if (reply.redirect.empty()) return {reply.status < kFirstErrorStatus, std::move(reply.body)};

    if (!IsSameServer(hop.url, reply.redirect)) hop.secretHeaders.clear();
    if (reply.status != kTemporaryRedirect && reply.status != kPermanentRedirect) hop.form.clear();
    hop.url = reply.redirect;
  }
  return {false, "Too many redirects"};
}

}  // namespace

std::shared_ptr<const HttpCall> HttpsClient::Send(const HttpRequest& request) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  journal_.Record("web {}", request.Describe());
  std::erase_if(transfers_, [](const Transfer& transfer) { return transfer.call->answer.has_value(); });

  const auto call = std::make_shared<HttpCall>();
  const auto work = [this, request, call](const std::stop_token& stop) {
    answers_.Post([call, answer = Fetch(request, options_, stop)] { call->answer = answer; });
  };
  transfers_.push_back({call, std::jthread(work)});
  return call;
}

}  // namespace platform
