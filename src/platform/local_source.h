#pragma once
// Reading the bytes of a record from a local address: a path or a file:// address (the rules of
// LocalPathOfAddress) naming a regular file, a FIFO, a local socket or a character device. The
// viewer's getFile and the command-line tool read through it, so both fail with the same texts.
//
// Paths are bytes from end to end: a file name that is no valid UTF-8 opens as any other.

#include <string>

#include "records/load_result.h"
#include "records/record_source.h"
#include "records/wait_hook.h"

namespace xvexo {

// Reads the bytes of the record at Address. A regular file is read up to Limits.MaxBytes. A FIFO,
// a socket or a character device is opened without blocking and read as a download is: Hook is
// pumped while it waits, and the read fails when no byte arrives for Limits.Silence. The
// failures: the errors of LocalPathOfAddress, "Network addresses are not supported in this
// build" for http(s), "Cannot open PATH: it is a directory", "Cannot open PATH: REASON", "Cannot
// read PATH: REASON", "Record too large", "Timed out"; Cancelled, "Cancelled", when Hook asked
// to give up.
TLoadResult<std::string> ReadRecordSource(const std::string& Address, TWaitHook& Hook,
                                          const TSourceLimits& Limits = {});
// The same, for a program without an event loop (TNoWaitHook) and with the default limits.
TLoadResult<std::string> ReadRecordSource(const std::string& Address);

}  // namespace xvexo
