/*
 * Converts between raw bytes and Base64 text through libsodium, giving each buffer its largest
 * possible size first and trimming it afterwards.
 */
#include "platform/Base64.h"

#include <sodium.h>

namespace vm {

std::string EncodeBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // The terminator.
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Decoded bytes never outnumber the characters they came from, so the text's own length is room
  // enough.
  std::string bytes(text.size(), '\0');
  size_t size = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), " \t\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace vm
