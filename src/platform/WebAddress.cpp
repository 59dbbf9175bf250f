#include "platform/WebAddress.h"

#include <cctype>
#include <cstring>

#include "platform/Device.h"
#include "platform/Format.h"

namespace vm {
namespace {

bool HasScheme(std::string_view address) {
  const size_t colon = address.find(':');
  return colon != address.npos && colon > 0 && colon < address.find('/') &&
         std::isalpha(static_cast<unsigned char>(address[0]));
}

std::string FileAddress(const std::filesystem::path& file) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string address = "file://";
  for (const unsigned char letter : file.string()) {
    if (std::isalnum(letter) || std::strchr("/-._~", letter)) {
      address += static_cast<char>(letter);
    } else {
      address += {'%', kHex[letter / 16], kHex[letter % 16]};
    }
  }
  return address;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lowered;
}

// A name that the world's name servers answer: labels of letters, digits and hyphens, the last one a word, so
// that no spelling of a numeric address (which may be this machine's) passes for one.
bool IsPublicHostName(const std::string& host) {
  const size_t lastDot = host.rfind('.');
  if (lastDot == host.npos || lastDot == 0 || lastDot + 1 == host.size()) return false;
  if (host.find("..") != host.npos || !std::isalpha(static_cast<unsigned char>(host[lastDot + 1])))
    return false;
  for (const unsigned char letter : host) {
    if (!std::isalnum(letter) && letter != '-' && letter != '.') return false;
  }
  const std::string_view top = std::string_view(host).substr(lastDot + 1);
  return top != "localhost" && top != "local";
}

}  // namespace

bool IsPublicAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (Lowered(address.substr(0, kScheme.size())) != kScheme) return false;
  for (const unsigned char letter : address) {
    if (letter <= ' ' || letter == 0x7f) return false;
  }
  const std::string_view rest = address.substr(kScheme.size());
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t colon = host.find(':'); colon != host.npos) {
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.find_first_not_of("0123456789") != port.npos) return false;
    host = host.substr(0, colon);
  }
  return IsPublicHostName(Lowered(host));
}

std::string FullAddress(const std::string& address) {
  if (HasScheme(address)) return address;
  // "news.html#ja": the part after the mark picks a place in the page, and is no part of the file's name.
  const size_t mark = address.find('#');
  const std::string fragment = mark == address.npos ? "" : address.substr(mark);
  return FileAddress(Device::ContentFolder() / address.substr(0, mark)) + fragment;
}

}  // namespace vm
