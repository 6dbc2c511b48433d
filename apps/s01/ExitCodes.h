#pragma once

// The exit statuses of the batch command, the only place they are defined.
namespace s01 {

constexpr int kExitSuccess = 0;   // the job was done
constexpr int kExitJobFailed = 1; // the job failed; the reason is on standard error
constexpr int kExitBadUsage = 2;  // the command line was wrong; the usage is on standard error

} // namespace s01
