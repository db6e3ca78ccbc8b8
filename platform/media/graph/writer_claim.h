#pragma once

#include <string>

#include "platform/os/descriptor.h"

namespace media {

// A writer's claim on its file, so that no second writer, of this process or another, fills it
// at the same time. The claim is taken before the file is opened for writing, and lasts as long
// as the object.
class WriterClaim {
 public:
  // False when another writer holds the file. Where there is nothing to claim (a device, or a
  // file that cannot be opened), the writer's own open tells what is wrong.
  bool Take(const std::string& path);
  void Release() { lock_ = {}; }

  // True when the last Take made the file, which was missing.
  bool created() const { return created_; }

 private:
  os::Descriptor lock_;
  bool created_ = false;
};

// Removes the file that a failed writer leaves, unless another writer holds it: the file is then
// that writer's, and it stays. False when it stays for that reason.
bool RemoveUnclaimedFile(const std::string& path);

}  // namespace media
