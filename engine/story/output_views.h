#pragma once

#include <string>

#include "platform/media/surface.h"

// How an output reaches the user. Every call comes on the thread that called Output.
namespace engine {

class OutputProgress {
 public:
  virtual ~OutputProgress() = default;

  virtual void Create() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void Update(int done, int total) = 0;

  // Handles waiting messages, with the story lock held. False when the user has cancelled.
  virtual bool Pump() = 0;
  virtual void Destroy() = 0;
};

class OutputPreview {
 public:
  virtual ~OutputPreview() = default;

  // The latest odd frame, to be stretched over the whole window. It holds only during the call.
  virtual void ShowFrame(const media::Surface& frame) = 0;
};

class DisplayKeeper {
 public:
  virtual ~DisplayKeeper() = default;

  // True when the output starts running, false when it is over.
  virtual void KeepDisplayOn(bool on) = 0;
};

// Each may be null.
struct OutputViews {
  OutputProgress* progress = nullptr;
  OutputPreview* preview = nullptr;
  DisplayKeeper* display = nullptr;
};

}  // namespace engine
