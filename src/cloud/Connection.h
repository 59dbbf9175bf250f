#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <functional>

#include "cloud/BodyBudget.h"
#include "cloud/Dispatch.h"
#include "cloud/Exchange.h"
#include "cloud/Occupancy.h"

namespace vm::cloud {

/// What every connection of one server shares. It outlives them all.
struct Line {
  const Served& served;
  Dispatch& dispatch;
  Occupancy& occupancy;
  boost::asio::ssl::context* tls;  // Not owned. Empty for plain HTTP.
  std::chrono::milliseconds headerTime;
  std::chrono::milliseconds silence;
  std::chrono::milliseconds bodyGrace;  // After it, a body that comes too slowly is cut off.
  BodyBudget& budget;
  const std::function<void(const char* step)>& fault;
};

/// Reads one request off a socket that was just accepted, hands it to a worker once it is all in, writes the
/// answer and closes, each step waiting on the socket without holding a thread. Closes it at once when its
/// caller holds as many connections as it may.
void Serve(boost::asio::ip::tcp::socket socket, const Line& line);

}  // namespace vm::cloud
