#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read and written so that no crash or full disk leaves half of one. Failures are logged as warnings.
namespace platform {

// What WriteFile adds to a file's name for the copy that it writes first: "NAME.tmp", or "NAME.tmp-" and six letters or
// digits when something other than a leftover of an earlier write stands at "NAME.tmp".
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// Whether a name in a file's folder is that of a temporary which WriteFile makes of the file, and so what a write of it
// that was cut short may have left: IsTemporaryOf("save.tmp", "save") and IsTemporaryOf("save.tmp-Q7rT2x", "save").
bool IsTemporaryOf(std::string_view name, std::string_view fileName);

// Writes under a temporary name, syncs and renames, making the folder if need be. The temporary is always a new plain
// file, so a write never follows a link, never waits on a fifo and never stops at what stands at "NAME.tmp".
// On failure the old file stays.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Nothing if the file is missing or cannot be read, or is not a plain file (a fifo, a device, a folder), which is
// never waited on.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// The same for a file that the user names, such as the settings, which may also be a pipe: that is read to its end.
std::optional<std::string> ReadGivenFile(const std::filesystem::path& path);

// Renames a file that cannot be used to "NAME.bad" (or "NAME.bad2", ...), so that it is never overwritten.
// True if the name is free afterwards, as it also is when there was no such file.
bool SetAside(const std::filesystem::path& path);
// The same rename, unlogged: the new name, or nothing if it failed.
std::optional<std::filesystem::path> MoveToSpareName(const std::filesystem::path& path);

}  // namespace platform
