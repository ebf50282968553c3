#pragma once
// Reading the bytes of a record from a local address: a path or a file:// address (the rules of
// LocalPathOfAddress) naming a regular file, a FIFO, a local socket or a character device. The
// viewer's getFile and the command-line tool read through it, so both fail with the same texts.
//
// Paths are bytes from end to end: a file name that is no valid UTF-8 opens as any other.

#include <string>

#include "records/record_source.h"
#include "records/wait_hook.h"

namespace xvexo {

// Reads the record at Address into Body (left unchanged on failure). A regular file is read up to
// Limits.MaxBytes. A FIFO, a socket or a character device is opened without blocking and read as
// a download is: Hook is pumped while it waits, and the read fails when no byte arrives for
// Limits.Silence. False with Error set on failure: the errors of LocalPathOfAddress, "Network
// addresses are not supported in this build" for http(s), "Cannot open PATH: it is a directory",
// "Cannot open PATH: REASON", "Cannot read PATH: REASON", "Record too large", "Timed out",
// "Cancelled" (Hook asked to give up).
bool ReadRecordSource(const std::string& Address, std::string& Body, std::string& Error,
                      TWaitHook& Hook, const TSourceLimits& Limits = {});
// The same, for a program without an event loop (TNoWaitHook) and with the default limits.
bool ReadRecordSource(const std::string& Address, std::string& Body, std::string& Error);

}  // namespace xvexo
