#pragma once

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/Paths.h"

namespace test {

/// A key made afresh and a certificate for 127.0.0.1 that it signs itself, so that a client told to trust
/// the certificate's file, and only such a client, accepts a server that shows it.
class LoopbackCertificate {
public:
    LoopbackCertificate() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
        const std::unique_ptr<X509, decltype(&X509_free)> made{X509_new(), X509_free};
        X509* own = made.get();
        if (!key || !own || !context) throw std::runtime_error("No key or certificate can be made.");
        X509_set_version(own, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(own), 1);
        X509_gmtime_adj(X509_getm_notBefore(own), -3600);
        X509_gmtime_adj(X509_getm_notAfter(own), 24 * 3600);
        X509_set_pubkey(own, key.get());
        X509_NAME* name = X509_get_subject_name(own);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(own, name);
        X509V3_CTX extensions;
        X509V3_set_ctx_nodb(&extensions);
        X509V3_set_ctx(&extensions, own, own, nullptr, nullptr, 0);
        for (const auto& [id, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                        std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, id, value);
            const bool added = extension && X509_add_ext(own, extension, -1);
            X509_EXTENSION_free(extension);
            if (!added) throw std::runtime_error("The certificate takes no extension.");
        }
        if (!X509_sign(own, key.get(), EVP_sha256()) || !SSL_CTX_use_certificate(context.get(), own) ||
            !SSL_CTX_use_PrivateKey(context.get(), key.get())) {
            throw std::runtime_error("The certificate cannot be signed or served.");
        }

        const std::unique_ptr<BIO, decltype(&BIO_free)> text{BIO_new(BIO_s_mem()), BIO_free};
        PEM_write_bio_X509(text.get(), own);
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(text.get(), &bytes);
        file = folder.Write("loopback.pem", std::string(bytes, static_cast<std::size_t>(size)));
    }

    /// The certificate, as a client's list of those it trusts.
    const std::string& File() const { return file; }

    SSL_CTX* Context() const { return context.get(); }

private:
    TempFolder folder;
    std::string file;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

/// An HTTP server on loopback for one request, over TLS when given a certificate. It works only while it is
/// polled, so a client that waited for it inside a frame would never get an answer.
class LoopbackServer {
public:
    /// With no `response` it takes the request and says nothing.
    explicit LoopbackServer(std::optional<std::string> response,
                            const LoopbackCertificate* certificate = nullptr)
        : response(std::move(response)), certificate(certificate) {
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size)) {
            throw std::runtime_error("No port is free on loopback.");
        }
        address = fmt::format("{}://127.0.0.1:{}/config.json", certificate ? "https" : "http",
                              ntohs(local.sin_port));
    }

    ~LoopbackServer() {
        session.reset();
        if (client >= 0) close(client);
        close(listener);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    const std::string& Address() const { return address; }

    /// Whether a request has come, whether or not it was answered.
    bool WasAsked() const { return asked; }

    void Poll() {
        if (client < 0) client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (client < 0 || answered) return;
        if (certificate && !session) {
            session.reset(SSL_new(certificate->Context()));
            SSL_set_fd(session.get(), client);
            SSL_set_accept_state(session.get());
        }
        // Over TLS, a handshake that is under way ends in nothing read.
        char request[4096];
        const long got = session ? SSL_read(session.get(), request, sizeof request)
                                 : recv(client, request, sizeof request, MSG_DONTWAIT);
        if (got <= 0) return;
        asked = true;
        if (!response) return;
        answered = true;
        if (session) {
            SSL_write(session.get(), response->data(), static_cast<int>(response->size()));
            SSL_shutdown(session.get());
        } else {
            send(client, response->data(), response->size(), MSG_NOSIGNAL);
        }
        shutdown(client, SHUT_WR);
    }

private:
    std::optional<std::string> response;
    const LoopbackCertificate* certificate;
    std::unique_ptr<SSL, decltype(&SSL_free)> session{nullptr, SSL_free};
    std::string address;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client = -1;
    bool asked = false;
    bool answered = false;
};

}  // namespace test
