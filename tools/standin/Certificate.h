#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct evp_pkey_st;
struct ssl_ctx_st;
struct x509_st;

namespace standin {

/// A fresh self-signed certificate for some host names or IP addresses. Its key never leaves memory; its public part
/// lies in a temporary file for as long as the object lives.
class Certificate {
public:
    explicit Certificate(const std::vector<std::string>& names);
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    /// The PEM file that a client must trust.
    std::string file() const { return _file.string(); }

    void installIn(ssl_ctx_st* context) const;

    /// Moves the file to that name in the temporary folder, over what an earlier certificate left there, so that a
    /// client that trusts the file trusts this certificate too.
    void keepAs(const std::string& fileName);

private:
    void sign(const std::vector<std::string>& names);
    void save();

    std::shared_ptr<evp_pkey_st> _key;
    std::shared_ptr<x509_st> _certificate;
    std::filesystem::path _file;
};

}  // namespace standin
