// How long a frame may take while the files are slow or held: a few milliseconds' work, and several times that under a
// sanitizer. No frame waits for a file, a lock or a folder.
#pragma once

namespace zrvtest {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr double kLongestFrame = 0.25;  // seconds
#else
inline constexpr double kLongestFrame = 0.05;
#endif

}  // namespace zrvtest
