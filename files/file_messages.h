#pragma once

namespace files {

/// Gives the file reader's and writer's messages the texts of the language in force; the window
/// calls it whenever the user's language changes.
void LoadFileMessageTexts();

}  // namespace files
