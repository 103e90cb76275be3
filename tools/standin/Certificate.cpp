/*
 * Makes an EC key and a certificate signed with that same key, writes the certificate as PEM to a
 * temporary file and hands both to a TLS context. The constructor's steps have a fixed order: the
 * signature covers the finished certificate, and the file must hold the signed one. Failures
 * become exceptions through one helper, except in the destructor, which ignores them.
 */
#include "standin/Certificate.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <unistd.h>

namespace standin {
namespace {

constexpr long DAY = 24 * 60 * 60;
constexpr long LIFETIME = 30 * DAY;

void require(bool done, const std::string& what)
{
    if (!done)
        throw std::runtime_error("Cannot " + what);
}

bool isAddress(const std::string& name)
{
    // One buffer serves both tries, since an in6_addr also has room for the four bytes of an IPv4
    // address.
    in6_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 || inet_pton(AF_INET6, name.c_str(), &address) == 1;
}

std::string alternativeNames(const std::vector<std::string>& names)
{
    std::string list;
    for (const auto& name : names)
        list += std::string(list.empty() ? "" : ",") + (isAddress(name) ? "IP:" : "DNS:") + name;
    return list;
}

void addExtension(X509* certificate, int id, const std::string& value)
{
    X509V3_CTX context{};
    // The certificate stands as both issuer and subject. The value "hash" is computed from the
    // subject's public key, so sign must set the key before it adds extensions.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::shared_ptr<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()),
                                                    X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "certify " + value);
}

}  // namespace

Certificate::Certificate(const std::vector<std::string>& names)
    : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free)
    , _certificate(X509_new(), X509_free)
{
    require(_key && _certificate, "make a key");
    sign(names);
    save();
}

Certificate::~Certificate()
{
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
}

void Certificate::installIn(SSL_CTX* context) const
{
    require(context && SSL_CTX_use_certificate(context, _certificate.get()) == 1 &&
                SSL_CTX_use_PrivateKey(context, _key.get()) == 1,
            "install the certificate");
}

void Certificate::sign(const std::vector<std::string>& names)
{
    X509* certificate = _certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting a day back lets a client whose clock runs a little behind accept the certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), LIFETIME);
    X509_set_pubkey(certificate, _key.get());

    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Korbalt stand-in"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, subject);

    addExtension(certificate, NID_subject_key_identifier, "hash");
    addExtension(certificate, NID_subject_alt_name, alternativeNames(names));
    require(X509_sign(certificate, _key.get(), EVP_sha256()) > 0, "sign the certificate");
}

void Certificate::save()
{
    std::string path = (std::filesystem::temp_directory_path() / "korbalt-standin-XXXXXX").string();
    // mkstemp writes the unique name over the six X in place, so the path is final only after this
    // call.
    const int descriptor = mkstemp(path.data());
    require(descriptor >= 0, "create " + path);
    _file = path;

    // The BIO owns the descriptor from here and closes it when the function ends.
    const std::shared_ptr<BIO> output(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free);
    require(output && PEM_write_bio_X509(output.get(), _certificate.get()) == 1, "write " + path);
}

void Certificate::keepAs(const std::string& fileName)
{
    const auto named = std::filesystem::temp_directory_path() / fileName;
    std::error_code failure;
    std::filesystem::rename(_file, named, failure);
    // After a failure _file still names the old file, so the destructor removes that one.
    require(!failure, "write " + named.string());
    _file = named;
}

}  // namespace standin
