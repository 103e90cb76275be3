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
/// lies in a temporary file for as long as the object lives: a new one each time, or the named one, which each new
/// certificate replaces whole, so that a client which trusts that file trusts every later one too.
class Certificate {
public:
    explicit Certificate(const std::vector<std::string>& names, const std::string& fileName = "");
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    /// The PEM file that a client must trust.
    std::string file() const { return _file.string(); }

    void installIn(ssl_ctx_st* context) const;

private:
    void sign(const std::vector<std::string>& names);
    void save(const std::string& fileName);

    std::shared_ptr<evp_pkey_st> _key;
    std::shared_ptr<x509_st> _certificate;
    std::filesystem::path _file;
};

}  // namespace standin
