#pragma once

namespace editor {

// Creates the keys that tie the editor's extension to it, up to the first that exists already.
void RegisterFileAssociation();

}  // namespace editor
