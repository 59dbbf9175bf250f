#pragma once

#include <map>
#include <vector>

#include "PinnedServer.h"

namespace vm::bench {

/// What idle connections cost one process on SQLite: its resident memory at rest, while it holds many
/// connections that send nothing (over TLS, after their handshakes), and a while after the crowd has gone.
struct IdleCrowd {
  long restingKb = 0;
  long idleKb = 0;
  long threads = 0;
  int idleHeld = 0;  // The idle connections still open when the memory was read.
  long goneKb = 0;
};

/// Idle crowds, plain and over TLS, and after the plain one, over plain connections, many uploads from
/// strangers, each declared at 4 MB and sent but for its last byte: the plain figure after the crowd is read
/// once the strangers have gone too.
struct Holding {
  IdleCrowd plain;
  IdleCrowd tls;
  long strangersKb = 0;
  long strangersPeakKb = 0;
  int strangersHeld = 0;  // The uploads that the server had neither answered nor closed.
  std::map<int, int> strangersAnswered;
};

/// What records of 4 MB cost one process on SQLite: the CPU time of an upload sent whole and fast, the
/// resident memory before many downloads of it at once, at their height, and after they have gone, and then
/// while many downloads of it that nobody reads are held. Each program has a process of its own on the same
/// core, and they take the uploads in turns.
struct LargeRecords {
  double uploadMs = 0;
  int uploadsStored = 0;
  long beforeKb = 0;
  long peakKb = 0;
  long afterKb = 0;
  int downloaded = 0;  // The downloads answered 200 with the whole record.
  long unreadKb = 0;
  long unreadPeakKb = 0;
  std::map<int, int> unreadAnswered;
  double otherMs = 0;  // How long another player's download took meanwhile; below 0 when it failed.
};

Holding MeasureHolding(const Program& program);
std::vector<LargeRecords> MeasureLargeRecords(const std::vector<Program>& programs);

/// Each as the rows of a table in the README.
void PrintHolding(const std::vector<Program>& programs, const std::vector<Holding>& holding);
void PrintLargeRecords(const std::vector<Program>& programs, const std::vector<LargeRecords>& records);
void PrintUnreadDownloads(const std::vector<Program>& programs, const std::vector<LargeRecords>& records);

}  // namespace vm::bench
