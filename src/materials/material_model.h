// The material file in use, held in memory as one model: read once, and
// again only when the file in use changes (another file chosen, the
// editor's save, or another size or modification time seen at the first
// use after a screen activates). Every list fill and lookup reads the model,
// never the disk.
#pragma once

#include "core/session.h"
#include "materials/material_file.h"

namespace plandor::materials {

// The records of the material file in use. A reading that cannot open the
// file is reported once per file and run; lines a reading had to skip are
// reported once for that reading.
const FileContents& materialsInUse(SessionBase& session);

// The file in use was written or chosen again: the next use reads it.
void forgetMaterialsInUse(SessionBase& session);

}  // namespace plandor::materials
