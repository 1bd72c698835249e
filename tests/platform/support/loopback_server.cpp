#include "tests/platform/support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/platform/support/scratch_folder.h"

namespace testing_support {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long kHour = 60 * 60;

Certificate SelfSigned(EVP_PKEY* key, const std::string& name) {
  Certificate certificate(X509_new(), X509_free);
  X509* raw = certificate.get();
  X509_set_version(raw, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
  // Valid from an hour ago to an hour ahead, so the present lies well inside.
  X509_gmtime_adj(X509_getm_notBefore(raw), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(raw), kHour);
  X509_set_pubkey(raw, key);
  // Two certificates with one subject cannot be trusted side by side.
  static int made = 0;
  const std::string subject = "Test server " + std::to_string(++made);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(subject.c_str()), -1, -1, 0);
  // The issuer is the subject itself, so a client can trust the certificate by holding just this
  // one.
  X509_set_issuer_name(raw, X509_get_subject_name(raw));
  // Clients compare the host with this extension, not with the numbered common name above.
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + name).c_str());
  // Adds a copy, so the original is still ours to free.
  X509_add_ext(raw, names, -1);
  X509_EXTENSION_free(names);
  // The signature covers all the fields, so it comes after the last of them is set.
  X509_sign(raw, key, EVP_sha256());
  return certificate;
}

}  // namespace

struct LoopbackServer::State {
  explicit State(const std::string& name) : certificate(SelfSigned(key.get(), name)) {}

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before any wait, so a test can see that a request has arrived while its reply still
    // hangs.
    requests.push_back(
        {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
    Reply reply{.status = 404};
    // Goes through all the rules, so the last match wins: after "/" with 500 and then "/" with
    // 302, the reply is 302. Without a match it stays 404.
    for (const auto& [text, ruled] : rules) {
      if (request.target.find(text) != std::string::npos) reply = ruled;
    }
    // Gives up the mutex while waiting, so other requests and the test's own calls go on. Once
    // released, later hanging replies do not wait at all.
    if (reply.hangs) changed.wait(lock, [this] { return released; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  // The order matters from here to the port: the file's path needs the folder, the certificate the
  // key, the server both of these, and the port the server.
  ScratchFolder folder;
  std::filesystem::path certificateFile = folder / "certificate.pem";
  Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Certificate certificate;
  httplib::SSLServer server{certificate.get(), key.get()};
  // The system picks a free port, known before listening starts, so several servers can run side
  // by side.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener;
  std::atomic<bool> serving = false;

  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  std::vector<std::pair<std::string, Reply>> rules;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(const std::string& certifiedName) : state_(std::make_unique<State>(certifiedName)) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(state_->certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), state_->certificate.get());

  const auto handle = std::bind_front(&State::Handle, state_.get());
  // Both patterns match every target, which leaves the choice to Handle(). The cast picks one of
  // Post's overloads.
  state_->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  // The server counts as running before its threads exist: wait for them, so that tests may count threads of their own.
  state_->server.new_task_queue = [this] {
    // The server takes over the pool and deletes it. The pool starts its threads while it is made,
    // so the flag below is set only once they exist.
    auto* threads = new httplib::ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT);
    state_->serving = true;
    return threads;
  };
  state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->serving) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  Release();
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::Host() const { return "localhost:" + std::to_string(state_->port); }

const std::filesystem::path& LoopbackServer::CertificateFile() const { return state_->certificateFile; }

void LoopbackServer::Answer(const std::string& targetHolding, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->rules.emplace_back(targetHolding, std::move(reply));
}

void LoopbackServer::Release() {
  const std::lock_guard lock(state_->mutex);
  state_->released = true;
  state_->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  // A copy made under the lock, which the caller can read while further requests come in.
  return state_->requests;
}

}  // namespace testing_support
