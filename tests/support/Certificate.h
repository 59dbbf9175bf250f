#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vm {

/// A self-signed certificate that names 127.0.0.1, and its key, as PEM files in a folder.
struct Certificate {
  explicit Certificate(const std::filesystem::path& folder)
      : certificate(folder / "cert.pem"), key(folder / "key.pem") {
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
  }

  const std::string certificate;
  const std::string key;
};

}  // namespace vm
