#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "cloud/BodyBudget.h"

namespace vm::cloud {

/// The bytes of an answer, which every answer of the same bytes may share, and the room that they take.
struct HeldText {
  std::string bytes;
  std::optional<BodyBudget::Share> room;  // Nothing for an answer that holds no record.
};

/// A message body of held text, which goes out as it stands, without a copy.
struct SharedBody {
  using value_type = std::shared_ptr<const HeldText>;

  static std::uint64_t size(const value_type& body) { return body ? body->bytes.size() : 0; }

  class writer {
   public:
    using const_buffers_type = boost::asio::const_buffer;

    template <bool isRequest, class Fields>
    writer(const boost::beast::http::header<isRequest, Fields>&, const value_type& body) : body(body) {}

    void init(boost::beast::error_code& error) { error = {}; }

    boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& error) {
      error = {};
      return {{const_buffers_type(body ? body->bytes.data() : nullptr, size(body)), false}};
    }

   private:
    const value_type& body;
  };
};

/// The records that downloads hold until their answers have gone out, in the budget that the bodies take, so
/// that downloads nobody reads can't fill the memory. A record that many download at once is held once: the
/// copy that each download reads from the database goes as soon as it is found to be the same. Thread-safe.
class HeldAnswers {
 public:
  explicit HeldAnswers(BodyBudget& budget) : budget(budget) {}

  /// The record's bytes as the answer holds them: the bytes held already for the same key when they are the
  /// same, else these, which take their room in the budget; nothing when the budget lacks it.
  std::shared_ptr<const HeldText> Hold(const std::string& key, std::string bytes);

 private:
  BodyBudget& budget;
  std::mutex mutex;
  std::unordered_map<std::string, std::weak_ptr<const HeldText>> held;
  size_t sweepAt = 16;  // The size of the table at which the records no answer holds any more are forgotten.
};

}  // namespace vm::cloud
