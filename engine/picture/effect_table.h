#pragma once

#include <cstdint>
#include <string>

// The transition effects that the user can choose. An index runs from 0 to GetEffectCount() - 1.
namespace engine {

int GetEffectCount();

// The code that a clip stores and CDxTransition::CreateTransition takes.
uint32_t GetEffectCode(int index);

// One line, or two joined by a line feed, of which the second gives the direction.
std::string LoadEffectName(int index);

// The name of the effect's preview clip in the program's avi folder.
std::string GetEffectPreviewFile(int index);

// -1 when no effect has this code.
int FindEffectIndex(uint32_t code);

}  // namespace engine
