/*
 * Unpacks piece by piece through a 16 KB buffer, checking the limit before each piece is appended,
 * so that out never grows past it.
 */
#include "cloud/Inflate.h"

#include <zlib.h>

#include <array>
#include <memory>

namespace vm::cloud {
namespace {

constexpr int kGzipOrDeflate = MAX_WBITS + 32;  // zlib tells the two apart by their first bytes.

struct StreamEnd {
  void operator()(z_stream* stream) const { inflateEnd(stream); }
};

}  // namespace

Inflated Inflate(const std::string& packed, size_t limit, std::string& out) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipOrDeflate) != Z_OK) return Inflated::kBroken;
  const std::unique_ptr<z_stream, StreamEnd> ended(&stream);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::array<char, 16 * 1024> part;
  out.clear();
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(part.data());
    stream.avail_out = part.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that is empty or stops short of the stream's end brings Z_BUF_ERROR once inflate can't
    // go on, and so ends here instead of looping.
    if (status != Z_OK && status != Z_STREAM_END) return Inflated::kBroken;
    const size_t count = part.size() - stream.avail_out;
    if (out.size() + count > limit) return Inflated::kTooLarge;
    out.append(part.data(), count);
  }
  // Bytes after the stream's end, a second gzip member included, make the body broken.
  return stream.avail_in == 0 ? Inflated::kWhole : Inflated::kBroken;
}

}  // namespace vm::cloud
