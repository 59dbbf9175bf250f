/*
 * Writes the new contents to a file beside the old one and renames it into place, so that a failed
 * write leaves the old file whole.
 */
#include "platform/Files.h"

#include <fstream>

#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {

bool ReplaceFile(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path partial = file.string() + ".partial";
  std::ofstream out(partial, std::ios::binary);
  out << contents;
  // Closing writes out what is still buffered, so the stream is judged only after it.
  out.close();
  std::error_code error(out ? 0 : errno, std::generic_category());
  if (out) std::filesystem::rename(partial, file, error);
  if (out && !error) return true;

  Log::Error(Format("{0} could not be written: {1}.", file.string(), error.message()));
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace vm
