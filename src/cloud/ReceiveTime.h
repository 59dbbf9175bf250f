#pragma once

#include <sys/uio.h>

#include <boost/system/error_code.hpp>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vm::cloud {

/// Has the system note, for every connection that this listening socket takes from now on, when each of its
/// bytes came in, also for those that wait in the queue until the connection is taken.
void StampArrivals(int listening, boost::system::error_code& error);

/// Reads what the connected socket holds now into the pieces, without waiting. Returns the bytes taken, and
/// sets receivedAt to the moment that the system received the last of them, in microseconds since 1970 by the
/// system's clock; on a socket that notes no arrivals, to the moment of the read. Nothing taken is 0 with the
/// error set: would_block when nothing has come, eof when the other end has closed.
size_t ReceiveStamped(int socket, std::span<iovec> pieces, int64_t& receivedAt,
                      boost::system::error_code& error);

}  // namespace vm::cloud
