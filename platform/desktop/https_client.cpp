#include "platform/desktop/https_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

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

// "host:port".
std::string ServerOf(const std::string& url) {
  return UrlPiece(url, CURLUPART_HOST) + ":" + UrlPiece(url, CURLUPART_PORT);
}

Owned<curl_slist, curl_slist_free_all> HeaderList(const HttpFields& headers) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
  return Owned<curl_slist, curl_slist_free_all>(list);
}

// A request on its way, through its redirects. Redirects are followed here, because libcurl would hand our own headers
// to any host.
struct Transfer {
  std::weak_ptr<HttpCall> call;
  Hop hop;
  std::string server = ServerOf(hop.url);
  Clock::time_point deadline;
  int redirects = 0;
  bool lookingUp = false;  // Its name lookup is under way, on a thread of its own that cannot be called off.
  bool named = false;      // It has the server's address, and connects.
  Reply reply;
  Owned<curl_slist, curl_slist_free_all> headers;
  // None while it waits to start. Released first: it uses the headers and the reply.
  Owned<CURL, curl_easy_cleanup> easy;
};

// libcurl calls these on the worker, as a transfer's name lookup starts and as it opens a socket to the address found.
int LookupStarts(void*, void*, void* transfer) {
  static_cast<Transfer*>(transfer)->lookingUp = true;
  return 0;
}

int SocketOpens(void* transfer, curl_socket_t, curlsocktype) {
  static_cast<Transfer*>(transfer)->lookingUp = false;
  static_cast<Transfer*>(transfer)->named = true;
  return CURL_SOCKOPT_OK;
}

// Sets up the transfer's next exchange, for the time that is left of its whole request.
void Prepare(Transfer& transfer, const HttpsClient::Options& options) {
  transfer.reply = Reply{.largestBody = options.largestAnswer};
  transfer.lookingUp = transfer.named = false;
  transfer.easy.reset(curl_easy_init());
  transfer.headers = HeaderList(transfer.hop.secretHeaders);
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.easy.get(), option, value); };
  const auto timeLeft = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now());

  set(CURLOPT_PRIVATE, &transfer);
  set(CURLOPT_URL, transfer.hop.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT_MS, std::max<long>(1, timeLeft.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);    // Do not wait for a name lookup that hangs.
  set(CURLOPT_FORBID_REUSE, 1L);  // A connection ends with its exchange: an idle client holds none.
  set(CURLOPT_HTTPHEADER, transfer.headers.get());
  set(CURLOPT_WRITEFUNCTION, Collect);
  set(CURLOPT_WRITEDATA, &transfer.reply);
  set(CURLOPT_RESOLVER_START_FUNCTION, LookupStarts);
  set(CURLOPT_RESOLVER_START_DATA, &transfer);
  set(CURLOPT_SOCKOPTFUNCTION, SocketOpens);
  set(CURLOPT_SOCKOPTDATA, &transfer);
  if (!transfer.hop.form.empty()) set(CURLOPT_COPYPOSTFIELDS, UrlEncode(transfer.hop.form).c_str());
  if (!options.caFile.empty()) {
    set(CURLOPT_CAINFO, options.caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
}

// The answer to the exchange that has just ended, or nothing if it redirects to another one.
std::optional<HttpAnswer> Conclude(Transfer& transfer, CURLcode result) {
  Reply& reply = transfer.reply;
  const char* redirect = nullptr;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &redirect);
  if (redirect) reply.redirect = redirect;

  if (result == CURLE_WRITE_ERROR) return HttpAnswer{false, "The answer is too large"};
  if (result != CURLE_OK) return HttpAnswer{false, curl_easy_strerror(result)};
  if (reply.redirect.empty()) return HttpAnswer{reply.status < kFirstErrorStatus, std::move(reply.body)};
  if (transfer.redirects == kMostRedirects) return HttpAnswer{false, "Too many redirects"};

  Hop& hop = transfer.hop;
  const std::string server = ServerOf(reply.redirect);
  if (server != transfer.server) hop.secretHeaders.clear();
  if (reply.status != kTemporaryRedirect && reply.status != kPermanentRedirect) hop.form.clear();
  hop.url = reply.redirect;
  transfer.server = server;
  ++transfer.redirects;
  return std::nullopt;
}

struct Order {
  HttpRequest request;
  std::weak_ptr<HttpCall> call;
};

}  // namespace

// What the main thread hands the worker. Only the worker drives `multi`, and anyone may wake it.
struct HttpsClient::Line {
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::mutex mutex;
  std::vector<Order> orders;  // Sent, and not yet taken up by the worker.

  void Wake() { curl_multi_wakeup(multi.get()); }

  std::vector<Order> TakeOrders() {
    const std::lock_guard lock(mutex);
    return std::exchange(orders, {});
  }

  // Until it is asked to stop, then every request still under way answers that it was abandoned.
  void Drive(const std::stop_token& stop, const Options& options, AnswerQueue& answers) {
    std::list<Transfer> transfers;
    const auto answer = [&](const std::weak_ptr<HttpCall>& call, HttpAnswer reply) {
      answers.Post([call, reply = std::move(reply)] {
        if (const auto held = call.lock()) held->answer = reply;
      });
    };
    const auto start = [&](Transfer& transfer) {
      Prepare(transfer, options);
      curl_multi_add_handle(multi.get(), transfer.easy.get());
    };
    const auto stopTransfer = [&](Transfer& transfer) {
      if (transfer.easy) curl_multi_remove_handle(multi.get(), transfer.easy.get());
    };
    const auto findingAddressOf = [&](const std::string& server) {
      return std::ranges::any_of(
          transfers, [&](const Transfer& each) { return each.easy && !each.named && each.server == server; });
    };

    const std::stop_callback wake(stop, [this] { Wake(); });
    while (!stop.stop_requested()) {
      for (Order& order : TakeOrders()) {
        const HttpRequest& request = order.request;
        transfers.push_back(Transfer{.call = std::move(order.call),
                                     .hop = {request.Url(), request.form, request.secretHeaders},
                                     .deadline = Clock::now() + options.timeout});
      }
      // A call that nobody holds has no one to answer: its request, and the connection that carries it, go at once.
      // A name lookup under way is let finish, so that the next request to its server finds the address it learns.
      std::erase_if(transfers, [&](Transfer& transfer) {
        if (!transfer.call.expired() || transfer.lookingUp) return false;
        stopTransfer(transfer);
        return true;
      });

      int running = 0;
      curl_multi_perform(multi.get(), &running);
      int unread = 0;
      while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unread)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        stopTransfer(*transfer);
        if (std::optional<HttpAnswer> reply = Conclude(*transfer, result)) {
          answer(transfer->call, std::move(*reply));
          transfers.remove_if([&](const Transfer& each) { return &each == transfer; });
        } else {
          transfer->easy.reset();
        }
      }

      // A transfer waits while another to its server is still finding the address: it would start a lookup of its
      // own, and a lookup that hangs holds a thread until it ends, whoever still wants it.
      auto wait = std::chrono::milliseconds(kLongestPollMs);
      for (auto each = transfers.begin(); each != transfers.end();) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(each->deadline - Clock::now());
        if (each->easy) {
          ++each;
        } else if (!findingAddressOf(each->server)) {
          start(*each++);
        } else if (left.count() <= 0) {
          answer(each->call, {false, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)});
          each = transfers.erase(each);
        } else {
          wait = std::min(wait, left);
          ++each;
        }
      }
      curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }

    const HttpAnswer abandoned{false, curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK)};
    for (Transfer& transfer : transfers) {
      stopTransfer(transfer);
      answer(transfer.call, abandoned);
    }
    for (const Order& order : TakeOrders()) answer(order.call, abandoned);
  }
};

std::shared_ptr<const HttpCall> HttpsClient::Send(const HttpRequest& request) {
  journal_.Record("web {}", request.Describe());
  if (!line_) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    line_ = std::make_shared<Line>();
    worker_ = std::jthread(
        [this, line = line_.get()](const std::stop_token& stop) { line->Drive(stop, options_, answers_); });
  }

  // The last holder of the call to let it go wakes the worker, which then abandons its request.
  const auto dropped = [line = std::weak_ptr(line_)](HttpCall* call) {
    delete call;
    if (const auto held = line.lock()) held->Wake();
  };
  const std::shared_ptr<HttpCall> call(new HttpCall, dropped);
  {
    const std::lock_guard lock(line_->mutex);
    line_->orders.push_back({request, call});
  }
  line_->Wake();
  return call;
}

}  // namespace platform
