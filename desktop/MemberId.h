#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// The key to the player's account, made at random the first time. Throws rather than replace a file that
/// is there but unusable, since that would lose the account. Never log it.
std::string loadMemberId(const std::filesystem::path& dataDir);

}  // namespace desktop
