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

}  // namespace

std::string FullAddress(const std::string& address) {
  if (HasScheme(address)) return address;
  // "news.html#ja": the part after the mark picks a place in the page, and is no part of the file's name.
  const size_t mark = address.find('#');
  const std::string fragment = mark == address.npos ? "" : address.substr(mark);
  return FileAddress(Device::ContentFolder() / address.substr(0, mark)) + fragment;
}

}  // namespace vm
