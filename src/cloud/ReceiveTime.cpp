#include "cloud/ReceiveTime.h"

#include <sys/socket.h>

#include <boost/asio/error.hpp>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace vm::cloud {
namespace {

int64_t Microseconds(const timespec& time) { return int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000; }

/// The time that the system gave the bytes of a read, or, should it have given none, the time of the read:
/// both by the system's clock.
int64_t StampOf(msghdr& message) {
  for (cmsghdr* control = CMSG_FIRSTHDR(&message); control; control = CMSG_NXTHDR(&message, control)) {
    if (control->cmsg_level == SOL_SOCKET && control->cmsg_type == SCM_TIMESTAMPNS) {
      timespec received{};
      std::memcpy(&received, CMSG_DATA(control), sizeof received);
      return Microseconds(received);
    }
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Microseconds(now);
}

}  // namespace

void StampArrivals(int listening, boost::system::error_code& error) {
  // Each accepted socket inherits it. The time is that of the segment that brought the last byte of a read,
  // or a later one that the system merged with it.
  const int on = 1;
  if (setsockopt(listening, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) != 0) {
    error.assign(errno, boost::system::system_category());
  }
}

size_t ReceiveStamped(int socket, std::span<iovec> pieces, int64_t& receivedAt,
                      boost::system::error_code& error) {
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
  msghdr message{};
  message.msg_iov = pieces.data();
  message.msg_iovlen = pieces.size();
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t count = 0;
  do {
    count = recvmsg(socket, &message, MSG_DONTWAIT);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    error.assign(errno, boost::system::system_category());
    return 0;
  }
  if (count == 0) {
    error = boost::asio::error::eof;
    return 0;
  }
  receivedAt = StampOf(message);
  return static_cast<size_t>(count);
}

}  // namespace vm::cloud
